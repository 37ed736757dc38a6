/*
 * Draws short lists of quads through real GL and compares the pixels that come back. ListOf turns
 * quads into vertices and batches, an OffscreenScreen or a Window draws them, and the result is a
 * Bitmap. Rectangles count y from the bottom while a Bitmap's rows run from the top, so a quad's
 * upper half is found in the low rows. Replacing the screen held in an optional stands for a lost
 * GL context, after which the same textures must draw again. The tests with a Window need a
 * VirtualDisplay that outlives it.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/assets/picture.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/render/png.h"
#include "pixels.h"
#include "platform/desktop/window.h"
#include "platform/gl/texture_shape.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/offscreen_screen.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// Most lists are drawn at this size both in units and in pixels, so one unit is one pixel and the
// expected places can be read straight from the rectangles.
constexpr Vec2i SCREEN{40, 40};
constexpr Pixel LIGHT{255, 255, 255, 255}, DARK{0, 0, 0, 255};

// Allows 2 steps in each channel for rounding in blending and filtering. Alpha is not compared, so
// the expected pixel may leave it out.
MATCHER_P(IsAbout, pixel, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, pixel.r) && near(arg.g, pixel.g) && near(arg.b, pixel.b);
}

// The defaults make an opaque white quad over the whole screen, so a case names only what it is
// about. Colours are premultiplied by their alpha.
struct Quad {
  Rect rect{{}, SCREEN};
  Pixel color = LIGHT;
  std::shared_ptr<const Texture> texture;
  float repeats = 1;
  std::optional<Rect> clip;
};

DrawList ListOf(std::initializer_list<Quad> quads, Color background = BLACK) {
  DrawList list{background};
  for (const Quad& quad : quads) {
    // The batch must be added before its vertices, because the size of the list at that moment is
    // the index of its first vertex.
    list.batches.push_back(
        {quad.texture, quad.clip, static_cast<std::uint32_t>(list.vertices.size()), 6});
    // Two triangles that share the diagonal from (0, 0) to (1, 1), which makes the 6 vertices that
    // the batch announces.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      // The flip puts the texture's first row at the quad's top edge. With repeats at 2 the
      // coordinates run from 0 to 2, past the texture's own edge.
      const Vec2 uv = Vec2{corner.x, 1 - corner.y} * quad.repeats;
      list.vertices.push_back({quad.rect.At(corner), uv, quad.color});
    }
  }
  return list;
}

Bitmap Draw(OffscreenScreen& screen, std::initializer_list<Quad> quads) {
  return screen.Draw(ListOf(quads), SCREEN, SCREEN);
}

// An old phone's limits, and a device that takes a picture of any size.
constexpr TextureLimits ANY_SIZE{}, POWERS_OF_TWO{.takesAnySize = false};

// A page that is drawn again from what was written to it, as a page of glyphs is.
struct Page {
  // The callback holds its own share of the bitmap, so the texture can be redrawn even after the
  // Page is gone. It returns the bitmap as it stands when called, with the writes made up to then.
  Page(Vec2i size, Sampling sampling)
      : drawn(std::make_shared<Bitmap>(size)),
        texture(Texture::Redrawn(
            size, [drawn = drawn] { return *drawn; }, sampling)) {}

  // Each write goes both to the bitmap and to the texture as a patch. Were one left out, a context
  // that takes the patch and one that asks for the whole picture would show different things.
  void Write(Vec2i corner, const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x)
        drawn->At(corner.x + x, corner.y + y) = bitmap.At(x, y);
    }
    texture->Write({corner, bitmap});
  }

  std::shared_ptr<Bitmap> drawn;
  std::shared_ptr<Texture> texture;
};

TEST(Renderer, BlendsPremultipliedColourBackToFront) {
  OffscreenScreen screen;
  // Half-transparent red over blue gives 128 red and 200 * (1 - 128/255), about 100, of blue. The
  // third quad has no alpha, so it takes nothing away and adds its 90 green and 30 blue to the 200
  // beneath.
  const Bitmap picture = Draw(screen, {{.color = {0, 0, 200, 255}},
                                       {.rect = {{0, 20}, {20, 40}}, .color = {128, 0, 0, 128}},
                                       {.rect = {{20, 0}, {40, 20}}, .color = {0, 90, 30, 0}}});
  EXPECT_THAT(picture.At(19, 19), IsAbout(Pixel{128, 0, 100}));
  EXPECT_THAT(picture.At(20, 20), IsAbout(Pixel{0, 90, 230})) << "no alpha adds light";
  // The upper right quarter lies under neither small quad, and its neighbours at (19, 19) and (20,
  // 20) do, so this also fixes where their edges fall.
  EXPECT_EQ(picture.At(20, 19), (Pixel{0, 0, 200, 255}));
}

TEST(Renderer, ShowsATexturePixelForPixelAndAPageTakesPatches) {
  OffscreenScreen screen;
  Bitmap expected(SCREEN, BLUE);
  expected.At(3, 1) = RED;
  // Compared exactly: at one texel to a pixel, filtering must not blur the lone red pixel or move
  // it.
  EXPECT_TRUE(Draw(screen, {{.texture = std::make_shared<Texture>(expected)}}).pixels ==
              expected.pixels);

  Page page(SCREEN, {.mipmaps = false});
  page.Write({}, expected);
  EXPECT_TRUE(Draw(screen, {{.texture = page.texture}}).pixels == expected.pixels);
  // A patch that covers only two pixels must leave the rest of the page as the first write made
  // it.
  page.Write({7, 30}, Bitmap({2, 1}, GREEN));
  expected.At(7, 30) = expected.At(8, 30) = GREEN;
  EXPECT_TRUE(Draw(screen, {{.texture = page.texture}}).pixels == expected.pixels);
  EXPECT_TRUE(page.texture->Patches().empty()) << "the page keeps what the renderer has taken";
}

TEST(Renderer, DrawsADamagedPictureAsClear) {
  OffscreenScreen screen;
  // By the PNG standard the signature and header take 33 bytes, so 60 bytes still tell the
  // picture's size while the file breaks off before its end.
  const std::string cutShort = EncodePng(Bitmap(SCREEN, RED)).substr(0, 60);
  for (const bool mipmaps : {false, true}) {
    const auto texture = TextureFromPng(cutShort, {.mipmaps = mipmaps});
    // The blue quad lies under the damaged one, so blue everywhere means that the texture was
    // drawn as clear rather than black or half decoded.
    EXPECT_THAT(Draw(screen, {{.color = BLUE}, {.texture = texture}}).pixels, testing::Each(BLUE))
        << mipmaps;
  }
}

TEST(Renderer, AveragesAReducedPictureEvenAfterAPatch) {
  Bitmap stripes({256, 256}, DARK);
  // The width of 256 is a multiple of 4, so every fourth pixel forms upright red columns. A
  // quarter of 255 is about 64, the average that the drawing must show.
  for (std::size_t index = 0; index < stripes.pixels.size(); index += 4)
    stripes.pixels[index] = RED;
  OffscreenScreen screen;
  // At 256 texels to 40 pixels, reading only the texels nearest to each pixel would give uneven
  // stripes. An even colour needs the smaller mipmap levels.
  EXPECT_THAT(Draw(screen, {{.texture = std::make_shared<Texture>(stripes)}}).pixels,
              testing::Each(IsAbout(Pixel{64, 0, 0})));

  Page page(stripes.size, {});
  page.Write({}, stripes);
  EXPECT_THAT(Draw(screen, {{.texture = page.texture}}).pixels,
              testing::Each(IsAbout(Pixel{64, 0, 0})));
  // The smaller levels must be made again after a patch, or the reduced drawing would still show
  // the dark red of the stripes.
  page.Write({}, Bitmap(stripes.size, GREEN));
  EXPECT_THAT(Draw(screen, {{.texture = page.texture}}).pixels, testing::Each(GREEN));
}

TEST(Renderer, AMaskIsWhiteAndTakesPatchesOfAnyWidth) {
  OffscreenScreen screen;
  Page mask(SCREEN, {.mipmaps = false, .isMask = true});
  mask.Write({}, Bitmap(SCREEN, {51, 51, 51, 51}));
  // Three pixels at one byte each do not fill GL's default row alignment of 4 bytes. If the rows
  // were read at that alignment, the second would start a byte late, so the only white pixel is
  // put there.
  Bitmap patch({3, 2});
  patch.At(0, 1) = {255, 255, 255, 255};
  mask.Write({7, 30}, patch);
  // A mask gives only its strength, and the quad gives the colour: 51 of 255 over black leaves a
  // red of 51.
  const Bitmap picture = Draw(screen, {{.color = RED, .texture = mask.texture}});
  EXPECT_THAT(picture.At(0, 0), IsAbout(Pixel{51, 0, 0}));
  // The patch is clear here and replaces the 51 that was there, so the background shows. A patch
  // that blended would leave the old value.
  EXPECT_EQ(picture.At(7, 30), DARK);
  EXPECT_EQ(picture.At(7, 31), RED);
}

// A device that takes only powers of two is given the tile stretched, so the red is a block.
TEST(Renderer, RepeatsOnlyTexturesThatAskForIt) {
  // The red block lies away from the tile's edges, so a texture held at its edge shows blue and a
  // repeated one can show red.
  Bitmap tile({20, 20}, BLUE);
  for (int y = 3; y < 9; ++y) {
    for (int x = 3; x < 9; ++x) tile.At(x, y) = RED;
  }
  for (const TextureLimits limits : {ANY_SIZE, POWERS_OF_TWO}) {
    OffscreenScreen screen(limits);
    for (const bool repeats : {false, true}) {
      const auto texture = std::make_shared<Texture>(tile, Sampling{.repeats = repeats});
      // With 2 repeats over 40 pixels, pixel 25 falls on texel 25 of a 20 texel tile. Repeated,
      // that is texel 5, inside the red block from 3 to 8; otherwise it stays at the last texel,
      // which is blue.
      EXPECT_THAT(Draw(screen, {{.texture = texture, .repeats = 2}}).At(25, 25),
                  IsAbout(repeats ? RED : BLUE))
          << limits.takesAnySize;
    }
  }
}

TEST(Renderer, LetterboxesAndScalesClipsWithTheScreen) {
  OffscreenScreen screen;
  const Rect beyond{{-99, -99}, {99, 99}};
  // The clip reaches past the screen and must be cut to it: x from 0 to 10 and y from 30 to 40 are
  // left. The last quad's clip lies wholly outside, so none of its white may show.
  const DrawList list = ListOf({{.rect = beyond, .color = RED, .clip = Rect{{-9, 30}, {10, 50}}},
                                {.rect = {{30, -9}, {99, 10}}, .color = GREEN},
                                {.rect = beyond, .clip = Rect{{60, 0}, {70, 40}}}},
                               Color::Hex(0x0000FF));
  // 40 x 40 units on 120 x 80 pixels scale by 2, the smaller of 3 and 2, and leave a bar of 20
  // pixels at each side. The red clip thus covers columns 20 to 39 and rows 0 to 19, and the green
  // ends at column 99.
  const Bitmap picture = screen.Draw(list, SCREEN, {120, 80});
  const std::pair<Vec2i, Pixel> cases[] = {
      {{19, 0}, DARK},  {{20, 0}, RED},    {{39, 19}, RED},   {{40, 19}, BLUE},
      {{39, 20}, BLUE}, {{99, 79}, GREEN}, {{100, 79}, DARK},
  };
  for (const auto& [at, color] : cases) {
    EXPECT_EQ(picture.At(at.x, at.y), color) << at.x << ", " << at.y;
  }
}

TEST(Renderer, FreesATextureThatGoesAndSurvivesOneThatOutlivesIt) {
  auto survivor = std::make_shared<Texture>(Bitmap({1, 1}, GREEN));
  // Held in an optional so that the context can go while the survivor still lives.
  std::optional<OffscreenScreen> screen(std::in_place);
  // The second texture is owned only by this statement and is gone at its end. It is also drawn
  // last, so the binding read below gives its name.
  Draw(*screen, {{.texture = survivor}, {.texture = std::make_shared<Texture>(Bitmap({1, 1}))}});
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  // The texture's owner is gone by now, yet its GL name still exists: the renderer frees it at the
  // next drawing, which is why an empty list is drawn next.
  ASSERT_TRUE(glIsTexture(name));
  Draw(*screen, {});
  EXPECT_FALSE(glIsTexture(name));

  // The new context gives the survivor's name to another texture.
  screen.emplace();
  const auto newcomer = std::make_shared<Texture>(Bitmap({1, 1}, RED));
  Draw(*screen, {{.texture = newcomer}});
  // Letting go of a texture from the old context must not delete its name in the new one, where
  // the newcomer may now have it.
  survivor.reset();
  EXPECT_EQ(Draw(*screen, {{.texture = newcomer}}).At(0, 0), RED);
}

// Finds the largest difference in any one colour channel, alpha left out. Both pictures must be of
// the same size, since the first one's indices are used for both.
int MostApart(const Bitmap& first, const Bitmap& second) {
  int most = 0;
  for (std::size_t index = 0; index < first.pixels.size(); ++index) {
    const Pixel p = first.pixels[index], q = second.pixels[index];
    most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return most;
}

TEST(Renderer, LogsTheDevicesLimitsOnceForEachContext) {
  std::vector<std::string> lines;
  // The sink refers to the local lines, so the previous one must be put back before the test ends.
  const LogSink previous = SetLogSink([&lines](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) lines.emplace_back(line);
  });
  for (int context = 0; context < 2; ++context) OffscreenScreen screen;
  SetLogSink(previous);
  // Each also holds for an empty list, so the count below is what proves that the lines came.
  EXPECT_THAT(lines, testing::Each(testing::ContainsRegex(
                         "textures up to [0-9]+ pixels, of any size; fragment precision: high "
                         "[0-9]+ bits, medium [0-9]+ bits")));
  EXPECT_EQ(lines.size(), 2u);
}

// Drawn larger than its texels, the picture shows where the copy's edges lie: padding that showed
// through, or places that missed the picture, would change its last column and row.
TEST(Renderer, DrawsAPictureAsBeforeWhereOnlyPowersOfTwoAreTaken) {
  Bitmap picture({13, 7}, BLUE);
  for (int y = 0; y < 7; ++y) picture.At(12, y) = RED;
  // The green row is painted last and takes the corner at (12, 6), so red fills the last column
  // only down to row 5.
  for (int x = 0; x < 13; ++x) picture.At(x, 6) = GREEN;
  for (const Sampling sampling : {Sampling{}, Sampling{.mipmaps = false}}) {
    const auto texture = std::make_shared<Texture>(picture, sampling);
    // The small device holds the 13 x 7 picture in a copy with power of two sides, while the large
    // one holds it as it is and gives the expected drawing.
    OffscreenScreen large, small(POWERS_OF_TWO);
    const Bitmap expected = Draw(large, {{.texture = texture}});
    EXPECT_EQ(MostApart(Draw(small, {{.texture = texture}}), expected), 0) << sampling.mipmaps;
    // Equal pictures could both be wrong, so this makes sure that the last column really reaches
    // the screen's edge.
    EXPECT_EQ(expected.At(39, 0), RED);
  }
}

TEST(TextureShape, FitsAPictureToTheDevice) {
  struct Case {
    Vec2i size;
    Sampling sampling;
    TextureLimits limits;
    Vec2i picture, texture;
  };
  // Scaled to a side of 2048, 2400 makes 1080 into 921.6, rounded to 922, and padding then gives
  // 1024. A limit of 3000 still means 2048, the largest power of two below it. A repeating picture
  // cannot be padded, as the padding would show between the tiles, so it is stretched: 20 becomes
  // 32 in both sizes.
  const Case cases[] = {
      {{1080, 2400}, {}, ANY_SIZE, {1080, 2400}, {1080, 2400}},
      {{1080, 2400}, {}, {.largest = 2048}, {922, 2048}, {922, 2048}},
      {{1080, 2400}, {}, {.largest = 2048, .takesAnySize = false}, {922, 2048}, {1024, 2048}},
      {{1080, 2400}, {}, {.largest = 3000, .takesAnySize = false}, {922, 2048}, {1024, 2048}},
      {{2400, 20},
       {.repeats = true},
       {.largest = 3000, .takesAnySize = false},
       {2048, 32},
       {2048, 32}},
      {{5000, 3}, {}, {.largest = 2048}, {2048, 1}, {2048, 1}},
      {{2048, 2048}, {}, {.largest = 2048, .takesAnySize = false}, {2048, 2048}, {2048, 2048}},
      {{13, 7}, {.isMask = true}, POWERS_OF_TWO, {13, 7}, {16, 8}},
      {{20, 20}, {.repeats = true}, POWERS_OF_TWO, {32, 32}, {32, 32}},
  };
  for (const auto& [size, sampling, limits, picture, texture] : cases) {
    const TextureShape shape(size, sampling, limits);
    EXPECT_EQ(shape.picture, picture) << size.x << " x " << size.y << ", " << limits.largest;
    EXPECT_EQ(shape.texture, texture) << size.x << " x " << size.y << ", " << limits.largest;
  }
}

// The device takes 32 pixels at most.
TEST(Renderer, ReducesAPictureLargerThanTheDeviceTakes) {
  Bitmap picture({80, 20}, RED);
  // Red fills the left half and blue the right, so a reduced copy that is shifted or cut short
  // shows the wrong colour at one of the places read below.
  for (int y = 0; y < 20; ++y) {
    for (int x = 40; x < 80; ++x) picture.At(x, y) = BLUE;
  }
  Page page(picture.size, {});
  page.Write({}, picture);
  const std::pair<const char*, std::shared_ptr<const Texture>> cases[] = {
      {"picture", std::make_shared<Texture>(picture)},
      {"picture without mipmaps", std::make_shared<Texture>(picture, Sampling{.mipmaps = false})},
      {"page", page.texture},
  };
  for (const bool takesAnySize : {true, false}) {
    OffscreenScreen screen({.largest = 32, .takesAnySize = takesAnySize});
    for (const auto& [kind, texture] : cases) {
      SCOPED_TRACE(testing::Message() << kind << ", any size: " << takesAnySize);
      const Bitmap drawn = Draw(screen, {{.texture = texture}});
      EXPECT_EQ(drawn.At(0, 0), RED);
      // The 80 texels become 32, with the colours meeting at texel 16, which is drawn at pixel 20.
      // Pixels 19 and 20 may mix both colours, so the test reads 18 and 21.
      EXPECT_EQ(drawn.At(18, 39), RED);
      EXPECT_EQ(drawn.At(21, 0), BLUE);
      EXPECT_EQ(drawn.At(39, 39), BLUE);
    }
  }
  // The reduced copy of a page takes a patch too.
  OffscreenScreen screen({.largest = 32});
  Draw(screen, {{.texture = page.texture}});
  // The patch is given in the page's own 80 x 20 pixels, though the device holds a smaller copy,
  // so the renderer has to scale its place as well.
  page.Write({40, 0}, Bitmap({40, 20}, GREEN));
  EXPECT_EQ(Draw(screen, {{.texture = page.texture}}).At(39, 39), GREEN);
}

// Each kind of texture that the game draws, on a device that takes any size and on an old phone.
TEST(Renderer, DrawsEveryKindOfTextureAsBeforeOnANewContext) {
  Bitmap picture(SCREEN, BLUE);
  picture.At(3, 1) = RED;
  // A page of glyphs starts blank, so its first patch covers it.
  Page page(SCREEN, {.mipmaps = false, .isMask = true});
  page.Write({}, Bitmap(SCREEN, {51, 51, 51, 51}));
  page.Write({7, 30}, Bitmap({2, 1}, {255, 255, 255, 255}));
  // White at a strength of 51 over the opaque black background comes out as grey 51 with full
  // alpha, so that is what the mask is compared with.
  Bitmap glyphs(SCREEN, {51, 51, 51, 255});
  glyphs.At(7, 30) = glyphs.At(8, 30) = LIGHT;

  // The expected bitmaps are held by reference, so they must be locals that outlive the table.
  const std::tuple<const char*, std::shared_ptr<const Texture>, const Bitmap&> cases[] = {
      {"picture", std::make_shared<Texture>(picture), picture},
      {"file", TextureFromPng(EncodePng(picture)), picture},
      {"file decoded ahead", MakePicture("a.png", EncodePng(picture), Decoding::Ahead)->texture,
       picture},
      {"page of glyphs", page.texture, glyphs},
  };
  for (const TextureLimits limits : {ANY_SIZE, POWERS_OF_TWO}) {
    for (const auto& [kind, texture, expected] : cases) {
      SCOPED_TRACE(testing::Message() << kind << ", any size: " << limits.takesAnySize);
      std::optional<OffscreenScreen> screen(std::in_place, limits);
      EXPECT_TRUE(Draw(*screen, {{.texture = texture}}).pixels == expected.pixels);
      // The old screen is destroyed before the new one is made, so nothing it had uploaded can be
      // used and each texture must provide its pixels a second time.
      screen.emplace(limits);
      EXPECT_TRUE(Draw(*screen, {{.texture = texture}}).pixels == expected.pixels);
    }
  }
}

// The old context had taken some patches and not others; the new one needs them all, in order.
TEST(Renderer, GivesANewContextThePatchesThatTheOldOneHadTakenAndThoseSince) {
  Page page(SCREEN, {.mipmaps = false});
  page.Write({}, Bitmap(SCREEN, BLUE));
  std::optional<OffscreenScreen> screen(std::in_place);
  Draw(*screen, {{.texture = page.texture}});
  // Red covers the upper half and is drawn by the old context. The green that follows is never
  // drawn there, so the new context meets both a taken and an untaken patch.
  page.Write({0, 0}, Bitmap({40, 20}, RED));
  Draw(*screen, {{.texture = page.texture}});
  page.Write({10, 0}, Bitmap({20, 40}, GREEN));
  screen.emplace();
  const Bitmap picture = Draw(*screen, {{.texture = page.texture}});
  EXPECT_EQ(picture.At(0, 0), RED);
  EXPECT_EQ(picture.At(0, 39), BLUE);
  // Red and green overlap here, so green shows that the later patch was applied last.
  EXPECT_EQ(picture.At(10, 0), GREEN);
  EXPECT_EQ(picture.At(29, 39), GREEN);
}

TEST(Renderer, LeavesOutWhatACoverHidesOnlyBehindIt) {
  OffscreenScreen screen;
  DrawList list = ListOf({{.color = RED},
                          {.rect = {{10, 10}, {30, 30}}, .color = {0, 0, 100, 100}},
                          {.rect = {{20, 20}, {40, 40}}, .color = {0, 100, 0, 100}}});
  // The cover is false, so that what it leaves out shows.
  list.covers.push_back({.rect = {{10, 10}, {30, 30}}, .batch = 1});
  const Bitmap picture = screen.Draw(list, SCREEN, SCREEN);
  // The picture's rows run from the top.
  const auto at = [&](int x, int y) { return picture.At(x, SCREEN.y - 1 - y); };
  // With the red left out, blue lies on the black background. Had the red been drawn, 155 of it
  // would show through.
  EXPECT_THAT(at(15, 15), IsAbout(Pixel{0, 0, 100})) << "hidden";
  // The green quad comes after the cover and blends over the blue, which keeps 100 * (1 -
  // 100/255), about 60.
  EXPECT_THAT(at(25, 25), IsAbout(Pixel{0, 100, 60})) << "drawn over the cover";
  EXPECT_EQ(at(5, 15), RED) << "around the cover";
  EXPECT_EQ(at(35, 35).r, 155) << "around the cover, under what follows";
}

// A reduced picture mixes in texels from further out, so its cover shrinks with it. At an eighth of
// its size, the pixel from 5 to 6 samples the fourth mipmap 11 texels in, which mixes in the frame.
// A device that takes the picture only at half its size mixes it too.
TEST(Renderer, DrawsOpaqueQuadsAndWhatTheyHideAsWhenAllIsBlended) {
  constexpr Vec2i SIZE{120, 120};
  constexpr int SIDE = 128, FRAME = 5;
  Bitmap framed({SIDE, SIDE}, RED);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      // The frame is translucent, so what lies behind it must still be drawn. A cover that reached
      // into it would leave a visible gap.
      if (std::min({x, y, SIDE - 1 - x, SIDE - 1 - y}) < FRAME) framed.At(x, y) = {0, 40, 0, 40};
    }
  }
  auto sprite = std::make_shared<Sprite>(*MakeSprite(std::make_shared<Texture>(framed)));
  // Given as fractions of the texture, one texel inside the frame: from 6/128 to 122/128.
  sprite->opaque = Rect{Vec2(FRAME + 1) / float(SIDE), Vec2(SIDE - FRAME - 1) / float(SIDE)};
  Bitmap stripes(SIZE, BLUE);
  for (int x = 0; x < SIZE.x; x += 2) stripes.At(x, 5) = GREEN;
  const auto backdrop = std::make_shared<Texture>(stripes, Sampling{.isOpaque = true});

  OffscreenScreen large, small({.largest = SIDE / 2});
  const Rect whole{{}, Vec2(SIZE)};
  // The sizes take the sprite from slightly reduced to an eighth, with one between two mipmap
  // levels, and the corners fall between pixels so that the edges need care.
  for (const auto& [corner, side] : {std::pair{3.5f, 100.f}, {4.125f, 16.f}, {4.3f, 37.f}}) {
    Batcher batcher;
    Mesh mesh;
    mesh.texture = backdrop;
    mesh.AddRect(whole, {{0, 1}, {1, 0}}, WHITE);
    batcher.Add(mesh, {}, 1, whole, whole);
    mesh.Clear();
    mesh.texture = sprite->texture;
    mesh.opaque = sprite->opaque;
    mesh.AddRect(Rect{Vec2(corner), Vec2(corner + side)}, sprite->uv, WHITE);
    batcher.Add(mesh, {}, 1, whole, whole);
    DrawList list;
    batcher.Finish(list);
    // Without this check the comparison could pass with no cover at all. Both the backdrop and the
    // sprite must give one.
    ASSERT_EQ(list.covers.size(), 2u);

    // The same list with no covers and no opaque batches is simply blended from back to front,
    // which makes it the measure for the faster way.
    DrawList blended = list;
    blended.covers.clear();
    for (DrawBatch& batch : blended.batches) batch.isOpaque = false;
    for (OffscreenScreen* screen : {&large, &small}) {
      SCOPED_TRACE(testing::Message() << side << (screen == &small ? " on a small device" : ""));
      EXPECT_TRUE(screen->Draw(list, SIZE, SIZE).pixels ==
                  screen->Draw(blended, SIZE, SIZE).pixels);
      // At three times the size the same edges fall on other pixels, so the covers are tried
      // against another rounding.
      EXPECT_TRUE(screen->Draw(list, SIZE, SIZE * 3).pixels ==
                  screen->Draw(blended, SIZE, SIZE * 3).pixels)
          << "enlarged";
    }
  }
}

constexpr Vec2i WINDOW{90, 160};  // The smallest that there is.

// A texture over the window, a translucent square that moves over it, and one that stays.
struct MovingSquare {
  DrawList At(float x) const {
    return ListOf({{.rect = {{}, WINDOW}, .texture = texture},
                   {.rect = {{x, 4}, {x + 9.5f, 13}}, .color = {100, 0, 0, 200}},
                   {.rect = {{4, 2}, {30, 8}}, .color = {0, 0, 60, 60}}},
                  Color::Hex(0x102030));
  }

  // All lists of one MovingSquare share this texture, so two of them differ only in the square's
  // x.
  std::shared_ptr<Texture> texture = [] {
    Bitmap stripes(SCREEN, BLUE);
    for (int x = 0; x < SCREEN.x; x += 3) stripes.At(x, 7) = GREEN;
    return std::make_shared<Texture>(stripes);
  }();
};

// Paints a mark where the window shows its picture, which only a drawing there would take away.
Bitmap MarkShown(Bitmap picture) {
  glEnable(GL_SCISSOR_TEST);
  // GL counts the scissor's rows from the bottom: 130 to 149 of 160 are rows 10 to 29 from the
  // top, those painted in the copy below. The squares stay under y 13, far from the mark.
  glScissor(60, 130, 20, 20);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int y = 10; y < 30; ++y) std::fill_n(&picture.At(60, y), 20, RED);
  return picture;
}

// Mesa's software rasteriser keeps the window's picture after a swap, so a frame draws only around
// what has changed; a mark outside it stays. The rest comes out as a whole picture would.
TEST(Renderer, RedrawsAWindowOnlyWhereTheListChanged) {
  const VirtualDisplay display(WINDOW);
  Window window("", WINDOW);
  const MovingSquare square;
  window.Draw(square.At(3));
  // The first drawing gives the window a list to compare with. The mark must come after it and
  // after the capture, and before the drawing under test.
  const Bitmap expected = MarkShown(window.Capture(square.At(5.25f)));
  window.Draw(square.At(5.25f));
  EXPECT_TRUE(ReadPicture(WINDOW).pixels == expected.pixels);
}

// Frames that take far longer than their period lower the share drawn as far as it goes.
void FallBehind(Window& window, const MovingSquare& square) {
  for (int frame = 0; frame < 4; ++frame) {
    // The square moves in every frame, so none counts as still, which would bring the window back
    // to whole pictures.
    window.Draw(square.At(20.f + frame));
    window.EndFrame(100ms, 90ms);
  }
  ASSERT_TRUE(window.IsReduced());
}

TEST(Renderer, AWindowThatFallsBehindDrawsReducedAroundChangesAndWholeOnceStill) {
  const VirtualDisplay display(WINDOW);
  const MovingSquare square;
  // A window of its own gives the expected reduced picture. It goes to 5.25 without stopping at 3,
  // and closes before the second window opens.
  const Bitmap reducedWhole = [&] {
    Window window("", WINDOW);
    FallBehind(window, square);
    window.Draw(square.At(5.25f));
    return ReadPicture(WINDOW);
  }();

  Window window("", WINDOW);
  FallBehind(window, square);
  window.Draw(square.At(3));
  const Bitmap expected = MarkShown(reducedWhole);
  window.Draw(square.At(5.25f));
  EXPECT_TRUE(ReadPicture(WINDOW).pixels == expected.pixels);
  const Bitmap whole = window.Capture(square.At(5.25f));
  // Shows that the picture really was reduced, since the comparisons above would also hold for two
  // whole ones. The plain middle must keep its colour all the same.
  EXPECT_FALSE(reducedWhole.pixels == whole.pixels);
  EXPECT_THAT(reducedWhole.At(45, 80), IsAbout(whole.At(45, 80)));

  // The same list again and again lets the window return to whole pictures. The mark vanishes too,
  // so the change of scale repaints everything and not just the square's surroundings.
  for (int frame = 0; frame < DrawScale::STILL_FRAMES; ++frame) window.Draw(square.At(5.25f));
  EXPECT_FALSE(window.IsReduced());
  EXPECT_TRUE(ReadPicture(WINDOW).pixels == whole.pixels);
}

// A reduced picture reads a shrunk texture from its nearest mipmap only; a whole one, before and
// after, mixes the two nearest, here a level of stripes and one of their grey.
TEST(Renderer, AWindowThatFallsBehindComesBackToTheSameWholePicture) {
  const VirtualDisplay display(WINDOW);
  Bitmap stripes({64, 64}, BLUE);
  for (int y = 0; y < 64; y += 2) std::fill_n(&stripes.At(0, y), 64, GREEN);
  const auto texture = std::make_shared<Texture>(stripes);
  const auto at = [&](float x) {
    return ListOf({{.rect = {{x, 40}, {x + 28, 68}}, .texture = texture}}, Color::Hex(0x102030));
  };
  Window window("", WINDOW);
  // Taken before the window falls behind, this is the picture that it must come back to exactly.
  window.Draw(at(10));
  const Bitmap before = ReadPicture(WINDOW);
  for (int frame = 0; frame < 4; ++frame) {
    window.Draw(at(20.f + frame));
    window.EndFrame(100ms, 90ms);
  }
  ASSERT_TRUE(window.IsReduced());
  window.Draw(at(10));
  const Bitmap reduced = ReadPicture(WINDOW);
  for (int frame = 0; frame < DrawScale::STILL_FRAMES; ++frame) window.Draw(at(10));
  ASSERT_FALSE(window.IsReduced());
  // Without this difference, the equal pictures before and after would prove nothing about coming
  // back.
  EXPECT_FALSE(reduced.pixels == before.pixels);
  EXPECT_TRUE(ReadPicture(WINDOW).pixels == before.pixels);
  EXPECT_TRUE(window.Capture(at(10)).pixels == before.pixels);
}

TEST(HeadlessHost, AForkedChildSavesAScreenshotAtThePixelScale) {
  const TempFolder folder;
  const auto file = folder.Path() / "screen.png";
  const DrawList list = ListOf({{.rect = {{0, 20}, {40, 40}}, .color = RED}});
  HeadlessHost host({.screenSize = SCREEN});
  host.SetPixelScale(0.5f);
  host.Present(list);
  // The statement runs in a child process, and _Exit ends it without running destructors or exit
  // handlers. Only the file reaches the parent, which reads it below.
  ASSERT_EXIT((host.Screenshot(file), std::_Exit(0)), testing::ExitedWithCode(0), "");

  const Bitmap picture = DecodePng(ReadFile(file).value()).value();
  // At a scale of 0.5 the 40 units become 20 pixels, and the red upper half fills rows 0 to 9.
  ASSERT_EQ(picture.size, Vec2i(20, 20));
  EXPECT_EQ(picture.At(0, 9), RED);
  EXPECT_EQ(picture.At(0, 10), DARK);
}

}  // namespace
}  // namespace platform
