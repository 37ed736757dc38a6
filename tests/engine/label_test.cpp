/*
 * Draws labels with the real fonts into a small screen and judges them by the pixels of a
 * screenshot, by the draw list and by the state of the glyph atlas. AddLabel places text under a
 * scaled canvas, and Picture runs frames before it captures, so a change made to a label is in the
 * picture. Many limits are pixel counts that hold for this screen size and these font sizes.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "engine/canvas/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/text/font_loaders.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/motions.h"
#include "foundation/namespaces.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

constexpr Pixel INK{0x2B, 0x14, 0x50, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

int Count(const Bitmap& picture, Pixel color) { return std::ranges::count(picture.pixels, color); }

class LabelTest : public testing::Test {
 protected:
  // The members are initialised before this body runs, so camera and root already exist here.
  LabelTest() {
    root.Add<Canvas>();
    root.Add<CanvasScaler>().camera = camera;
  }

  Label& AddLabel(std::string_view text, float size, std::string_view material = {}) {
    Label& label = root.AddChild("label").Add<Label>(Assets().Get<Font>(Res::FONT_EN), text);
    label.style.size = size;
    // Without a material the label keeps the one it got with its font.
    if (!material.empty()) label.SetMaterial(Assets().Get<FontMaterial>(material));
    return label;
  }

  Bitmap Picture() {
    engine.Frames(2);
    return engine.host.Screenshot();
  }

  // How many pixels of the middle row are neither black nor white.
  int BlurredPixels() {
    const Bitmap picture = Picture();
    // An empty picture has no blurred pixels either, so some white must be there before the count
    // means anything.
    EXPECT_GT(Count(picture, {255, 255, 255, 255}), 0);
    // In a picture of 270 x 480 the row starts at pixel 240 * 270 = 64800.
    const auto row =
        std::span(picture.pixels).subspan(picture.size.y / 2 * picture.size.x, picture.size.x);
    return std::ranges::count_if(row, [](Pixel pixel) { return pixel.r > 10 && pixel.r < 245; });
  }

  // The engine has to come first: camera and root are made in its current scene, and members are
  // destroyed in reverse order, so it also outlives the two references.
  TestEngine engine{{.screenSize = {270, 480}}};
  Camera& camera = Scene::Current().CreateNode("camera").Add<Camera>();
  Node& root = Scene::Current().CreateNode("root");
};

TEST_F(LabelTest, ColourAndTagsTintTheFaceButNotTheOutline) {
  Label& label = AddLabel("8<color=#00FF00>8</color>", 400, Res::FONT_EN_OUTLINE_MATERIAL);
  label.color = Color::Hex(0xFF0000);
  const Bitmap picture = Picture();
  EXPECT_GT(Count(picture, INK), 2000);
  EXPECT_GT(Count(picture, RED), 1500);
  EXPECT_NEAR(Count(picture, GREEN), Count(picture, RED), 100);

  // Setting a font, even the same one, puts the font's own material back, and the outline goes
  // with it.
  label.SetFont(label.GetFont());
  EXPECT_EQ(label.Material()->name, "font_en_Material");
  EXPECT_EQ(Count(Picture(), INK), 0);
}

TEST_F(LabelTest, FollowsEveryChangeAndThenRests) {
  Label& label = AddLabel("12", 100);
  // The order matters: the Japanese material follows the Japanese font, and the empty text comes
  // last because later changes would have nothing to show. Several changes write plain fields, so
  // the label has to notice them without a setter being called.
  const Action changes[] = {
      [&] { label.SetText("13"); },
      [&] { label.style.size = 90; },
      [&] { label.color.r = 0; },
      [&] {
        label.GetNode().sizeDelta = {50, 50};
      },
      [&] { label.SetFont(Assets().Get<Font>(Res::FONT_JA)); },
      [&] { label.SetMaterial(Assets().Get<FontMaterial>(Res::FONT_JA_SCORE_MATERIAL)); },
      [&] { label.SetText(""); },
  };
  engine.Frames(3);
  for (const Action& change : changes) {
    const DrawList before = engine.host.LastDrawList();
    change();
    engine.Frames(3);
    // The pointer difference prints the index of the change that failed.
    EXPECT_NE(engine.host.LastDrawList(), before) << &change - changes;
    EXPECT_EQ(engine.loop.RestTime(), std::nullopt);
  }
}

TEST_F(LabelTest, StaysSharpWithoutRasterisingAtEveryStepOfAnAnimation) {
  Label& label = AddLabel("l", 200);
  // The middle row crosses one upright stem with two edges, so 4 allows two partly covered pixels
  // at each.
  EXPECT_LE(BlurredPixels(), 4);

  ScaleTo(label, 4, 1s);
  engine.Advance(0.9s);
  // Just before the end of the animation the atlas still holds the single glyph it began with. The
  // sharper one may come when the scale has settled.
  EXPECT_EQ(GlyphAtlas::Current().Count(), 1u);
  engine.Advance(0.1s);
  EXPECT_LE(BlurredPixels(), 4);

  engine.host.SetPixelScale(2);
  EXPECT_LE(BlurredPixels(), 4);
}

TEST_F(LabelTest, SharesOneDrawCallAndOutlivesAFullAtlas) {
  AddLabel("Keep", 200, Res::FONT_EN_TITLE_MATERIAL).GetNode().position.y = 500;
  Label& filler = AddLabel("abcdefgh", 200, Res::FONT_EN_TITLE_MATERIAL);
  const Bitmap before = Picture();
  EXPECT_EQ(engine.host.LastDrawList().batches.size(), 1u);

  // Pages are held weakly, since a strong pointer here would itself keep the first page alive and
  // make the last check fail.
  const std::weak_ptr<Texture> firstPage = GlyphAtlas::Current().Page();
  filler.style.size = 1600;
  filler.SetText("ABCDEFGHKMNOQRSW");
  engine.Frames(2);
  const std::weak_ptr<Texture> secondPage = GlyphAtlas::Current().Page();
  EXPECT_NE(secondPage.lock(), firstPage.lock());
  EXPECT_GT(Count(Picture(), INK), 20000);
  // The page is the same after two more frames, so the large glyphs have settled instead of being
  // moved to a new page again and again.
  EXPECT_EQ(GlyphAtlas::Current().Page(), secondPage.lock());

  filler.style.size = 200;
  filler.SetText("abcdefgh");
  // "Keep" was not touched while the pages changed, so its pixels must be back in the total along
  // with those of the filler.
  EXPECT_NEAR(Count(Picture(), INK), Count(before, INK), 10);
  root.Hide();
  engine.Frames(2);
  EXPECT_TRUE(firstPage.expired());
}

TEST_F(LabelTest, WhiteOutlineDoesNotShowThroughAFadingHeadline) {
  Label& label = AddLabel("oo", 400, Res::FONT_EN_TITLE_MATERIAL);
  label.color = BLACK;
  const Bitmap opaque = Picture();
  root.opacity = 0.7f;
  const Bitmap faded = Picture();
  ASSERT_GT(Count(opaque, INK), 1000);
  for (std::size_t index = 0; index < opaque.pixels.size(); ++index) {
    // INK has a green of 20. If the label fades as one piece, such a pixel gets no greener, while
    // white shining through from beneath would lift it above 20.
    ASSERT_TRUE(opaque.pixels[index] != INK || faded.pixels[index].g <= INK.g);
  }
}

TEST_F(LabelTest, WideOutlineLeavesNoSpeckInSmallHoles) {
  for (const std::string_view path : {Res::FONT_EN, Res::FONT_JA, Res::FONT_KO}) {
    const FontPtr font = Assets().Get<Font>(path);
    std::vector<Font::Glyph> glyphs;
    // These are the four characters 8, A, B and 4, which have enclosed holes that a wide outline
    // has to fill.
    font->Shape(U"8AB4", glyphs);
    for (const Font::Glyph& glyph : glyphs) {
      const Bitmap bitmap = Rasterise(*font, {glyph.id, 100, 0.31f}).bitmap;
      // Checks the middle column without the top quarter and the bottom third: in a bitmap 150
      // high, rows 37 to 99.
      for (int y = bitmap.size.y / 4; y < bitmap.size.y * 2 / 3; ++y) {
        ASSERT_EQ(bitmap.At(bitmap.size.x / 2, y).a, 255) << path << " " << glyph.cluster;
      }
    }
  }
}

TEST_F(LabelTest, GivesItsNodeItsWidthUpToALimit) {
  Label& label = AddLabel("", 60);
  label.GetNode().sizeDelta = {10, 80};
  label.fitsWidth = true;
  label.maxWidth = 300;
  label.SetText("Play");
  // No frame has run since SetText, so the size must be right as soon as it is asked for. The
  // height of 80 stays as it was set.
  EXPECT_NEAR(label.GetNode().Size().x, 125, 10);
  EXPECT_EQ(label.GetNode().Size(), Vec2(label.PreferredSize().x, 80));
  label.SetText("Play another game");
  EXPECT_EQ(label.GetNode().Size(), Vec2(300, 80));
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
  // One link name is quoted and the other is not; both forms have to be read.
  Label& label = AddLabel("<link=a>mm</link>mm<link=\"b\">mm</link>", 100);
  label.GetNode().position = {100, 400};
  label.GetNode().SetScale(1.5f);
  engine.Frames();
  // Goes from the label's own coordinates to the screen, so the expected places do not depend on
  // the position and scale set above.
  const auto linkAt = [&](Vec2 local) {
    return label.LinkAt(camera.LocalToScreen(local, label), camera);
  };
  EXPECT_EQ(linkAt({-200, 0}), "a");
  EXPECT_EQ(linkAt({200, 30}), "b");
  // The middle pair of letters belongs to no link, and the next point lies above the line of text.
  EXPECT_EQ(linkAt({0, 0}), std::nullopt);
  EXPECT_EQ(linkAt({200, 90}), std::nullopt);
}

TEST(FontFiles, DamagedOnesAreRefused) {
  // The first file has something other than a typeface after its opening line, the second has
  // nothing there.
  EXPECT_ANY_THROW(LoadFont("font.asset", "[]\nnot a typeface"));
  EXPECT_ANY_THROW(LoadFont("font.asset", "[]"));
  // A misspelt key, a negative width and a colour that is not in the expected form must each fail
  // instead of being passed over.
  for (const char* layers : {R"([{"strok": 0.1}])", R"([{"stroke": -1}])", R"([{"top": "red"}])"}) {
    EXPECT_ANY_THROW(LoadFontMaterial("material.mat", layers)) << layers;
  }
}

}  // namespace
}  // namespace kelvadra
