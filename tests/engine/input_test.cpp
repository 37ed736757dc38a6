/*
 * Plays touches, keys and wheel turns on a Stage and checks which node receives them and what the
 * controls make of them. Watch turns the streams of a PointerTrigger into words in notes, so that
 * a whole gesture can be compared as a list. Tests that look at several gestures empty the list
 * between them with std::exchange.
 */
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test, public Stage {
 protected:
  // A press that is cut short also arrives through ups, marked isCancelled, so it is noted as
  // "cancel" to tell it from a real release.
  void Watch(PointerTrigger& trigger) {
    trigger.downs.Subscribe([this](const Pointer&) { notes.push_back("down"); });
    trigger.ups.Subscribe(
        [this](Pointer up) { notes.push_back(up.isCancelled ? "cancel" : "up"); });
    trigger.clicks.Subscribe([this] { notes.push_back("click"); });
  }

  // Over a viewport of 1000, with three times as much content.
  ScrollView& AddScrollView() {
    Node& viewport = Square(root);
    viewport.sizeDelta = {1000, 1000};
    viewport.Add<RectClip>();
    auto& view = viewport.Add<ScrollView>();
    view.viewport = viewport;
    view.content = viewport.AddChild("content");
    view.content->sizeDelta = {1000, 3000};
    return view;
  }

  std::vector<std::string> notes;
};

TEST_F(InputTest, TheReleaseGoesToWhatWasPressedAfterItMovedAndAMaskRose) {
  Node& piece = Square(root);
  Watch(piece.Add<PointerTrigger>());
  Tap(CENTER);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("down", "up", "click"));

  Press(CENTER);
  piece.SetParent(root.AddChild("board"));
  // The new square is invisible but lies on top. The release still reaches the pressed piece,
  // though without a click, and the tap that follows goes to the square and leaves no note.
  Square(root, {}, CLEAR);
  Release();
  Tap(CENTER);
  EXPECT_THAT(notes, ElementsAre("down", "up"));
}

// So a shield on the highest layer covers every window, whenever either was made.
TEST_F(InputTest, ATouchGoesToWhatIsDrawnOnTopWhateverItsPlaceInTheTree) {
  using Limits = std::numeric_limits<std::int32_t>;
  SetSortingLayers({"Low", "High"});
  // The window has the higher order and is made later, so the shield can win by its layer alone.
  for (const auto& [layer, order, name] :
       {std::tuple{"High", Limits::min(), "shield"}, std::tuple{"Low", Limits::max(), "window"}}) {
    Node& node = Square(root);
    auto& canvas = node.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
    node.Add<PointerTrigger>().downs.Subscribe(
        [this, name](const Pointer&) { notes.push_back(name); });
  }
  Tap(CENTER);
  EXPECT_THAT(notes, ElementsAre("shield"));
}

TEST_F(InputTest, LosingFocusOrPausingCancelsThePress) {
  Watch(Square(root).Add<PointerTrigger>());
  for (const LifeEvent interruption : {LifeEvent::FocusLost, LifeEvent::Pause}) {
    // The second round also shows that a cancelled press does not block the next one. Release adds
    // nothing, since the press has already ended.
    Press(CENTER);
    Send(interruption);
    Release();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("down", "cancel"));
  }
}

class Follower : public Component {
 public:
  // Without this request OnUpdate would not run and seen would stay at zero.
  Follower() { WantUpdate(); }
  Vec2 seen{};

 private:
  void OnUpdate() override { seen = Input::Current().PointerPosition(); }
};

TEST_F(InputTest, AFlickWithinOneFrameIsFollowedToItsEndBeforeTheRelease) {
  Node& piece = Square(root);
  const auto& follower = piece.Add<Follower>();
  Vec2 seenAtRelease{};
  piece.Add<PointerTrigger>().ups.Subscribe([&](const Pointer&) { seenAtRelease = follower.seen; });
  // Both events wait in the host before any frame runs. The follower must have seen (10, 20) in an
  // update by the time ups is emitted.
  host.Send(PointerEvent{PointerEvent::Kind::Down, CENTER});
  host.Send(PointerEvent{PointerEvent::Kind::Up, {10, 20}});
  Frames(2);
  EXPECT_EQ(seenAtRelease, Vec2(10, 20));
}

TEST_F(InputTest, ABlockerSwallowsTouchesButNotTheBackKey) {
  Watch(Square(root).Add<PointerTrigger>());
  root.Add<InputBlocker>();
  Tap(CENTER);
  EXPECT_THAT(notes, IsEmpty());
  Back();
  // The release of a key holds for one frame, so it is read before the next one runs.
  EXPECT_TRUE(Input::Current().WasReleased(Key::Back));
  Frames();
  EXPECT_FALSE(Input::Current().WasReleased(Key::Back));
}

TEST_F(InputTest, AToggleEmitsOnSubscriptionAndOnEveryChangeAndTabsExcludeEachOther) {
  auto& first = Square(root).Add<Toggle>(true);
  auto& second = Square(root, {200, 0}).Add<Toggle>();
  std::vector<bool> values;
  // Subscribing gives true at once, the tap gives false and the first Set gives true. The second
  // Set changes nothing and emits nothing.
  first.isOn.Subscribe([&](bool on) { values.push_back(on); });
  Tap(CENTER);
  first.isOn.Set(true);
  first.isOn.Set(true);
  EXPECT_THAT(std::exchange(values, {}), ElementsAre(true, false, true));

  Toggle::Group({first, second});
  // In a group, a tap on the toggle that is on does not turn it off. The false comes from the tap
  // on the second one.
  Tap(CENTER);
  Tap(CENTER + Vec2{200, 0});
  EXPECT_THAT(values, ElementsAre(false));
}

TEST_F(InputTest, ADraggedScrollViewClicksNothingGlidesOnAndStopsAtItsEnd) {
  ScrollView& view = AddScrollView();
  // Position 0 is the lower end. The content reaches from -1500 to 1500 about its middle, so the
  // viewport now shows -1500 to -500 and the square at -1000 lies under CENTER.
  view.SetVerticalPosition(0);
  Watch(Square(*view.content, {0, -1000}).Add<PointerTrigger>());
  Press(CENTER);
  for (int step = 1; step <= 10; ++step) MoveTo(CENTER - Vec2{0, 20 * step});
  Release();
  EXPECT_THAT(notes, ElementsAre("down", "up"));
  // The content can travel 3000 - 1000 = 2000. The pointer moved 200, but 0.09 stands for 180, one
  // step of 20 less.
  EXPECT_NEAR(view.NormalizedPosition().y, 0.09f, 0.001f);
  Advance(3s);
  EXPECT_GT(view.NormalizedPosition().y, 0.15f);

  Send(WheelEvent{CENTER, 100});
  Advance(3s);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
  // Once the glide has ended the view must stop asking for frames, or the loop would not rest.
  EXPECT_EQ(loop.RestTime(), std::nullopt);
}

TEST_F(InputTest, WhatAScrollViewCutsOffTakesNoTouch) {
  Watch(Square(*AddScrollView().content, {0, 500}).Add<PointerTrigger>());
  // The viewport ends 500 above its middle, halfway through the square: 520 is cut off and 480 is
  // still visible.
  Tap(CENTER + Vec2{0, 520});
  EXPECT_THAT(notes, IsEmpty());
  Tap(CENTER + Vec2{0, 480});
  EXPECT_THAT(notes, ElementsAre("down", "up", "click"));
}

}  // namespace
}  // namespace engine
