#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/assets/picture.h"
#include "engine/core/files.h"
#include "engine/render/png.h"
#include "pixels.h"
#include "platform/desktop/window.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/offscreen_screen.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace platform {
namespace {

using namespace engine;

constexpr Vec2i SCREEN{40, 40};
constexpr Pixel LIGHT{255, 255, 255, 255}, DARK{0, 0, 0, 255};

MATCHER_P(IsAbout, pixel, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, pixel.r) && near(arg.g, pixel.g) && near(arg.b, pixel.b);
}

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
    list.batches.push_back(
        {quad.texture, quad.clip, static_cast<std::uint32_t>(list.vertices.size()), 6});
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const Vec2 uv = Vec2{corner.x, 1 - corner.y} * quad.repeats;
      list.vertices.push_back({quad.rect.At(corner), uv, quad.color});
    }
  }
  return list;
}

Bitmap Draw(OffscreenScreen& screen, std::initializer_list<Quad> quads) {
  return screen.Draw(ListOf(quads), SCREEN, SCREEN);
}

TEST(Renderer, BlendsPremultipliedColourBackToFront) {
  OffscreenScreen screen;
  const Bitmap picture = Draw(screen, {{.color = {0, 0, 200, 255}},
                                       {.rect = {{0, 20}, {20, 40}}, .color = {128, 0, 0, 128}},
                                       {.rect = {{20, 0}, {40, 20}}, .color = {0, 90, 30, 0}}});
  EXPECT_THAT(picture.At(19, 19), IsAbout(Pixel{128, 0, 100}));
  EXPECT_THAT(picture.At(20, 20), IsAbout(Pixel{0, 90, 230})) << "no alpha adds light";
  EXPECT_EQ(picture.At(20, 19), (Pixel{0, 0, 200, 255}));
}

TEST(Renderer, ShowsATexturePixelForPixelAndTakesPatches) {
  OffscreenScreen screen;
  Bitmap expected(SCREEN, BLUE);
  expected.At(3, 1) = RED;
  const auto texture = std::make_shared<Texture>(expected);
  EXPECT_TRUE(Draw(screen, {{.texture = texture}}).pixels == expected.pixels);

  texture->Write({{7, 30}, Bitmap({2, 1}, GREEN)});
  expected.At(7, 30) = expected.At(8, 30) = GREEN;
  EXPECT_TRUE(Draw(screen, {{.texture = texture}}).pixels == expected.pixels);
}

TEST(Renderer, AveragesAReducedPictureEvenAfterAPatch) {
  Bitmap stripes({256, 256}, DARK);
  for (std::size_t index = 0; index < stripes.pixels.size(); index += 4)
    stripes.pixels[index] = RED;
  OffscreenScreen screen;
  const auto texture = std::make_shared<Texture>(stripes);
  EXPECT_THAT(Draw(screen, {{.texture = texture}}).pixels, testing::Each(IsAbout(Pixel{64, 0, 0})));

  texture->Write({{}, Bitmap(stripes.size, GREEN)});
  EXPECT_THAT(Draw(screen, {{.texture = texture}}).pixels, testing::Each(GREEN));
}

TEST(Renderer, AMaskIsWhiteAndTakesPatchesOfAnyWidth) {
  OffscreenScreen screen;
  const auto mask = std::make_shared<Texture>(Bitmap(SCREEN, {51, 51, 51, 51}),
                                              Sampling{.mipmaps = false, .isMask = true});
  Bitmap patch({3, 2});
  patch.At(0, 1) = {255, 255, 255, 255};
  mask->Write({{7, 30}, patch});
  const Bitmap picture = Draw(screen, {{.color = RED, .texture = mask}});
  EXPECT_THAT(picture.At(0, 0), IsAbout(Pixel{51, 0, 0}));
  EXPECT_EQ(picture.At(7, 30), DARK);
  EXPECT_EQ(picture.At(7, 31), RED);
}

TEST(Renderer, RepeatsOnlyTexturesThatAskForIt) {
  Bitmap tile({20, 20}, BLUE);
  tile.At(5, 5) = RED;
  OffscreenScreen screen;
  for (const bool repeats : {false, true}) {
    const auto texture = std::make_shared<Texture>(tile, Sampling{.repeats = repeats});
    EXPECT_EQ(Draw(screen, {{.texture = texture, .repeats = 2}}).At(25, 25), repeats ? RED : BLUE);
  }
}

TEST(Renderer, LetterboxesAndScalesClipsWithTheScreen) {
  OffscreenScreen screen;
  const Rect beyond{{-99, -99}, {99, 99}};
  const DrawList list = ListOf({{.rect = beyond, .color = RED, .clip = Rect{{-9, 30}, {10, 50}}},
                                {.rect = {{30, -9}, {99, 10}}, .color = GREEN},
                                {.rect = beyond, .clip = Rect{{60, 0}, {70, 40}}}},
                               Color::Hex(0x0000FF));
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
  std::optional<OffscreenScreen> screen(std::in_place);
  Draw(*screen, {{.texture = survivor}, {.texture = std::make_shared<Texture>(Bitmap({1, 1}))}});
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  ASSERT_TRUE(glIsTexture(name));
  Draw(*screen, {});
  EXPECT_FALSE(glIsTexture(name));

  // The new context gives the survivor's name to another texture.
  screen.emplace();
  const auto newcomer = std::make_shared<Texture>(Bitmap({1, 1}, RED));
  Draw(*screen, {{.texture = newcomer}});
  survivor.reset();
  EXPECT_EQ(Draw(*screen, {{.texture = newcomer}}).At(0, 0), RED);
}

