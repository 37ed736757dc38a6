/*
 * Plays tweens, sequences, curves, particles and a skeleton against a clock that the tests move by
 * hand, and compares the nodes with values worked out from the elapsed time. A fixture test first
 * builds its motion and then sets time going, as motions proceed and complete only in frames. A
 * shared counter tells how often callbacks ran.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween_runner.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test, public Stage {
 protected:
  // Moves the clock by the whole length before the only frame, so a sequence gets it as one step
  // and must carry the rest from one of its steps into the next.
  void OneFrameOf(Seconds length) {
    host.AdvanceClock(length);
    loop.Frame();
  }

  Node& node = Square(root);
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
  MoveXTo(node, 0.3f, 1s).Delay(1s).Ease(Ease::Linear).OnComplete(count);
  Advance(0.5s);
  // Moved during the delay, so the start is 1000.3, and half of the linear second later x is
  // (1000.3 + 0.3) / 2 = 500.3.
  node.position.x = 1000.3f;
  Advance(1s);
  EXPECT_NEAR(node.position.x, 500.3f, 0.01f);
  Advance(0.5s);
  // Compared exactly: a sum that starts near 1000 loses the last digits of 0.3f, so the target
  // itself has to be written at the end.
  EXPECT_EQ(node.position.x, 0.3f);
  EXPECT_EQ(completions, 1);
}

// Eases that overshoot or bounce, and a curve that ends a hair off one, must still land exactly.
TEST_F(TweenTest, LandsExactlyWhateverItsEase) {
  std::vector<Node*> nodes;
  const auto start = [&] {
    Node& moved = Square(root);
    moved.position.x = 1000.3f;
    nodes.push_back(&moved);
    return MoveXTo(moved, 0.3f, 0.5s);
  };
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    start().Ease(static_cast<Ease>(ease));
  }
  // This curve stops at 0.9999 of a way of 1000, which by itself would leave x at 0.4.
  start().Ease(Curve{{0, 0}, {0.7f, 1.1f}, {1, 0.9999f}});
  Sequence().Append(start()).Append(start().Ease(Ease::OutBack)).Loops(2);
  Advance(2s);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->position.x, 0.3f) << i;
}

// A step of a sequence is only a promise of a tween until the sequence reaches it.
TEST_F(TweenTest, AStepOfASequenceReadsItsStartWhenItIsReached) {
  Sequence()
      .Append(MoveXTo(node, 100, 1s).Ease(Ease::Linear))
      .Append(MoveXTo(node, 200, 1s).Delay(0.5s).Ease(Ease::Linear));
  Advance(1.25s);
  node.position.x = 120;
  // The second step's delay ends at 1.5s, so at 2s it is halfway from 120 to 200. A start read
  // before the delay would give 150.
  Advance(0.75s);
  EXPECT_NEAR(node.position.x, 160, 0.01f);
}

TEST_F(TweenTest, OneThatChangesNothingTakesItsTimeAndEmptyOnesComplete) {
  ScaleTo(node, 1, 1s).OnComplete(count);
  ScaleTo(node, 1, 0s).OnComplete(count);
  Sequence().OnComplete(count);
  EXPECT_EQ(completions, 0);
  Advance(0.9s);
  EXPECT_EQ(completions, 2);
  Advance(0.1s);
  EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, LeftOverTimeCarriesPastTheLongestOfJoinedStepsAndIntoTheNextPass) {
  Sequence(node)
      .Append(ScaleTo(node, 2, 0.1s))
      .Join(RotateTo(node, 90, 0.3s))
      .Call(count)
      .Wait(0.2s)
      .Append(MoveXTo(node, 100, 1s).Ease(Ease::Linear))
      .Loops(2);
  // A pass lasts 0.3 + 0.2 + 1 = 1.5s, as the longer joined step counts. At 0.75s the move has had
  // 0.25s, hence 25. At 2.5s the second pass is 1s in and its move halfway; 50 also shows that the
  // pass began again from x = 0.
  OneFrameOf(0.75s);
  EXPECT_NEAR(node.position.x, 25, 0.01f);
  OneFrameOf(1.75s);
  EXPECT_NEAR(node.position.x, 50, 0.01f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AKilledOneStopsWhereItIsAndDoesNotComplete) {
  FadeTo(node.Get<Image>(), 0, 1s).Ease(Ease::Linear).OnComplete(count);
  const Sequence steps;
  // The sequence kills itself from inside its own callback, after which neither the next call nor
  // the completion may run.
  steps.Wait(0.1s).Call([&] { steps.Kill(); }).Call(count).OnComplete(count);
  Advance(0.5s);
  KillTweens(node);
  Advance(1s);
  EXPECT_NEAR(node.Get<Image>()->color.a, 0.5f, 0.001f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TweenRunner::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, WaitsWhileTheApplicationIsPausedUnlessItRunsInRealTime) {
  Node& pressed = Square(root);
  MoveXTo(node, 100, 1s).Ease(Ease::Linear);
  MoveXTo(pressed, 100, 1s).Ease(Ease::Linear).InRealTime();
  Advance(0.5s);
  Pause();
  const float pausedAt = node.position.x;
  Advance(10s);
  EXPECT_EQ(node.position.x, pausedAt);
  EXPECT_EQ(pressed.position.x, 100);
  Resume();
  Advance(0.25s);
  EXPECT_NEAR(node.position.x, pausedAt + 25, 2);
}

TEST_F(TweenTest, CapacityIsNoLimitAndASpeedSetsTheDuration) {
  TweenRunner::Current().SetCapacity(2, 1);
  for (int i = 0; i < 50; ++i)
    ResizeTo(Square(root), {900, 100}, 9s).AtSpeed(1600).OnComplete(count);
  // The speed overrides the nine seconds: all complete between 0.48s and 0.51s, which at 1600 a
  // second means a change of about 800.
  Advance(0.48s);
  EXPECT_EQ(completions, 0);
  Advance(0.03s);
  EXPECT_EQ(completions, 50);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  node.position = {0, 100};
  Shake(node, {40, 20}, 0.25s, 60);
  float furthest = 0;
  for (int frame = 0; frame < 16; ++frame) {
    Frames();
    // Dividing by the strength of each axis turns the limit into a length of 1. The lower bound
    // below proves that the node moved at all.
    furthest = std::max(furthest, Length((node.position - Vec2{0, 100}) / Vec2{40, 20}));
  }
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
  EXPECT_EQ(node.position, Vec2(0, 100));
}

TEST(Ease, EachRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Evaluate(static_cast<Ease>(ease), step / 1000.f);
      ASSERT_NEAR(value, last, 0.05f) << "ease " << ease << " at " << step;
      last = value;
    }
    EXPECT_NEAR(last, 1, 1e-5f) << "ease " << ease;
  }
}

TEST(Curve, PassesThroughItsKeysAndNeverSwingsPastThem) {
  const Curve pop{{0, 0}, {0.2f, 1.2f}, {0.9f, 1.2f}, {1, 1}};
  EXPECT_FLOAT_EQ(pop.Evaluate(0.2f), 1.2f);
  EXPECT_EQ(pop.Evaluate(7), 1);
  // A smooth curve could bulge between the two equal keys at 0.2 and 0.9, but it has to stay at
  // 1.2.
  for (int step = 0; step <= 100; ++step) EXPECT_LE(pop.Evaluate(step / 100.f), 1.2001f);
}

TEST_F(TweenTest, ParticlesPlayWithTheLayersBelowAndLetTheLoopRestWhenTheyHaveDied) {
  auto& lead = root.AddChild("effect").Add<ParticleSystem>();
  const SpritePtr dot = MakeSprite(std::make_shared<Texture>(Bitmap({4, 4})));
  lead.GetNode().AddChild("layer").Add<ParticleSystem>(
      Emitter{.sprites = {dot}, .places = {3, 1}, .count = 2, .lifetime = 0.5f});
  // Hidden so that the vertices counted below are those of the particles alone.
  node.Hide();
  lead.Play();
  Advance(0.4s);
  EXPECT_EQ(host.LastDrawList().vertices.size(), 6 * 6);
  Advance(0.2s);
  EXPECT_FALSE(lead.IsPlaying());
  EXPECT_EQ(loop.RestTime(), std::nullopt);
}

TEST_F(TweenTest, ASkeletonReportsStartsEventsAndPassesThenMovesOnToItsQueue) {
  auto& skeleton = root.Add<Skeleton>();
  skeleton.animations["wave"] = {{{{node, Clip::Channel::Rotation, {{0, 0}, {1, 90}}}}},
                                 {{0.5s, "half"}}};
  skeleton.animations["bow"] = {{{{node, Clip::Channel::Y, {{0, 0}, {1, -10}}}}}};
  std::vector<std::string> notes;
  skeleton.starts.Subscribe([&](auto& entry) { notes.push_back("start " + entry.animation); });
  skeleton.completions.Subscribe([&](auto& entry) { notes.push_back("end " + entry.animation); });
  skeleton.events.Subscribe([&](auto&, const std::string& event) { notes.push_back(event); });

  skeleton.SetAnimation(0, "wave", true);
  skeleton.AddAnimation(0, "bow", false, 1.75s);
  Advance(5s);
  // The wave passes its event at 0.5s and 1.5s and its end at 1s. The bow takes over at 1.75s,
  // before the second pass is through, so "end wave" comes once.
  EXPECT_THAT(notes, ElementsAre("start wave", "half", "end wave", "half", "start bow", "end bow"));
  EXPECT_EQ(node.position.y, -10);
  skeleton.SetToSetupPose();
  EXPECT_EQ(node.position.y + node.rotation, 0);
}

}  // namespace
}  // namespace engine
