/*
 * Runs the engine's loop in a real window on a virtual display, and checks how it answers the
 * mouse, the keys, window events and a lost graphics context. In most tests the loop has the
 * test's own thread while a second thread acts as the user, looks at the display and ends the loop
 * with a signal. The minimising test steps the loop frame by frame instead, and the last two ask
 * only for facts about the system, such as the time zone and the language.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/reactive/timer.h"
#include "engine/scene/scene.h"
#include "pixels.h"
#include "support/virtual_display.h"

namespace platform {
namespace {

using namespace engine;

constexpr Pixel BAR{0, 0, 0, 255};

// A red square on a blue screen, which follows the pointer that has pressed it.
class Square : public PointerTrigger {
 public:
  static void Build(Node& root) {
    auto& camera = Scene::Current().CreateNode("camera").Add<Camera>();
    camera.background = Color::Hex(0x0000FF);
    root.Add<Canvas>();
    root.Add<CanvasScaler>().camera = camera;
    Node& node = root.AddChild("square");
    node.sizeDelta = {200, 200};
    node.Add<Image>().color = Color::Hex(0xFF0000);
    node.Add<Square>().mCamera = camera;
  }

 private:
  void OnStart() override {
    WantUpdate();
    downs.Subscribe([this](Pointer) { mIsHeld = true; });
    ups.Subscribe([this](Pointer) { mIsHeld = false; });
  }

  void OnUpdate() override {
    if (!mIsHeld) return;
    const Vec2 pointer = Input::Current().PointerPosition();
    // The position is set relative to the parent, so the pointer is converted into the parent's
    // space. The square's centre goes to the pointer, wherever the press took hold.
    GetNode().SetLocalPosition(mCamera->ScreenToLocal(pointer, GetNode().Parent()));
  }

  Handle<Camera> mCamera;
  bool mIsHeld = false;
};

// The window fills the display, and so shows the screen between two bars of 60 pixels.
class DesktopHostTest : public testing::Test {
 protected:
  DesktopHostTest() {
    display.Do("windowsize " + window + " 480 640 windowmove " + window + " 0 0");
    Scene::Current().Build("canvas", Square::Build);
  }

  // The loop runs on this thread, as it does in the program, until the user has finished.
  void Play(const Action& user) {
    // The thread is joined when Play returns, so what `user` captures by reference outlives it,
    // and what it wrote can be read afterwards without a lock. An ASSERT that fails in `user`
    // leaves only that function, so the signal is still sent and the loop still ends.
    const std::jthread thread([&] {
      user();
      kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(loop.Run(), 0);
  }

  // The order of these members matters: the display must be there before the host opens its window
  // on it, and the window can be found only once the host has made it.
  VirtualDisplay display{{480, 640}};
  TempFolder folder;
  DesktopHost host{{.dataFolder = folder.Path(), .screenSize = Vec2i{1080, 1920}}};
  Engine loop{host};
  std::string window = display.FindWindow();
};

TEST_F(DesktopHostTest, ARealDragMovesWhatTheResizedWindowShows) {
  Play([this] {
    // This is the last pixel of the picture before the right bar, in the bottom row. Once it is
    // blue, the resized window has been drawn to its full extent and input can begin.
    ASSERT_TRUE(display.ComesToShow({419, 639}, BLUE));
    display.Press({240, 320});
    display.MoveTo({120, 100});
    EXPECT_TRUE(display.ComesToShow({120, 100}, RED));
    display.Release();
    // The square has been let go, so it must stay behind; the point moved to is expected to be
    // blue below.
    display.MoveTo({300, 500});
  });
  const Bitmap picture = display.Screenshot();
  // The square's 200 units come to about 67 pixels, so around (120, 100) it spans roughly 87 to
  // 153 across and 67 to 133 down. The first four points lie just inside and just outside those
  // edges, the next two where the square started and where the pointer went after the release.
  const std::pair<Vec2i, Pixel> cases[] = {
      {{89, 69}, RED},    {{151, 131}, RED},  {{85, 100}, BLUE}, {{120, 135}, BLUE},
      {{240, 320}, BLUE}, {{300, 500}, BLUE}, {{59, 320}, BAR},  {{420, 320}, BAR},
  };
  for (const auto& [at, color] : cases) {
    EXPECT_EQ(picture.At(at.x, at.y), color) << at.x << ", " << at.y;
  }
  // The height decides the scale: 640 / 1920 is a third, which makes the picture 360 pixels wide
  // and leaves 60 on either side.
  EXPECT_FLOAT_EQ(host.PixelScale(), 1 / 3.0f);
}

TEST_F(DesktopHostTest, KeysAndTextArrive) {
  std::string typed;
  // Atomic because the user's thread polls it while the loop's thread sets it. Escape is typed
  // last, so once it has arrived the letters before it have too, and `typed` is read only after
  // Play has joined the thread.
  std::atomic<bool> hasGoneBack = false;
  Input::Current().typedText.Subscribe([&](const std::string& text) { typed += text; });
  Input::Current().keys.Subscribe([&](KeyEvent event) { hasGoneBack = event.key == Key::Back; });
  Play([&] {
    display.Do("windowfocus --sync " + window + " key h i Escape");
    EXPECT_TRUE(Eventually([&] { return hasGoneBack.load(); }));
  });
  EXPECT_EQ(typed, "hi");
}

// SDL also reports a finger as the left button, so a second device must not start a second press.
TEST_F(DesktopHostTest, OnlyTheLeftButtonPressesAndOnlyOnceAtATime) {
  std::vector<std::string> notes;
  auto& square = *Scene::Current().Find("square")->Get<PointerTrigger>();
  square.downs.Subscribe([&](Pointer) { notes.push_back("down"); });
  square.ups.Subscribe([&](Pointer up) { notes.push_back(up.isCancelled ? "cancel" : "up"); });
  square.clicks.Subscribe([&] { notes.push_back("click"); });
  std::atomic<bool> hasGoneBack = false;
  Input::Current().keys.Subscribe([&](KeyEvent) { hasGoneBack = true; });
  Play([&] {
    ASSERT_TRUE(display.ComesToShow({419, 639}, BLUE));
    const auto push = [](Uint32 type, Uint8 button, Vec2i at) {
      const bool isDown = type == SDL_MOUSEBUTTONDOWN;
      SDL_Event event{.button = {.type = type,
                                 .button = button,
                                 .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                                 .x = at.x,
                                 .y = at.y}};
      SDL_PushEvent(&event);
    };
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {240, 320});
    push(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {240, 320});
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {240, 320});
    // A second press while the first is held, and away from the square. It must neither add a note
    // nor disturb the first press, whose release over the square still makes a click.
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {100, 100});
    push(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {240, 320});
    // Events arrive in order, so the key comes after all of them.
    SDL_Event key{
        .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&key);
    EXPECT_TRUE(Eventually([&] { return hasGoneBack.load(); }));
  });
  EXPECT_THAT(notes, testing::ElementsAre("down", "up", "click"));
}

TEST_F(DesktopHostTest, ARestingLoopIgnoresAHoveringMouseButWakesForAnotherThread) {
  const auto frameCount = [] {
    // Minus one means that no answer has come yet. The wait keeps `count` alive until the posted
    // action has written to it.
    std::atomic<std::int64_t> count = -1;
    PostToMainThread([&] { count = App().FrameCount(); });
    EXPECT_TRUE(Eventually([&] { return count >= 0; }));
    return count.load();
  };
  Play([&] {
    ASSERT_TRUE(display.ComesToShow({419, 639}, BLUE));
    const std::int64_t before = frameCount();
    for (int step = 0; step < 30; ++step)
      display.Do(fmt::format("mousemove 99 {} sleep 0.02", step));
    // A loop that drew a frame for each of the 30 moves would go well past this limit. The limit
    // is not zero, because asking for the count wakes the loop as well.
    EXPECT_LT(frameCount() - before, 10);
  });
}

// SDL reports a lost context as a reset of its device, which no desktop driver gives, so the report
// is put in by hand. The square that moves afterwards is drawn on the new context.
TEST_F(DesktopHostTest, AResetDeviceGetsANewContextThatDrawsAsTheOldOne) {
  // A current context belongs to a thread, so both readings are taken on this one, which also runs
  // the loop.
  const SDL_GLContext old = SDL_GL_GetCurrentContext();
  Play([this] {
    ASSERT_TRUE(display.ComesToShow({419, 639}, BLUE));
    SDL_Event event{.type = SDL_RENDER_DEVICE_RESET};
    SDL_PushEvent(&event);
    display.Press({240, 320});
    display.MoveTo({120, 100});
    EXPECT_TRUE(display.ComesToShow({120, 100}, RED));
    // Blue where the square used to be shows that the new context draws the whole picture, not
    // just the square in its new place.
    EXPECT_TRUE(display.ComesToShow({240, 320}, BLUE));
    display.Release();
  });
  EXPECT_NE(SDL_GL_GetCurrentContext(), old);
}

// Only a window manager can minimise a window, so its reports are put in by hand.
TEST_F(DesktopHostTest, MinimisingPausesUntilTheWindowIsBack) {
  // A window can come back from being minimised either restored or maximised, and both must end
  // the pause. Each round minimises first, so the pause is expected after the first change and
  // gone after the second.
  for (const SDL_WindowEventID back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
    for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_MINIMIZED, back}) {
      SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
      SDL_PushEvent(&event);
      loop.Frame();
      loop.Frame();
      EXPECT_EQ(App().IsPaused(), change != back);
    }
  }
}

TEST_F(DesktopHostTest, KnowsTheTimeZoneWithItsSummerTime) {
  // In this notation the offset counts westwards, so CET-1 is one hour ahead of UTC. Summer time
  // runs from the last Sunday in March to the last in October, which puts January at 1h and July
  // at 2h.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
  const auto first = [](int month) {
    return std::chrono::sys_days(std::chrono::year(2025) / month / 1);
  };
  EXPECT_EQ(host.UtcOffset(first(1)), 1h);
  EXPECT_EQ(host.UtcOffset(first(7)), 2h);
}

TEST(DesktopFacts, FollowTheLocaleAndKeepTheDeviceIdWithTheSaves) {
  const TempFolder folder, other;
  const DesktopSettings settings{.seed = 7};
  const DataFolder data(folder.Path());
  // This variable can name a language as well, so it is cleared lest it answer in place of LANG.
  unsetenv("LANGUAGE");
  for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", "ja"}, {"C.UTF-8", "en"}}) {
    setenv("LANG", locale, true);
    EXPECT_EQ(FindDesktopFacts(data, settings).language, language);
  }
  const DeviceFacts facts = FindDesktopFacts(data, settings);
  EXPECT_EQ(facts.seed, 7u);
  EXPECT_EQ(facts.deviceId, FindDesktopFacts(data, settings).deviceId);
  // The seed is the same for both folders, so the id cannot come from the seed alone.
  EXPECT_NE(facts.deviceId, FindDesktopFacts(DataFolder(other.Path()), settings).deviceId);
}

}  // namespace
}  // namespace platform
