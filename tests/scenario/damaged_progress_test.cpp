#include <gmock/gmock.h>

#include "config/configuration.h"
#include "config/i18n.h"
#include "engine/core/files.h"
#include "engine/storage/save_file.h"
#include "frame/game_facade.h"
#include "frame/user_record_fields.h"
#include "player/device.h"
#include "player/given.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"
#include "support/save_texts.h"

namespace kelvadra {
namespace {

using Json = nlohmann::json;

constexpr Seconds QUICK_FRAME = 0.5s;

// A returning player with a best score, medals, music on, a level under way and a classic board.
void GiveProgress() {
  Given::BestScore(7008);
  Given::AdventureLevel(2, 5);
  User().AddMedal({1, 2, 3, "2025-3-12"});
  User().AddMedal({2, 1, 4, "2025-3-13"});
  User().SetMusicOpened(true);
  User().SetPopNoti(true);        // A pause schedules reminders.
  User().SetCurDayLoginIndex(2);  // The one record that is kept encrypted.
}

void MakeProgress(Player& player) {
  player.frameLength = QUICK_FRAME;
  player.StartClassic();
  player.PlayMoves(2);
  player.StayAway(1s);
  for (const char* button : {"pause", "home", "advanture", "level"}) player.Tap(button);
  player.PlayMoves(1);
}

// All that a player would miss, as the game holds it once it has started.
Json Holdings(Player& player) {
  player.WaitFor(WindowName::HOME_PAGE_UI);
  const UserProxy& user = User();
  const SaveManager& boards = SaveManager::Instance();
  return {{"maxScore", user.MaxScore()},
          {"lastMaxScore", user.LastMaxScore()},
          {"medals", ToJson(user.Medals())},
          {"curEventId", user.CurEventId()},
          {"curEventLevel", user.CurEventLevel()},
          {"eventStartTime", user.EventStartTime()},
          {"eventEnabled", user.EventEnabled()},
          {"regTimeStamp", user.RegTimeStamp()},
          {"musicOpened", user.MusicOpened()},
          {"soundOpened", user.SoundOpened()},
          {"guideEnd", user.GuideEnd()},
          {"gameCount", user.GameCount()},
          {"taichiAdsRevenue", user.TaichiAdsRevenue()},
          {"normalBoard", ToJson(boards.GetNormalBoardData())},
          {"eventBoard", ToJson(boards.GetEventBoardData())}};
}

class DamagedProgress : public testing::Test {
 protected:
  DamagedProgress() {
    device.Run([](Player& player) { player.StartClassic(); });  // Resumed and written back.
    for (const auto& entry : std::filesystem::directory_iterator(device.facts.dataFolder)) {
      if (entry.is_regular_file()) saved[entry.path().filename()] = ReadFile(entry.path()).value();
    }
    good = device.Run(Holdings);
  }