TEST(Renderer, DrawsEveryKindOfTextureAlikeOnANewContext) {
  Bitmap picture(SCREEN, BLUE);
  picture.At(3, 1) = RED;
  const Sampling mask{.mipmaps = false, .isMask = true};
  // A page of glyphs has no pixels of its own, so its first patch covers it.
  const auto patched = [](std::shared_ptr<Texture> texture, Vec2i covered) {
    texture->Write({{}, Bitmap(covered, {51, 51, 51, 51})});
    texture->Write({{7, 30}, Bitmap({2, 1}, GREEN)});
    return texture;
  };
  const std::pair<const char*, std::shared_ptr<const Texture>> cases[] = {
      {"picture", std::make_shared<Texture>(picture)},
      {"file", TextureFromPng(EncodePng(picture))},
      {"file decoded ahead", MakePicture("a.png", EncodePng(picture), Decoding::Ahead)->texture},
      {"patched picture", patched(std::make_shared<Texture>(picture), {20, 40})},
      {"patched mask", patched(std::make_shared<Texture>(picture, mask), {20, 40})},
      {"page of glyphs", patched(std::make_shared<Texture>(SCREEN, nullptr, mask), SCREEN)},
  };
  for (const auto& [kind, texture] : cases) {
    SCOPED_TRACE(kind);
    std::optional<OffscreenScreen> screen(std::in_place);
    const Bitmap before = Draw(*screen, {{.texture = texture}});
    screen.emplace();
    EXPECT_TRUE(Draw(*screen, {{.texture = texture}}).pixels == before.pixels);
  }
}

// The old context had taken some patches and not others; the new one needs them all, in order.
TEST(Renderer, GivesANewContextThePatchesThatTheOldOneHadTakenAndThoseSince) {
  const auto page = std::make_shared<Texture>(SCREEN, nullptr, Sampling{.mipmaps = false});
  page->Write({{}, Bitmap(SCREEN, BLUE)});
  std::optional<OffscreenScreen> screen(std::in_place);
  Draw(*screen, {{.texture = page}});
  page->Write({{0, 0}, Bitmap({40, 20}, RED)});
  Draw(*screen, {{.texture = page}});
  page->Write({{10, 0}, Bitmap({20, 40}, GREEN)});
  screen.emplace();
  const Bitmap picture = Draw(*screen, {{.texture = page}});
  EXPECT_EQ(picture.At(0, 0), RED);
  EXPECT_EQ(picture.At(0, 39), BLUE);
  EXPECT_EQ(picture.At(10, 0), GREEN);
  EXPECT_EQ(picture.At(29, 39), GREEN);
}

// Mesa's software rasteriser keeps the window's picture after a swap, so a frame draws only around
// what has changed; a mark outside it stays. The rest comes out as a whole picture would.
TEST(Renderer, RedrawsAWindowOnlyWhereTheListChanged) {
  constexpr Vec2i WINDOW{90, 160};  // The smallest that there is.
  const VirtualDisplay display(WINDOW);
  Window window("", WINDOW);
  Bitmap stripes(SCREEN, BLUE);
  for (int x = 0; x < SCREEN.x; x += 3) stripes.At(x, 7) = GREEN;
  const auto texture = std::make_shared<Texture>(stripes);
  const auto frame = [&](float x) {
    return ListOf({{.rect = {{}, WINDOW}, .texture = texture},
                   {.rect = {{x, 4}, {x + 9.5f, 13}}, .color = {100, 0, 0, 200}},
                   {.rect = {{4, 2}, {30, 8}}, .color = {0, 0, 60, 60}}},
                  Color::Hex(0x102030));
  };
  window.Draw(frame(3));
  glEnable(GL_SCISSOR_TEST);
  glScissor(60, 130, 20, 20);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  window.Draw(frame(5.25f));
  const Bitmap shown = ReadPicture(WINDOW);
  Bitmap expected = window.Capture(frame(5.25f));
  for (int y = 10; y < 30; ++y) std::fill_n(&expected.At(60, y), 20, RED);
  EXPECT_TRUE(shown.pixels == expected.pixels);
}

TEST(HeadlessHost, AForkedChildSavesAScreenshotAtThePixelScale) {
  const TempFolder folder;
  const auto file = folder.Path() / "screen.png";
  const DrawList list = ListOf({{.rect = {{0, 20}, {40, 40}}, .color = RED}});
  HeadlessHost host({.screenSize = SCREEN});
  host.SetPixelScale(0.5f);
  host.Present(list);
  ASSERT_EXIT((host.Screenshot(file), std::_Exit(0)), testing::ExitedWithCode(0), "");

  const Bitmap picture = DecodePng(ReadFile(file).value()).value();
  ASSERT_EQ(picture.size, Vec2i(20, 20));
  EXPECT_EQ(picture.At(0, 9), RED);
  EXPECT_EQ(picture.At(0, 10), DARK);
}

}  // namespace
}  // namespace platform
