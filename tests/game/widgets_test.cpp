/*
 * Tries the interface widgets one at a time, each on the smallest scene that shows its effect. The
 * mesh tests build or change a Mesh directly and measure its corners, colours and areas, with no
 * interface running. The others put nodes under the test interface's root, let frames or time pass
 * and then read positions, clip rectangles or hits, because many of these widgets act during a
 * frame and not when they are set up.
 */
#include <gmock/gmock.h>

#include "engine/canvas/painter.h"
#include "support/test_interface.h"
#include "templates/kit.h"
#include "ui/widgets/animated_progressbar.h"
#include "ui/widgets/clip_rect_to_target.h"
#include "ui/widgets/hyper_link.h"
#include "ui/widgets/mesh_effects.h"
#include "ui/widgets/round_image.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/scroll_view_navigation.h"
#include "ui/widgets/skeleton_player.h"
#include "ui/widgets/ui_depth_setting.h"

namespace kelvadra {
namespace {

class Widgets : public testing::Test, public TestInterface {};

// Adds up half the absolute determinant of two edges for each triangle. The winding does not
// matter, but an overlap counts twice, so a matching area speaks against both gaps and overlaps.
float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
    const auto corner = [&](int which) { return mesh.vertices[mesh.indices[at + which]].position; };
    area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
  }
  return area;
}

