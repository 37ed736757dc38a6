/*
 * Tests the debug interface in three steps: the labels and buttons that a component declares in
 * OnGui, the table that turns a line into a call with typed arguments, and the console that feeds
 * typed lines to such a table. The first and last run a whole engine with simulated touches and
 * keys; the table is tested alone.
 */
#include "engine/console/console.h"

#include <gmock/gmock.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/namespaces.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CornerButton : public GuiComponent {
 public:
  // Turns off the button but not the label, as a button exists only while OnGui declares it.
  bool isDeclared = true;
  int presses = 0;

 protected:
  void OnGui() override {
    GuiLabel({0, 100, 200, 70}, "H", {.fontSize = 60, .textColor = Color::Hex(0x00FF00)});
    if (isDeclared && GuiButton({0, 0, 200, 70})) ++presses;
  }
};

TEST(Gui, LiesAboveEveryLayerAndOnlyItsButtonsTakeTouches) {
  TestEngine engine({.screenSize = {270, 480}});
  SetSortingLayers({"Back", "Front"});
  Node& shield = Scene::Current().CreateNode("shield");
  shield.Add<Canvas>().sortingLayer = "Front";
  // The highest order on the front layer: if anything on a canvas could cover the gui, this would.
  shield.Get<Canvas>()->sortingOrder = INT32_MAX;
  shield.Add<CanvasScaler>().camera = shield.Add<Camera>();
  shield.Add<Image>();
  int shieldClicks = 0;
  shield.Add<PointerTrigger>().clicks.Subscribe([&] { ++shieldClicks; });
  auto& gui = Scene::Current().CreateNode("gui").Add<CornerButton>();
  gui.font = Assets().Get<Font>(Res::FONT_EN);
  engine.Frames();

  // The stem of the H, measured from the top.
  EXPECT_EQ(engine.host.Screenshot().At(8, 135), (Pixel{0, 255, 0, 255}));
  const auto tap = [&](Vec2 point) {
    engine.Tap(point);
    engine.Frames(2);
    return std::pair(gui.presses, shieldClicks);
  };
  // Touches count from the bottom and the gui from the top. On a screen 480 high, 420 is 60 from
  // the top, inside the button; 350 is 130 from the top, on the label, which lets the touch
  // through to the shield.
  EXPECT_EQ(tap({190, 420}), std::pair(1, 0));
  EXPECT_EQ(tap({190, 350}), std::pair(1, 1));
  gui.isDeclared = false;
  engine.Frames();
  EXPECT_EQ(tap({190, 420}), std::pair(1, 2));
  gui.isDeclared = true;
  // The button is back before the component is hidden, so the next tap shows that hiding alone
  // removes it.
  engine.Frames();
  gui.Hide();
  EXPECT_EQ(tap({190, 420}), std::pair(1, 3));
}

TEST(CommandTable, RunsACommandOnlyWithGoodArguments) {
  CommandTable commands;
  std::vector<std::pair<int, std::string>> calls;
  commands.Register("Set",
                    [&](int number, const std::string& word) { calls.emplace_back(number, word); });
  const std::pair<std::string_view, std::string> faults[] = {
      {"Sit 1 a", "Unknown command \"Sit\""},
      {"Set 1", "Wrong number"},
      {"Set 1 a b", "Wrong number"},
      {"Set 1x a", "\"1x\" is not a whole number"},
      {"Set 99999999999 a", "not a whole number"},
  };
  for (const auto& [line, message] : faults) {
    // Each fault gives two lines, the reason and the usage, even when the command itself is
    // unknown.
    EXPECT_THAT(commands.Run(line),
                ElementsAre(HasSubstr(message), HasSubstr("Set <number> <word>")));
  }
  EXPECT_TRUE(commands.Run("  Set  -12 ja ").empty());
  EXPECT_TRUE(commands.Run(" ").empty());
  // One call in all, so none of the faulty lines reached the command.
  EXPECT_THAT(calls, ElementsAre(std::pair(-12, "ja")));
}

TEST(Console, TakesTypingOnlyWhileItsBarIsOn) {
  TestEngine engine;
  auto& console = Scene::Current().CreateNode("console").Add<Console>();
  int total = 0;
  console.commands.Register("Add", [&](int number) { total += number; });
  engine.Type("Add 100");
  engine.Hit(Key::Enter);
  EXPECT_EQ(total, 0);

  console.InputBar().Show();
  // The last letter takes two bytes in UTF-8, and one Backspace has to remove both to leave "Add
  // 5".
  engine.Type("Add 5é");
  engine.Hit(Key::Backspace);
  engine.Hit(Key::Enter);
  EXPECT_EQ(total, 5);
  EXPECT_FALSE(console.IsHistoryShown());
  // The second Up stays on the only entry, and Enter runs it again for a total of 10. The later
  // Down leaves the entry for an empty line, so the last Enter adds nothing.
  for (const Key key : {Key::Up, Key::Up, Key::Enter, Key::Up, Key::Down, Key::Enter})
    engine.Hit(key);
  EXPECT_EQ(total, 10);
  EXPECT_THAT(console.History(), ElementsAre("> Add 5", "> Add 5"));

  console.Submit("Add five");
  // A failed command opens the history by itself, which a successful one did not.
  EXPECT_TRUE(console.IsHistoryShown());
  EXPECT_THAT(console.History(), Contains(HasSubstr("not a whole number")));
}

}  // namespace
}  // namespace kelvadra
