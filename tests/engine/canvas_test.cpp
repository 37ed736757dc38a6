/*
 * Builds small scenes and checks the draw list they give: order, batches, clips, covered area and
 * layout. Squares are 100 units wide unless resized, and can carry a number in their red channel,
 * so DrawingOrder and Area read their results from the vertices alone. Both run frames first; a
 * test that reads the list directly has to do so itself after changing the scene.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/canvas/layout.h"
#include "support/stage.h"

namespace engine {
namespace {

class CanvasTest : public testing::Test, public Stage {
 protected:
  // The numbers that the squares carry in their red, from the back to the front.
  std::vector<int> DrawingOrder() {
    Frames();
    std::vector<int> order;
    const auto& vertices = host.LastDrawList().vertices;
    // A plain square is two triangles, so every sixth vertex starts a new one. Sliced or partly
    // filled images would break this count.
    for (std::size_t i = 0; i < vertices.size(); i += 6) order.push_back(vertices[i].color.r);
    return order;
  }

  static Node& Numbered(Node& parent, int number, Vec2 position = {}) {
    // The shift puts the number into the red byte, which leaves room for 0 to 255.
    return Square(parent, position, Color::Hex(number << 16));
  }

  static Node& Sorted(Node& node, std::string layer, std::int32_t order) {
    auto& canvas = node.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = std::move(layer);
    canvas.sortingOrder = order;
    return node;
  }

  // Of all triangles drawn.
  float Area() {
    Frames();
    float area = 0;
    const auto& v = host.LastDrawList().vertices;
    for (std::size_t i = 0; i < v.size(); i += 3) {
      // Half the determinant of two sides is the triangle's area; its sign depends on the winding,
      // hence the absolute value.
      const Affine sides{v[i + 1].position - v[i].position, v[i + 2].position - v[i].position};
      area += std::abs(sides.Determinant()) / 2;
    }
    return area;
  }

  static SpritePtr NewSprite() { return MakeSprite(std::make_shared<Texture>(Bitmap({40, 40}))); }
};

TEST_F(CanvasTest, TheLayerDecidesFirstThenTheWholeRangeOfOrdersAndNestedCanvasesSortGlobally) {
  using Limits = std::numeric_limits<std::int32_t>;
  SetSortingLayers({"Low", "High"});
  // Square 2 is a child of the window but is drawn before it, because its own canvas is on Low.
  // Square 3 has the highest order on Low and still lies under square 4, which has the lowest on
  // High. With these extremes, comparing orders by subtraction would overflow.
  Node& window = Sorted(Numbered(root, 4), "High", Limits::min());
  Numbered(window, 5);
  Sorted(Numbered(window, 2), "Low", Limits::min());
  Sorted(Numbered(root, 3), "Low", Limits::max());
  Numbered(root, 1);
  EXPECT_THAT(DrawingOrder(), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(CanvasTest, ANestedCanvasIsStillClippedAndWhatIsOutOfSightIsCulled) {
  Node& viewport = root.AddChild("viewport");
  viewport.sizeDelta = {200, 200};
  viewport.Add<RectClip>();
  // It spans 50 to 150 across and the viewport ends at 100, so it is cut but kept. Square 2 starts
  // at 250, outside the viewport, and square 3 is far off the screen.
  Sorted(Numbered(viewport, 1, {100, 0}), "Default", 9);
  Numbered(viewport, 2, {300, 0});
  Numbered(root, 3, {9999900, 0});
  EXPECT_THAT(DrawingOrder(), testing::ElementsAre(1));
  const Rect clip = host.LastDrawList().batches.at(0).clip.value();
  // The middle of the screen at 540 plus half the viewport's width, 100.
  EXPECT_NEAR(clip.max.x, 640, 0.01f);
}

TEST_F(CanvasTest, TexturesTakingTurnsShareBatchesUnlessThatWouldChangeThePicture) {
  const std::array sprites{NewSprite(), NewSprite()};
  // The squares are 200 apart and do not touch, so the two with the same texture can be drawn
  // together despite the one between them.
  for (int i = 0; i < 4; ++i) Numbered(root, i, {0, 200 * i}).Get<Image>()->sprite = sprites[i % 2];
  Frames();
  EXPECT_EQ(host.LastDrawList().batches.size(), 2);
  // This one covers square 1, which has the other texture. Joining the batch of 0 and 2 would put
  // it underneath, so it needs a third batch.
  Numbered(root, 4, {0, 200}).Get<Image>()->sprite = sprites[0];
  EXPECT_THAT(DrawingOrder(), testing::ElementsAre(0, 2, 1, 3, 4));
}

TEST_F(CanvasTest, FillsCoverTheirShareAndSlicesKeepTheirBorders) {
  Image& image = *Square(root).Get<Image>();
  for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Radial}) {
    for (const float amount : {0.f, 0.125f, 0.75f, 1.f}) {
      image.fill = fill;
      image.fillAmount = amount;
      EXPECT_NEAR(Area(), amount * 100 * 100, 1) << amount;
    }
  }

  auto framed = std::make_shared<Sprite>(*NewSprite());
  framed->border = {10, 10, 10, 10};
  image.sprite = framed;
  image.fill = Image::Fill::Whole;
  image.isSliced = true;
  EXPECT_NEAR(Area(), 100 * 100, 1);
  const DrawVertex innerCorner = host.LastDrawList().vertices.at(2);
  // The square reaches 50 units from its centre and the border takes 10, which leaves 40. In the
  // texture the same border is 10 of 40 texels, so u is 0.25 and v, counted from the other end,
  // 0.75.
  EXPECT_NEAR(Length(innerCorner.position - (CENTER - 40.f)), 0, 0.01f);
  EXPECT_EQ(innerCorner.uv, Vec2(0.25f, 0.75f));
}

TEST_F(CanvasTest, CoversCountOnlyWhatIsDrawnInTheScreenAndTheClips) {
  const auto covers = [this] {
    Frames();
    return Covers(host.LastDrawList(), CENTER * 2.f) * CENTER.x * CENTER.y * 4;
  };
  // Centred on the left edge of the screen, so exactly half of it is in sight.
  Node& turned = Square(root, {-CENTER.x, 0});
  turned.rotation = 45;
  EXPECT_NEAR(covers(), 100 * 100 / 2, 1);
  Square(root);
  Square(root);
  EXPECT_NEAR(covers(), 100 * 100 / 2 + 2 * 100 * 100, 1);

  Node& viewport = root.AddChild("viewport");
  viewport.sizeDelta = {50, 50};
  viewport.Add<RectClip>();
  // The viewport spans -25 to 25 and the square 0 to 100 on both axes, so only 25 x 25 units of it
  // are drawn.
  Square(viewport, {50, 50});
  // It is opaque, and hides its part of the two squares under it.
  EXPECT_NEAR(covers(), 100 * 100 / 2 + 2 * 100 * 100 + 25 * 25 - 2 * 25 * 25, 1);
}

// The backdrop is 300 units square and opaque; what lies over it, 100 units square, hides some of
// it.
TEST_F(CanvasTest, WhatAnOpaqueImageHidesIsNotCountedAndAnOpaqueBatchIsNotBlended) {
  auto framed = std::make_shared<Sprite>(*NewSprite());
  // The middle half is 50 units of a side of 100; less 1.25 at either end, 47.5 units surely hide
  // what is below.
  framed->opaque = Rect{{0.25f, 0.25f}, {0.75f, 0.75f}};
  struct Case {
    const char* what;
    SpritePtr sprite;
    Color color;
    float side;
    float hidden;  // Of the backdrop.
    bool isReducedOnDevice = false;
  };
  // 40 texels over 100 units: filtering reaches half a texel, 1.25 units, into the opaque half.
  // Over 10 units the third mipmap is read, whose texels reach too far.
  const Case cases[] = {
      {"plain colour", nullptr, WHITE, 100, 100 * 100},
      {"translucent", nullptr, {1, 1, 1, 0.5f}, 100, 0},
      {"opaque in its middle", framed, WHITE, 100, 47.5f * 47.5f},
      {"reduced", framed, WHITE, 10, 0},
      {"reduced by the device", framed, WHITE, 100, 0, true},
  };
  Node& backdrop = Square(root);
  backdrop.sizeDelta = {300, 300};
  const auto backdropTexture =
      std::make_shared<Texture>(Bitmap({4, 4}, {9, 9, 9, 255}), Sampling{.isOpaque = true});
  backdrop.Get<Image>()->sprite = MakeSprite(backdropTexture);
  Image& over = *Square(root).Get<Image>();
  for (const Case& c : cases) {
    over.sprite = c.sprite;
    over.color = c.color;
    over.GetNode().sizeDelta = {c.side, c.side};
    Frames();
    const DrawList& list = host.LastDrawList();
    // The device takes only the sprite's texture reduced.
    const DrawSurface surface{1, [&](const Texture& texture) {
                                return c.isReducedOnDevice && &texture != backdropTexture.get();
                              }};
    // For the plain colour this is 90000 + 10000 - 10000: the cover gains above what it loses
    // below.
    EXPECT_NEAR(Covers(list, CENTER * 2.f, surface) * CENTER.x * CENTER.y * 4,
                300 * 300 + c.side * c.side - c.hidden, 1)
        << c.what;
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].isOpaque) << c.what;
    // Blending can be left out only if the whole image is opaque, so the framed sprite does not
    // qualify even where its middle hides the backdrop.
    EXPECT_EQ(list.batches[1].isOpaque, c.sprite == nullptr && c.color.a == 1) << c.what;
  }
}

TEST_F(CanvasTest, ARowIsCentredAndPassesOverHiddenChildren) {
  Node& row = root.AddChild("row");
  row.Add<HorizontalLayoutGroup>().spacing = 20;
  const Node& first = Square(row);
  Square(row).Hide();
  const Node& last = Square(row);
  Frames();
  // Two squares and one gap make 220 units, from -110 to 110, which puts the centres at -60 and
  // 60. The hidden child adds neither width nor a gap.
  EXPECT_EQ(std::pair(first.position.x, last.position.x), std::pair(-60.f, 60.f));
}

}  // namespace
}  // namespace engine
