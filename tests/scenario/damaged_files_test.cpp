/*
 * Feeds the game damaged saves, layouts and configurations, and expects it to refuse them or stay
 * playable. The save tests take the texts left by one good launch, write a damaged form over each
 * file and its backup, and play a classic game to its end. The content tests call the parser or
 * the loader directly for many rounds, and launch a Device where play itself is in question.
 */
#include <gmock/gmock.h>

#include "config/configuration.h"
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "frame/game_facade.h"
#include "player/device.h"
#include "puzzle/adventure/level_parser.h"
#include "scenario/adventure_steps.h"
#include "support/save_texts.h"
#include "support/vandal.h"

namespace kelvadra {
namespace {

constexpr Seconds HURRIED_FRAME = 0.5s;

// Leaves a classic game and a level in progress.
void BeginBothModes(Player& player) {
  player.frameLength = HURRIED_FRAME;
  player.StartClassic();
  player.PlayMoves(2);
  for (const char* button : {"pause", "home", "advanture", "level"}) player.Tap(button);
  player.PlayMoves(1);
}

// Comes by everything that counts upwards or reckons with a time.
void PlayAClassicGame(Player& player) {
  player.frameLength = HURRIED_FRAME;
  // Which prompts show up depends on what the damage did to the flags behind them, so each is
  // tapped only if seen, and the tutorial is played only if it no longer counts as done.
  if (player.Sees("accept")) player.Tap("accept");
  if (player.Sees("ok")) player.Tap("ok");
  if (player.Sees("newPlayGame")) player.Tap("newPlayGame");
  if (!User().GuideEnd()) player.FinishTutorial();
  player.PlayToLose();
  player.WaitUntil([&] { return player.Sees("continueBtn"); }, "the result");
}

// Descends into objects and arrays and leaves other types alone: with -1, {"a": 1.5, "b": [2,
// "x"]} becomes {"a": -1, "b": [-1, "x"]}.
void SetEveryNumber(nlohmann::json& json, const nlohmann::json& value) {
  for (nlohmann::json& field : json) {
    if (field.is_structured()) SetEveryNumber(field, value);
    if (field.is_number()) field = value;
  }
}

class DamagedSaves : public testing::Test {
 protected:
  DamagedSaves() {
    device.Run(BeginBothModes);
    // Read once, before any damage, so that each round starts from the same good texts. A file
    // that the launch did not write makes value() throw.
    for (auto& [name, text] : files)
      text = UnmarkedText(ReadFile(device.facts.dataFolder / name).value());
  }

  // The copies get the same damage, or they would mend it.
  void PlayAfter(const std::function<std::string(const std::string&)>& damage) {
    for (const auto& [name, text] : files) {
      // Called once for each file, since a Vandal asked twice could give the two copies different
      // damage.
      const std::string damaged = damage(text);
      for (const std::string& file : {name, name + ".bak"}) {
        ASSERT_TRUE(WriteFile(device.facts.dataFolder / file, damaged));
      }
    }
    // Run throws when the launch exits early or fails an expectation, so playing through is the
    // check.
    device.Run(PlayAClassicGame);
  }

  Device device{[] {
    Given::AdventureLevel(1, 5);
    User().SetCanAdsShow(true);
    User().SetPopNoti(true);  // The pause at the quit schedules reminders.
  }};
  // Every file that the game reads back in plain text; a change to an encrypted one is refused.
  std::map<std::string, std::string> files{
      {"SaveData", ""}, {"GameSaveSetting", ""}, {"GoogleAdsTaichiData", ""}, {"Reminders", ""}};
};

TEST_F(DamagedSaves, ExtremeNumbersLeaveTheGamePlayable) {
  // The limits of both integer widths, where one step further would overflow, and a plain negative
  // number.
  for (const nlohmann::json& number : nlohmann::json{INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, -1}) {
    SCOPED_TRACE(number);
    PlayAfter([&](const std::string& text) {
      auto json = nlohmann::json::parse(text);
      SetEveryNumber(json, number);
      return json.dump();
    });
  }
}

TEST_F(DamagedSaves, CutGarbledAndWronglyTypedFilesLeaveTheGamePlayable) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Vandal vandal(seed);
    PlayAfter([&](const std::string& text) { return vandal.Damaged(text); });
  }
}