  void PutBack() {
    for (const auto& entry : std::filesystem::directory_iterator(device.facts.dataFolder)) {
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
    for (const auto& [file, bytes] : saved) {
      ASSERT_TRUE(WriteFile(device.facts.dataFolder / file, bytes));
    }
  }

  Device device{GiveProgress};
  std::map<std::string, std::string> saved;
  Json good;

 private:
  // The first launch plays, so that every file has something to lose.
  const int mPlayed = (device.Run(MakeProgress), 0);
};

// As if edited by hand: such a file has no digest, so only the rules can tell the damage.
void Change(const std::filesystem::path& file, const Json::json_pointer& field, const Json& value) {
  Json json = WithoutDigest(Json::parse(ReadFile(file).value()));
  json[field] = value;
  ASSERT_TRUE(WriteFile(file, json.dump()));
}

template <class Record>
Json Cleared() {
  Record record;
  record.Clear();
  return ToJson(std::optional(record));
}

TEST_F(DamagedProgress, AFieldOfAnotherTypeOrOutOfItsRangeComesFromTheLastGoodCopy) {
  struct Case {
    const char* file;
    const char* field;
    Json damage;
    Json afresh;  // What changes for the player when the copy is damaged alike; null: not checked.
  };
  const Json medals = good["medals"];
  const Json eventAfresh = {{"curEventId", 1}, {"curEventLevel", 1}, {"eventStartTime", -1}};
  const Case cases[] = {
      {"SaveData", "/user.data.save.key/maxScore", -5, {{"maxScore", 0}}},
      {"SaveData", "/user.data.save.key/maxScore", "7008", {{"maxScore", 0}}},
      {"SaveData", "/user.data.save.key/lastMaxScore", 1.5, {{"lastMaxScore", 0}}},
      {"SaveData", "/user.data.save.key/medals", Json::object(), {{"medals", Json::array()}}},
      {"SaveData", "/user.data.save.key/medals/1/date", "tomorrow", {{"medals", {medals[0]}}}},
      {"SaveData", "/user.data.save.key/medals/0/beltNum", -1, {{"medals", {medals[1]}}}},
      {"SaveData", "/user.data.save.key/curEventLevel", -100, eventAfresh},
      {"SaveData", "/user.data.save.key/curEventLevel", 999999, eventAfresh},
      {"SaveData", "/user.data.save.key/curEventId", 99, eventAfresh},
      {"SaveData", "/user.data.save.key/eventStartTime", -7, {{"eventStartTime", -1}}},
      {"SaveData", "/user.data.save.key/eventEnabled", 1, Json::object()},  // 7008 unlocks it.
      {"SaveData", "/user.data.save.key", Json::array(), nullptr},
      {"SaveData", "/setting.data.save.key/musicOpened", "on", {{"musicOpened", false}}},
      {"SaveData", "/setting.data.save.key/gameCount", 0, {{"gameCount", 1}}},
      {"GoogleAdsTaichiData",
       "/googleads.taichi.data.save.key/taichiAdsRevenue",
       -1,
       {{"taichiAdsRevenue", 0}}},
      {"GameSaveSetting",
       "/save.normal.board.game.key/gridDatas/4/4/type",
       14,
       {{"normalBoard", Cleared<NormalBoardData>()}}},
      {"GameSaveSetting",
       "/save.normal.board.game.key/willPutShapes/2/shapeType",
       69,
       {{"normalBoard", Cleared<NormalBoardData>()}}},
      {"GameSaveSetting",
       "/save.event.board.game.key/targets/0/num",
       -3,
       {{"eventBoard", Cleared<EventBoardData>()}}},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(testing::Message() << damage.field << " " << damage.damage);
    const std::filesystem::path file = device.facts.dataFolder / damage.file;
    PutBack();
    Change(file, Json::json_pointer(damage.field), damage.damage);
    EXPECT_EQ(Json::diff(good, device.Run(Holdings)), Json::array());
    if (damage.afresh.is_null()) continue;

    PutBack();
    Change(file, Json::json_pointer(damage.field), damage.damage);
    Change(std::filesystem::path(file) += ".bak", Json::json_pointer(damage.field), damage.damage);
    Json expected = good;
    expected.merge_patch(damage.afresh);
    EXPECT_EQ(Json::diff(expected, device.Run(Holdings)), Json::array());
  }
}

// Whether the floating message that some progress could not be read comes up with the first screen.
bool IsToldOfLostData(Player& player) {
  const std::string message = I18N::T("UI_COMMON_LOADFAIL");
  for (int frame = 0; frame < 180; ++frame, player.Wait(1.0s / 60)) {
    if (player.Reads(message)) return true;
  }
  return false;
}

TEST_F(DamagedProgress, WithBothCopiesDamagedWhatStillReadsIsKeptAndThePlayerIsToldOnce) {
  PutBack();
  const std::filesystem::path file = device.facts.dataFolder / "SaveData";
  const std::string& bytes = saved["SaveData"];
  const std::string& copy = saved["SaveData.bak"];
  const std::size_t name = copy.find(R"("musicOpened")") + 1;
  ASSERT_TRUE(WriteFile(file, bytes.substr(0, bytes.size() / 2)));
  ASSERT_TRUE(WriteFile(std::filesystem::path(file) += ".bak", WithBitFlipped(copy, name * 8)));
  Json expected = good;
  expected["musicOpened"] = false;
  const auto launch = [](Player& player) {
    const bool isTold = IsToldOfLostData(player);
    return Json{{"told", isTold}, {"holdings", Holdings(player)}};
  };

  const Json first = device.Run(launch);
  EXPECT_TRUE(first["told"]);
  EXPECT_EQ(Json::diff(expected, first["holdings"]), Json::array());
  const Json second = device.Run(launch);
  EXPECT_FALSE(second["told"]) << "the files were written whole again";
  EXPECT_EQ(Json::diff(expected, second["holdings"]), Json::array());
}

// What the player has after the relaunch, and that a game can be started from it.
Json HoldingsOfAPlayableGame(Player& player) {
  Json holdings = Holdings(player);
  player.StartClassic();
  EXPECT_TRUE(player.WaitForTurn());
  return holdings;
}

// A launch takes long beside a flip, so the launches take a sample of the bits, spread over each
// file and over every position within a byte.
constexpr int LAUNCHES_PER_FILE = 24;

TEST_F(DamagedProgress, AFlippedBitInAnyFileLosesNothingThatTheLastGoodCopyHeld) {
  std::vector<std::string> files;
  for (const auto& [file, bytes] : saved) {
    if (!file.ends_with(".bak")) files.push_back(file);
  }
  ASSERT_THAT(files, testing::UnorderedElementsAre("SaveData", "SenstiveData", "GameSaveSetting",
                                                   "GoogleAdsTaichiData", "Reminders"));
  for (const std::string& file : files) {
    const std::size_t bits = saved[file].size() * 8;
    for (int launch = 0; launch < LAUNCHES_PER_FILE; ++launch) {
      const std::size_t bit = launch * bits / LAUNCHES_PER_FILE + launch % 8;
      SCOPED_TRACE(testing::Message() << file << ", bit " << bit);
      PutBack();
      ASSERT_TRUE(WriteFile(device.facts.dataFolder / file, WithBitFlipped(saved[file], bit)));
      EXPECT_EQ(Json::diff(good, device.Run(HoldingsOfAPlayableGame)), Json::array());
    }
  }
}

// Without a launch many more bits can be flipped: each file that the game wrote is read back whole.
// Every fifth bit meets every place within a byte.
constexpr int BIT_STRIDE = 5;

TEST_F(DamagedProgress, EveryFlippedBitIsCaughtByTheDigestOrTheCipher) {
  ASSERT_FALSE(LoadConfiguration(std::filesystem::path(KELVADRA_ASSETS) / "config.json"));
  FileOperations disk;
  const std::filesystem::path folder = device.facts.dataFolder;
  const auto contentsOf = [&](const std::string& file) {
    const auto password =
        file == "SenstiveData" ? std::optional(Config().passwords.sensitiveData) : std::nullopt;
    Json json = Json::object();
    for (const auto& [key, value] : SaveFile(folder / file, password, disk).Read()) {
      json[key] = (*value)();
    }
    return json;
  };
  for (const auto& [file, bytes] : saved) {
    if (file.ends_with(".bak")) continue;
    PutBack();
    const Json whole = contentsOf(file);
    ASSERT_FALSE(whole.empty()) << file;
    for (std::size_t bit = 0; bit < bytes.size() * 8; bit += BIT_STRIDE) {
      ASSERT_TRUE(WriteFile(folder / file, WithBitFlipped(bytes, bit)));
      ASSERT_EQ(contentsOf(file), whole) << file << ", bit " << bit;
      std::filesystem::remove(folder / (file + ".damaged-1"));
    }
  }
}

}  // namespace
}  // namespace kelvadra
