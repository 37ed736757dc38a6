/*
 * Checks how long nodes, components and what they own live, and where nodes are placed. Each test
 * builds a small tree on a Stage and steps it with Frames, which runs what waits for the next
 * frame and then frees what was destroyed. Hiding or destroying therefore shows its full effect
 * only after a step. The lifetime tests record calls or counts, and the placement tests compare
 * positions worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/reactive/routine.h"
#include "engine/scene/object_template.h"
#include "engine/tween/motions.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The distance must be under 0.01, which absorbs the rounding of floats.
MATCHER_P(IsNear, expected, "") { return Length(arg - expected) < 0.01f; }

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& calls) : mCalls(calls) { WantUpdate(); }
  ~Witness() override { mCalls.push_back("freed"); }

  std::string field;

 private:
  // Logs the field along with the call, so "create set" proves that the template had set it before
  // OnCreate ran.
  void OnCreate() override { mCalls.push_back("create " + field); }
  void OnEnable() override { mCalls.push_back("enable"); }
  void OnStart() override { mCalls.push_back("start"); }
  void OnUpdate() override { mCalls.push_back("update"); }
  void OnDisable() override { mCalls.push_back("disable"); }
  void OnDestroy() override { mCalls.push_back("destroy"); }

  std::vector<std::string>& mCalls;
};

TEST(Scene, AComponentOfATemplateIsCreatedWithItsFieldsSetAndRunsOnlyWhileShown) {
  // Declared before the stage, because a Witness still writes here when it is freed.
  std::vector<std::string> calls;
  Stage stage;
  const ObjectTemplate recipe(
      "thing", [&](Node& root) { root.AddChild("part").Add<Witness>(calls).field = "set"; });
  Node& thing = recipe.Instantiate();
  stage.Frames();
  thing.Hide();
  stage.Frames();
  thing.Show();
  stage.Frames();
  thing.Destroy();
  stage.Frames();
  // The second "enable" has no "start" after it, since a component starts only once. The frame
  // spent hidden adds no "update".
  EXPECT_THAT(calls, ElementsAre("create set", "enable", "start", "update", "disable", "enable",
                                 "update", "disable", "destroy", "freed"));
}

TEST(Scene, ADestroyedObjectReadsAsNullAtOnceButLastsToTheEndOfTheFrame) {
  Stage stage;
  const Handle<Node> dialog = stage.root.AddChild("dialog");
  const Handle<Image> picture = dialog->AddChild("picture").Add<Image>();
  std::string seenAfterwards;
  Timer::NextFrame().Subscribe(picture, [&] {
    dialog->Destroy();
    EXPECT_FALSE(dialog || picture);
    // The handle already tests as null, yet `->` still reaches the object until the frame ends.
    // After that it stops the program, as the death test below shows.
    seenAfterwards = picture->GetNode().name;
  });
  stage.Frames();
  EXPECT_EQ(seenAfterwards, "picture");
  EXPECT_THAT(stage.root.Children(), IsEmpty());
  EXPECT_DEATH(dialog->Show(), "null handle");
}

// Never returns by itself, so it ends only with its owner. The pointer must stay valid until then.
Routine CountFrames(int* count) {
  while (true) {
    co_await Timer::NextFrame();
    ++*count;
  }
}

TEST(Scene, TweensRoutinesAndSubscriptionsOutlastHidingButEndWithTheirOwner) {
  Stage stage;
  Node& owner = stage.root.AddChild("owner");
  Subject<> subject;
  std::array<int, 4> counts{};
  const int subscriptions = Subscription::ActiveCount();
  subject.Subscribe(owner, [&] { ++counts[0]; });
  Timer::EveryFrame().Subscribe(owner, [&] { ++counts[1]; });
  StartRoutine(owner, CountFrames(&counts[2]));
  Sequence(owner).Wait(Stage::FRAME).Call([&] { ++counts[3]; }).Loops(FOR_EVER);

  for (const auto end : {&Node::Hide, &Node::Destroy}) {
    (owner.*end)();
    subject.Emit();
    stage.Frames();
    // The first round, hidden, raises each count to 1. The second, destroyed, must leave them
    // there.
    EXPECT_THAT(counts, testing::Each(1));
  }
  EXPECT_EQ(Subscription::ActiveCount(), subscriptions);
}

TEST(Scene, AnchorsPivotAndOffsetsPlaceARectangleWithYUp) {
  Stage stage;
  Node& bar = stage.root.AddChild("bar");
  bar.pivot = {0, 1};
  // The margins imply a parent of 40 + 1000 + 40 = 1080 by 100 + 200 + 1620 = 1920. The pivot is
  // the top left corner, so it lies at -540 + 40 = -500 and 960 - 100 = 860. A world unit is 100
  // of these.
  bar.Stretch({.left = 40, .top = 100, .right = 40, .bottom = 1620});
  EXPECT_THAT(bar.Size(), IsNear(Vec2(1000, 200)));
  EXPECT_THAT(bar.LocalPosition(), IsNear(Vec2(-500, 860)));
  EXPECT_THAT(bar.WorldPosition(), IsNear(Vec2(-5, 8.6f)));
  EXPECT_THAT(bar.OffsetMax(), IsNear(Vec2(-40, -100)));
}

TEST(Scene, ReparentingKeepsTheWorldPositionAndRotation) {
  Stage stage;
  Node& turned = stage.root.AddChild("turned");
  turned.position = {100, 0};
  turned.rotation = 90;
  turned.SetScale(2);
  Node& piece = Stage::Square(stage.root, {100, 300});
  piece.SetParent(turned);
  EXPECT_THAT(piece.WorldPosition(), IsNear(Vec2(1, 3)));
  // From the parent the piece lies at (0, 300). Turning that back by 90 degrees gives (300, 0),
  // and halving it for the scale of 2 gives (150, 0).
  EXPECT_THAT(piece.position, IsNear(Vec2(150, 0)));
  EXPECT_EQ(piece.rotation, -90);
}

}  // namespace
}  // namespace engine