TEST(DamagedContent, ALayoutIsRefusedOrHoldsOnlyGridTypes) {
  const std::string layout =
      TestEngine::CookedAsset("Assets/Game/GameRes/Texts/EventLevel/1002.json");
  Vandal vandal(1);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = vandal.Damaged(layout);
    // A refused layout becomes a default EventLevel, so one range check covers both outcomes.
    const EventLevel level = LevelParser::ParseLayout(text).value_or(EventLevel());
    ASSERT_THAT(level.LevelGridData,
                testing::Each(testing::AllOf(testing::Ge(-1), testing::Le(13))))
        << text;
  }
}

TEST(DamagedContent, AConfigurationIsTakenOrRefusedInOneLine) {
  const std::string shipped = TestEngine::CookedAsset(SHIPPED_CONFIGURATION);
  const TempFolder folder;
  Vandal vandal(1);
  for (int round = 0; round < 1000; ++round) {
    const auto fault = LoadConfiguration(folder.Write("config.json", vandal.Damaged(shipped)));
    ASSERT_THAT(fault.value_or(""), testing::Not(testing::HasSubstr("\n")));
  }
}

// Damage that the reader lets through still changes accounts, keys, passwords and tokens.
TEST(DamagedContent, ATakenConfigurationLeavesTheGamePlayable) {
  const std::string shipped = TestEngine::CookedAsset(SHIPPED_CONFIGURATION);
  const nlohmann::json original = nlohmann::json::parse(shipped);
  const TempFolder folder;
  Vandal vandal(2);
  int taken = 0;
  for (int round = 0; round < 200 && taken < 8; ++round) {
    const std::string damaged = vandal.Damaged(shipped);
    const std::filesystem::path file = folder.Write("config.json", damaged);
    // Text that does not parse gives a discarded value here, not an exception. Damage that leaves
    // the same JSON value, as in white space, would prove nothing.
    const bool isChanged = nlohmann::json::parse(damaged, nullptr, false) != original;
    if (!isChanged || LoadConfiguration(file)) continue;
    SCOPED_TRACE(damaged);
    Device device;
    device.settings.configFile = file;
    device.Run(PlayAClassicGame);
    ++taken;
  }
  // Otherwise the test could pass with the 200 rounds used up and hardly a damaged file taken.
  EXPECT_EQ(taken, 8);
}

// A layout that is taken may still leave no room, or hold nothing but gems.
TEST(DamagedContent, ALevelOfAnyTakenLayoutComesToAnEnd) {
  for (const GridType type : {GridType::None, GridType::Empty, GridType::Green, GridType::RedGem}) {
    SCOPED_TRACE(static_cast<int>(type));
    Device(Adventure::At(1, 1)).Run([type](Player& player) {
      const nlohmann::json layout{{"LevelGridData", std::vector(81, static_cast<int>(type))}};
      // Stands in for the shipped layout under the name that the level's table row gives. This
      // waits for the launch, as the tables are read after the player's data, but must precede
      // StartLevel.
      Assets().Register(fmt::format("Assets/Game/GameRes/Texts/EventLevel/{}.json",
                                    TableManager::GetEventlevelByID(1001)->TemplateID),
                        std::make_shared<TextAsset>(layout.dump()));
      player.frameLength = HURRIED_FRAME;
      Adventure::StartLevel(player);
      player.PlayToEnd();
      const auto isEnded = [&] {
        return player.IsOpen(WindowName::ADVANTURE_FAILED_VIEW) ||
               player.IsOpen(WindowName::ADVANTURE_WELLDONE);
      };
      player.WaitUntil(isEnded, "the level's result");
    });
  }
}

}  // namespace
}  // namespace kelvadra
