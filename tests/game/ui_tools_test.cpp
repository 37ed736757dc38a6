/*
 * Checks the table that maps window names to asset paths, the sprite lookups of UIHelper and the
 * numbers that roll on labels. The lookups go through shared instances, so their tests first set
 * up a TestInterface. The roll tests share one label: they start a roll, move the clock with
 * Advance and compare the text shown at that moment.
 */
#include <gmock/gmock.h>

#include "foundation/log_manager.h"
#include "support/captured_log.h"
#include "support/test_interface.h"
#include "templates/kit.h"
#include "ui/number_roll_animation.h"
#include "ui/ui_animation_helper.h"
#include "ui/ui_asset_path_config.h"
#include "ui/ui_helper.h"

namespace kelvadra {
namespace {

TEST(WindowTable, UpdatesARowByNameThenByPath) {
  UIAssetPathConfig table;
  // The second A replaces the path of the first. C has no row yet, but its path b has, so it takes
  // over B's row and B is no longer found. Rows with an empty name or path are not added.
  for (const UIPathPair& pair : std::vector<UIPathPair>{
           {"A", "a"}, {"B", "b"}, {"A", "new"}, {"C", "b"}, {"D", ""}, {"", "e"}}) {
    table.AddUIPath(pair);
  }
  EXPECT_EQ(table.pathList, (std::vector<UIPathPair>{{"A", "new"}, {"C", "b"}}));
  EXPECT_EQ(table.GetUIPathByClassName("C"), "b");
  EXPECT_EQ(table.GetUIPathByClassName("B"), "");
}

TEST(WindowTable, SkipsARowWithoutAPath) {
  // The row is pushed straight into pathList, since AddUIPath would not take one without a path.
  const TestInterface app({}, [] {
    ScriptableObjectManager::Instance().GetUIPathConfig()->pathList.push_back({"Pathless", ""});
  });
  EXPECT_EQ(UIHelper::GetAssetPathByUIName("Pathless"), std::nullopt);
  EXPECT_NE(UIHelper::GetAssetPathByUIName(WindowName::AD_LOADING_VIEW), std::nullopt);
}

TEST(SpriteCaches, FindEverySpriteAndRememberAMissingOne) {
  const TestInterface app;
  // Starts at 1 because 0 is GridType::Empty, which has no sprite.
  for (int number = 1; number < static_cast<int>(GridType::Count); ++number) {
    const GridType type{number};
    EXPECT_TRUE(UIHelper::GetGridSprite(type)) << number;
    EXPECT_EQ(UIHelper::GetDimaondSprite(type) != nullptr, IsGem(type)) << number;
  }
  EXPECT_EQ(UIHelper::GetNumSprite(7)->name, "tex_7");
  ASSERT_TRUE(UIHelper::GetEventMapSprite(-1, 3));
  EXPECT_EQ(UIHelper::GetEventMapSprite(-1, 3), UIHelper::GetEventMapSprite(4, 3));
  EXPECT_FALSE(UIHelper::GetEventMapSprite(99, 3));

  OrvantelLog::enabled = true;
  const CapturedLog log;
  // The miss is remembered: two requests leave one line in the log.
  EXPECT_FALSE(UIHelper::GetGridSprite(GridType::Empty));
  EXPECT_FALSE(UIHelper::GetGridSprite(GridType::Empty));
  EXPECT_THAT(log.lines, testing::Contains("没有找到对应的格子图片, type:0").Times(1));
}

class NumberRolls : public testing::Test, public TestInterface {
 protected:
  Label& label = AddNumber(root, "score", SCORE_TEXT, {});
  UIAnimationHelper& helper = UIAnimationHelper::Instance();
};

TEST_F(NumberRolls, EndOnTheirTarget) {
  struct Case {
    const char *shown, *prefix;
    bool isDirect;
    int number;
    const char* end;
  };
  // A direct roll ends on the number itself, while the other adds it to the value shown: x5 and 3
  // give x8. The comma in 1,250 does not stop it from being read. 16'777'217 is the first whole
  // number that a float cannot hold. Text without a number stays as it is, and its tween is not
  // active.
  for (const Case& roll : {Case{"1,250", "", true, 1300, "1300"},
                           {"0", "", false, 845, "845"},
                           {"x5", "x", false, 3, "x8"},
                           {"0", "", true, 16'777'217, "16777217"},
                           {"", "", true, 9, ""},
                           {"best", "", false, 9, "best"}}) {
    label.SetText(roll.shown);
    const Tween tween = roll.isDirect
                            ? helper.TextRollAnimDirectly(label, roll.number, 0.4s, roll.prefix)
                            : helper.TextRollAnim(label, roll.number, 0.4s, roll.prefix);
    EXPECT_EQ(tween.IsActive(), std::string_view(roll.shown) != roll.end);
    Advance(0.45s);
    EXPECT_EQ(label.Text(), roll.end);
  }
}

TEST_F(NumberRolls, ANewRollTakesOver) {
  // This roll would last until 2 s. The clock ends at 2.2 s, so if it still ran beside the second
  // one, its 1000 would be written last.
  helper.TextRollAnimDirectly(label, 1000, 2s);
  Advance(0.2s);
  helper.TextRollAnimDirectly(label, 50, 0.4s);
  Advance(2s);
  EXPECT_EQ(label.Text(), "50");
}

TEST_F(NumberRolls, ARollByFramesStopsAtItsEnd) {
  const NumberRollAnimation roll(label, 10, 4, 1s);
  EXPECT_EQ(label.Text(), "10");
  // An even roll from 10 to 4 stands at 7.6 after 0.4 s, and the label shows 7.
  Advance(0.4s);
  EXPECT_EQ(label.Text(), "7");
  Advance(0.7s);
  EXPECT_EQ(label.Text(), "4");
  EXPECT_EQ(loop.RestTime(), std::nullopt);
}

}  // namespace
}  // namespace kelvadra