TEST(RoundImage, CoversItsRectangleLessTheCorners) {
  struct Case {
    float radius;
    int triangles;
    float area;
  };
  // The rectangle covers 20'000. With one triangle a corner of radius 20 loses half of its 20 by
  // 20 square, 200, and four of them leave 19'200. A triangle count of 0 acts as 1. A radius of
  // 500 is held to 50, half the shorter side, which leaves 10'000 and a full circle of that
  // radius; 20 triangles a corner miss its area by about 8, hence the tolerance of 10.
  for (const Case& shape : {Case{0, 5, 20'000},
                            {20, 1, 19'200},
                            {20, 0, 19'200},
                            {500, 20, 10'000 + std::numbers::pi_v<float> * 2500}}) {
    RoundImage image;
    image.Radius = shape.radius;
    image.TriangleNum = shape.triangles;
    Mesh mesh;
    image.BuildMesh(mesh, {Rect::Around({}, {200, 100}), 1, 1});
    EXPECT_NEAR(AreaOf(mesh), shape.area, 10);
    // Six triangles make up the body, and each of the four corners adds its own, with three
    // indices to a triangle.
    EXPECT_EQ(std::ssize(mesh.indices), 3 * (6 + 4 * std::max(1, shape.triangles)));
  }
}

// A sprite packed into a quarter of an atlas: a corner that reached past its own part of the
// texture would show a neighbour's picture.
TEST(RoundImage, ShowsEveryPartOfItsSpriteWhereItBelongs) {
  auto quarter = std::make_shared<Sprite>();
  quarter->uv = {{0.5f, 0.5f}, {1, 0}};
  RoundImage image;
  image.sprite = quarter;
  image.Radius = 20;
  Mesh mesh;
  const Rect rect = Rect::Around({}, {200, 100});
  image.BuildMesh(mesh, {rect, 1, 1});
  for (const Vertex& vertex : mesh.vertices) {
    // The vertex's place within the rectangle, from 0 to 1 on both axes, must be its place within
    // the sprite's part of the atlas. The part runs from 0.5 down to 0 vertically, so a flipped
    // axis would show as well.
    const Vec2 expected = quarter->uv.At((vertex.position - rect.min) / rect.Size());
    EXPECT_NEAR(vertex.uv.x, expected.x, 1e-5) << vertex.position.x << ", " << vertex.position.y;
    EXPECT_NEAR(vertex.uv.y, expected.y, 1e-5) << vertex.position.x << ", " << vertex.position.y;
  }
}

TEST(UIGradient, RunsFromTheSecondColourToTheFirst) {
  const Rect rect = Rect::Around({}, {200, 100});
  for (const float angle : {0.f, 90.f}) {
    UIGradient gradient;
    gradient.m_color2 = BLACK;
    gradient.m_angle = angle;
    Mesh mesh;
    mesh.AddRect(rect, {}, WHITE);
    gradient.ModifyMesh(mesh, rect);
    for (const Vertex& vertex : mesh.vertices) {
      // The four corners lie at 100 and 50 on either side of the centre, so the comparison gives 1
      // for white on the top or right edge and 0 for black on the opposite one.
      EXPECT_NEAR(vertex.color.r, (angle == 0 ? vertex.position.y : vertex.position.x) > 0, 1e-4);
    }
  }
}

TEST_F(Widgets, AHyperLinkOpensOnlyWebAddresses) {
  Label& label = AddNumber(root, "terms", BODY_TEXT, {}, 1000);
  label.GetNode().Add<HyperLink>();
  // The scheme has to stand at the very start, which rules out -https, and has to match whole,
  // which rules out httpx. Its case does not matter.
  for (const std::string link : {"https://example.org/a", "file:///etc/passwd", "-https://x",
                                 "httpx://x", "HTTP://example.org/b"}) {
    label.SetText("<link=\"" + link + "\">mmm</link>");
    TapOn(label);
    // This tap lands beside the three letters and must open nothing, so each accepted address is
    // in the list once.
    TapOn(label, {400, 0});
  }
  EXPECT_THAT(host.OpenedUrls(),
              testing::ElementsAre("https://example.org/a", "HTTP://example.org/b"));
}

TEST_F(Widgets, ClippingFollowsItsTargetWhileEnabled) {
  Node& target = AddNode(AddNode(root, "holder", {100, 0}), "target", {0, 50}, {20, 40});
  const Image& image = AddShade(root, WHITE);
  auto& clip = image.GetNode().Add<ClipRectToTarget>();
  clip.SetTarget(target);
  // The rectangle is set at once by SetTarget, before a frame has run, and joins the positions of
  // holder and target: (100, 0) and (0, 50). A later move is picked up in the next frame.
  EXPECT_EQ(image.clipRect, Rect::Around({100, 50}, {20, 40}));
  target.position.y = 80;
  Frames();
  EXPECT_EQ(image.clipRect, Rect::Around({100, 80}, {20, 40}));
  clip.SetEnabled(false);
  EXPECT_EQ(image.clipRect, std::nullopt);
}

TEST_F(Widgets, NavigationCentresAnItemAsFarAsTheListGoes) {
  Node& list = AddNode(root, "list", {}, {400, 600});
  auto& view = list.Add<ScrollView>();
  view.viewport = AddStretched(list, "Viewport");
  view.content = AddNode(view.viewport, "Content", {}, {400, 2000});
  auto& navigation = list.Add<ScrollViewNavigation>();
  // The content is 2000 high in a view of 600, so it can move 700 either way. An item at 500
  // reaches the centre. One at -900 would need 900, so it stops at -200. Its x of 30 stays, as the
  // list moves vertically.
  for (const auto& [y, ends] : {std::pair{500.f, 0.f}, {-900.f, -200.f}}) {
    Node& item = AddNode(view.content, "item", {30, y}, {100, 100});
    bool hasArrived = false;
    navigation.Navigate(item, [&] { hasArrived = true; });
    Advance(0.85s);
    EXPECT_TRUE(hasArrived);
    EXPECT_LT(Length(list.WorldToLocal(item.WorldPosition()) - Vec2{30, ends}), 0.1f);
  }
}

TEST_F(Widgets, PanelsMoveOnlyOnANotchedScreen) {
  using Type = PanelAdapterBase::PanelType;
  const auto moved = [this](Type type) {
    Node& panel = AddNode(root, "panel");
    panel.Add<PanelAdapterBase>().panelType = type;
    Frames();
    return panel.position.y;
  };
  // The title is measured before and after the two functions are replaced, with a new panel each
  // time, so the -70 comes from the notch and not from the panel type alone.
  EXPECT_EQ(moved(Type::TITLE), 0);
  PanelAdapterBase::isNotchScreen = [] { return true; };
  PanelAdapterBase::getBottomNaviHeight = [] { return 250.f; };
  EXPECT_EQ(moved(Type::TITLE), -70);
  EXPECT_EQ(moved(Type::MAIN), 0);
  EXPECT_EQ(moved(Type::BOTTOM), 2);
}

TEST_F(Widgets, ADepthSettingLiftsItsNodeOverLaterOnes) {
  Node& layer = AddSortedLayer(root, "Normal");
  const Image& first = AddShade(layer, WHITE);
  AddShade(layer, BLACK);
  auto& depth = first.GetNode().Add<UIDepthSetting>();
  depth.isUI = false;
  depth.order = 1;
  Frames();
  // The black image is the later sibling and covers the same middle of the screen, so it would
  // take this hit if the order of 1 did not lift the first.
  EXPECT_EQ(Painter::Current().HitTest({540, 960}), &first);
}

TEST_F(Widgets, AProgressBarScrollsAndKeepsItsTexturesProportions) {
  auto& image = AddNode(root, "bar").Add<RawImage>();
  image.uvRect = {{0, 0}, {4, 1}};
  auto& bar = image.GetNode().Add<AnimatedProgressbar>(image, 0.25f, 0.5f);
  Frames(2);
  // Half of the original width of 4 is shown, so the texture is cut and not squeezed. Two frames
  // have scrolled it by 0.25 each, to -0.5.
  EXPECT_EQ(image.uvRect, (Rect{{-0.5f, 0}, {1.5f, 1}}));
  // A fill of 7 is held to 1, which brings back the full width of 4. The offset is not compared,
  // as it goes on scrolling.
  bar.SetFillAmount(7);
  EXPECT_EQ(image.uvRect.Size().x, 4);
  EXPECT_EQ(image.GetNode().scale.x, 1);
}

TEST_F(Widgets, ASkeletonPlayerReportsOnlyItsCurrentAnimation) {
  Node& figure = AddNode(root, "figure");
  auto& player = figure.Add<SkeletonPlayer>();
  // There is no skeleton under the figure yet, so there is nothing to play and the result is null.
  EXPECT_EQ(player.Play("wave", {}), nullptr);

  auto& skeleton = AddNode(figure, "bones").Add<Skeleton>();
  // The keys run from 0 to 1 s, so both animations last one second.
  const Clip turn{{{figure, Clip::Channel::Rotation, {{0, 0}, {1, 90}}}}};
  skeleton.animations = {{"idle", {turn, {{0.1s, "blink"}}}}, {"wave", {turn, {{0.5s, "step"}}}}};
  std::string heard;
  const auto listen = [&](std::string_view what) { heard += std::string(what) + ";"; };
  player.Play("idle", {.callback = listen});
  player.PlayDelayed("wave", 0.5s, {.callback = listen});
  Advance(0.4s);
  EXPECT_TRUE(player.IsPlaying("idle"));
  Advance(1.3s);
  // Wave begins at 0.5 s, steps at 1.0 s and completes at 1.5 s, all within the 1.7 s that pass.
  // Idle was still playing after its blink was due at 0.1 s, yet blink is not heard.
  EXPECT_EQ(heard, "Start;step;Complete;");
}

}  // namespace
}  // namespace kelvadra
