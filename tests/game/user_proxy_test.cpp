/*
 * Follows the player's records from UserProxy to the files on disk and back. A test plays through
 * one or more launches over the same data folder, either changing values through the proxy or
 * writing a file by hand, and then looks at the stored JSON or at what the next launch reads.
 * Damaged, mistyped and out-of-range contents are included, since a launch has to go on from them.
 * The GameTime tests need no launch: they give JudgeTime plain readings and check that the list of
 * stored stamps is complete.
 */
#include "frame/user_proxy.h"

#include <set>

#include <gmock/gmock.h>

#include "config/configuration.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/storage/save_file.h"
#include "engine/storage/save_store.h"
#include "foundation/log_manager.h"
#include "foundation/time_tool.h"
#include "frame/game_time.h"
#include "frame/stored_stamps.h"
#include "frame/user_record_fields.h"
#include "support/captured_log.h"
#include "support/stored_json.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;

// The store alone, through as many launches as a test likes.
class UserDataStore : public testing::Test {
 protected:
  // Ends the running launch and starts the next over the same folder. The proxy goes before the
  // engine it was made on. Each new engine's clock starts at the same moment, so it is advanced by
  // the number of earlier launches: 0 h, 24 h, 48 h, which puts launches one day apart. The
  // configuration is loaded before OnRegister runs. A reference returned by an earlier call
  // dangles after this one, so read what is needed from it first.
  UserProxy& Relaunch(std::string udid = "device") {
    mUser.reset();
    test.reset();
    test.emplace(DeviceFacts{.dataFolder = data.Path()});
    test->host.AdvanceClock(mLaunches++ * 24h);
    LoadShippedConfiguration();
    mUser.emplace([udid] { return udid; }).OnRegister();
    return *mUser;
  }

  // Flushes first, because a change may still be waiting to be written, and then reads the file
  // itself, so the result is what is on disk and not what the proxy holds in memory.
  static Json Record(std::string_view key, std::string_view file = "SaveData") {
    Saves().Flush();
    return StoredJson(file)[key];
  }

  // Declared before the engine and the proxy, so it is destroyed after both and the folder is
  // still there while they end.
  TempFolder data;
  std::optional<TestEngine> test;

 private:
  std::optional<UserProxy> mUser;
  int mLaunches = 0;
};

// The second launch passes another device id and comes a day later. The stored id and registration
// time must stay those of the first launch, and the login time alone moves on, by SEC_PER_DAY. The
// two records after the first launch show that settings and logs are not written until something
// in them changes.
TEST_F(UserDataStore, TheFirstLaunchRegistersThePlayerAndLaterOnesOnlyLogIn) {
  Relaunch("first");
  const std::int64_t start = TimeTool::GetCurTimeStamp();
  EXPECT_EQ(Record("user.data.save.key")["lastLoginTimeStamp"], start);
  EXPECT_EQ(StoredJson().size(), 2u) << "the player's record and the game's time";

  Relaunch("second");
  const Json record = Record("user.data.save.key");
  EXPECT_EQ(record["userId"], "first");
  EXPECT_EQ(record["regTimeStamp"], start);
  EXPECT_EQ(record["lastLoginTimeStamp"], start + TimeTool::SEC_PER_DAY);
}

TEST_F(UserDataStore, EveryRecordIsStoredUnderItsKeyAndComesBack) {
  const MedalInfo medal{1, 2, 3, "2025-3-12"};
  UserProxy& before = Relaunch();
  before.SetMaxScore(2480);
  before.AddMedal(medal);
  before.SetMusicOpened(true);
  before.AddGuideLog("NewRegister");
  before.SetCurDayLoginIndex(7);
  // The revenue is written when SaveGoogleAdsTaichiData is called and not when it is added, so the
  // 1 added afterwards is lost and 0.25 comes back. 0.25 is exact in a float as well as in JSON's
  // double, so plain equality holds.
  before.AddTaichiRevenue(0.25f);
  before.SaveGoogleAdsTaichiData();
  before.AddTaichiRevenue(1);
  EXPECT_EQ(Record("user.data.save.key")["medals"],
            Json::parse(R"([{"beltNum": 1, "bgNum": 2, "centerNum": 3, "date": "2025-3-12"}])"));
  EXPECT_EQ(Record("setting.data.save.key")["musicOpened"], true);
  EXPECT_EQ(Record("log.data.save.key")["guideLog"], Json{"NewRegister"});
  EXPECT_EQ(Record("googleads.taichi.data.save.key", "GoogleAdsTaichiData")["taichiAdsRevenue"],
            0.25);
  // This file must not show its field names as plain text, so the value in it is checked through
  // the next launch.
  EXPECT_THAT(ReadFile(data.Path() / "SenstiveData").value(),
              testing::Not(testing::HasSubstr("curDayLoginIndex")));

  UserProxy& after = Relaunch();
  EXPECT_EQ(after.MaxScore(), 2480);
  EXPECT_THAT(after.Medals(), ElementsAre(medal));
  EXPECT_TRUE(after.MusicOpened());
  EXPECT_TRUE(after.HasGuideLog("NewRegister"));
  EXPECT_FALSE(after.HasLoginLog("NewRegister"));
  EXPECT_EQ(after.CurDayLoginIndex(), 7);
  EXPECT_TRUE(after.NeedShowNextDayBubble());
  EXPECT_EQ(after.TaichiAdsRevenue(), 0.25f);

  // An index of 7 came back unchanged with the bubble due; 8 comes back as 1 with no bubble. No
  // Flush is needed before Relaunch, as ending a launch writes what is still waiting.
  after.SetCurDayLoginIndex(8);
  after.ClearTaichiRevenue();
  const UserProxy& last = Relaunch();
  EXPECT_EQ(last.CurDayLoginIndex(), 1);
  EXPECT_FALSE(last.NeedShowNextDayBubble());
  EXPECT_EQ(last.TaichiAdsRevenue(), 0);
}

// A set, so that the order of the fields in the file plays no part in the comparison.
std::set<std::string> NamesIn(const Json& record) {
  std::set<std::string> names;
  for (const auto& [name, value] : record.items()) names.insert(name);
  return names;
}

// The names are those that the files of earlier versions hold, so they are spelt out here and not
// taken from the records.
TEST_F(UserDataStore, EveryFieldIsStoredUnderItsOwnName) {
  // Launching alone writes the user record and the game's time. The calls below touch the
  // settings, the log, the sensitive record and the revenue, so that all six records exist when
  // their names are read.
  UserProxy& user = Relaunch();
  user.SetGuideEnd(true);
  user.AddGuideLog("NewRegister");
  user.SetCurDayLoginIndex(2);
  user.SaveGoogleAdsTaichiData();
  Saves().Flush();
  FileOperations disk;
  // This file is not plain JSON, so it is opened as a SaveFile with the password from the
  // configuration. The size is asserted before the record is looked up by its key.
  const SaveContents sensitive =
      SaveFile(data.Path() / "SenstiveData", Config().passwords.sensitiveData, disk).Read();
  ASSERT_EQ(sensitive.size(), 1u);
  EXPECT_THAT(NamesIn(StoredJson()), ElementsAre("game.time.save.key", "log.data.save.key",
                                                 "setting.data.save.key", "user.data.save.key"));

  // The sets are compared whole: a field that is renamed, dropped or added fails here. A renamed
  // field would make a launch miss the value that a player's file holds under the old name.
  const std::pair<Json, std::set<std::string>> records[] = {
      {Record("user.data.save.key"),
       {"curEventLevel",
        "curEventId",
        "regTimeStamp",
        "lastLoginTimeStamp",
        "interAdWatched",
        "rvAdWatched",
        "curInterBidLevel",
        "interBidLevelChange",
        "interStableParam",
        "isFirstChangeBidLevel",
        "curRvBidLevel",
        "rvBidLevelChange",
        "canAdsShow",
        "bannerShow",
        "userId",
        "firstEnterGame",
        "diffControlWinCnt",
        "guideSessionEnd",
        "maxScore",
        "lastMaxScore",
        "medals",
        "eventEnabled",
        "eventStartTime",
        "dynamicControlTypeNormal",
        "lastBreakTimeStamp",
        "notBreakRoundCount",
        "lessScoreRoundCount",
        "dynamicControlTypeEvent",
        "eventLoseRoundCount",
        "eventWinRoundCount"}},
      {Record("setting.data.save.key"),
       {"soundOpened", "musicOpened", "notiOpened", "vibrateOpened", "popGDPR", "popRate",
        "popNoti", "guideEnd", "gameCount", "gameOverCount", "breakRecordInSession",
        "normalGameStartTimes", "adventureGameStartTimes", "hasSendCPEStart20_7Log",
        "hasSendCPEStart25_10Log", "hasSendCPEStart30_15Log", "hasSendCPEStart40_20Log",
        "hasSendCPEStart50_25Log", "hasSendCPEStart60_30Log"}},
      {Record("log.data.save.key"), {"guideLog", "loginLog"}},
      {Record("game.time.save.key"), {"boot", "sinceBoot", "time", "doubtFrom"}},
      {(*sensitive.at("senstive.data.save.key"))(),
       {"lastOpenDayLoginTime", "curDayLoginIndex", "needShowNextDayBubble"}},
      {Record("googleads.taichi.data.save.key", "GoogleAdsTaichiData"), {"taichiAdsRevenue"}},
  };
  for (const auto& [record, names] : records) EXPECT_EQ(NamesIn(record), names);
}

TEST_F(UserDataStore, ADamagedFileDoesNotCostTheBestScore) {
  const CapturedLog quiet;
  Relaunch().SetMaxScore(2480);
  // Nothing may be left waiting when the file is damaged below, or the end of this launch would
  // write a good file over the damaged text. The next launch then takes the score from a good copy
  // and keeps the broken text under a name of its own.
  Saves().Flush();
  data.Write("SaveData", R"({"user.data.sa)");
  EXPECT_EQ(Relaunch().MaxScore(), 2480);
  EXPECT_EQ(ReadFile(data.Path() / "SaveData.damaged-1"), R"({"user.data.sa)");
}

TEST_F(UserDataStore, AbsentAndWronglyTypedFieldsAreFresh) {
  // What can be read is kept field by field: maxScore stays 90 although curEventId beside it is
  // text and falls back to -1. A field that is absent takes its fresh value, here 101. Where the
  // whole record is no object, as with the 4, all of its fields are fresh.
  data.Write("SaveData", R"({"user.data.save.key": {"maxScore": 90, "curEventId": "two"},
                             "setting.data.save.key": 4})");
  const UserProxy& user = Relaunch();
  EXPECT_EQ(user.MaxScore(), 90);
  EXPECT_EQ(user.CurEventId(), -1);
  EXPECT_EQ(user.DynamicControlTypeEvent(), 101);
  EXPECT_TRUE(user.PopGDPR());
}

// Event 1 has 48 levels, so 50 is past its end: the last good copy gives the progress, or else it
// starts afresh.
TEST_F(UserDataStore, AnEventProgressPastTheEventsEndComesFromTheLastGoodCopy) {
  const CapturedLog quiet;
  // The level in the backup file and the level expected after the check. A backup at 5 is taken
  // over; a backup at 50 is past the end as well, so level 0 and event -1 remain.
  const std::pair<int, int> cases[] = {{5, 5}, {50, 0}};
  for (const auto& [copied, expected] : cases) {
    SCOPED_TRACE(copied);
    const auto progress = [](int level) {
      // Doubled braces stand for single ones in a format string; the one plain pair takes the
      // level.
      return fmt::format(R"({{"user.data.save.key": {{"curEventId": 1, "curEventLevel": {}}}}})",
                         level);
    };
    data.Write("SaveData", progress(50));
    data.Write("SaveData.bak", progress(copied));
    UserProxy& user = Relaunch();
    // The number of levels comes from the tables, so they have to be loaded before
    // CheckEventProgress can tell that 50 is too far.
    TableManager::LoadTableInEditor(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE);
    user.CheckEventProgress();
    EXPECT_EQ(user.CurEventLevel(), expected);
    EXPECT_EQ(user.CurEventId(), expected ? 1 : -1);
    Saves().Flush();  // Before the next case writes the files.
  }
}

TEST_F(UserDataStore, NumbersThatWouldOverflowAreFresh) {
  // These are the largest 64-bit value and both ends of a 32-bit int, where adding or subtracting
  // one would overflow. Each reads as its fresh value, -1, 1 and 0, while the sound maxScore
  // beside them is kept.
  data.Write("SaveData", R"({
      "user.data.save.key": {"maxScore": 90, "eventStartTime": 9223372036854775807},
      "setting.data.save.key": {"gameCount": 2147483647, "gameOverCount": -2147483648}})");
  const UserProxy& user = Relaunch();
  EXPECT_EQ(user.MaxScore(), 90);
  EXPECT_EQ(user.EventStartTime(), -1);
  EXPECT_EQ(user.GameCount(), 1);
  EXPECT_EQ(user.GameOverCount(), 0);
}

// A record at its limits is read, so play must be able to write what follows from it.
TEST_F(UserDataStore, CountsThatPlayTakesBeyondTheirLimitsStopThere) {
  data.Write("SaveData", R"({
      "user.data.save.key": {"interAdWatched": 1000000000},
      "setting.data.save.key": {"gameCount": 1000000000}})");
  UserProxy& user = Relaunch();
  // The file already holds the limit of 1'000'000'000. One more is held there and not stored as
  // 1'000'000'001, a value beyond what a launch accepts.
  user.SetInterAdWatched(user.InterAdWatched() + 1);
  user.SetGameCount(user.GameCount() + 1);
  const UserProxy& next = Relaunch();
  EXPECT_EQ(next.InterAdWatched(), 1'000'000'000);
  EXPECT_EQ(next.GameCount(), 1'000'000'000);
}

// One row of the table below: the reading of this launch, the mark that an earlier one left, if
// there is one, and the verdict that must follow from the two.
struct Judgement {
  const char* what;
  TimeReading now;
  std::optional<TimeMark> mark;
  TimeVerdict verdict;
};

TEST(GameTime, GoesOnAcrossLaunchesOfOneStartAndIsAGuessAfterARestartUntilAClockIsBelieved) {
  constexpr std::int64_t T = 1'741'780'800, DAY = TimeTool::SEC_PER_DAY, ERA = TimeTool::ERA_START;
  // A mark holds the name of the device's start, the seconds since that start, the time judged
  // then, and the time from which it is in doubt, -1 for none. T is sure in the first mark and a
  // guess since T - 10 in the second.
  const TimeMark sure{"a", 100, T, -1}, guess{"a", 100, T, T - 10};
  // A reading gives the clock, the start's name, the seconds since it and the newest stamp. On one
  // start the time goes on by the seconds passed, whatever the clock says: 3700 - 100 gives T +
  // 3600. An empty name or a smaller count of seconds means a restart. The clock is then believed
  // unless it lies behind the newest stamp or out of range; otherwise the time is a guess just
  // after that stamp. When a guess ends, the last two numbers give the correction and its start: T
  // + DAY against T + 3600 moves stamps from T - 10 on by DAY - 3600.
  const Judgement judgements[] = {
      {"a first launch", {T, "a", 5, 0}, {}, {T}},
      {"a first launch at 1970", {60, "a", 5, 0}, {}, {ERA + 1, ERA + 1}},
      {"a restart, with the clock past the stamps", {T + DAY, "b", 5, T + 9}, sure, {T + DAY}},
      {"a restart, with the clock behind them", {T - DAY, "b", 5, T + 9}, sure, {T + 10, T + 10}},
      {"a restart that the device cannot name",
       {T - DAY, "", 3700, T},
       TimeMark{"", 100, T},
       {T + 1, T + 1}},
      {"a restart, by the time since it", {T - DAY, "a", 50, T}, sure, {T + 1, T + 1}},
      {"one start, the clock far ahead", {T + 3650 * DAY, "a", 3700, T}, sure, {T + 3600}},
      {"one start, the clock behind", {T - 4 * DAY, "a", 3700, T + 9}, sure, {T + 3600}},
      {"a guess goes on by the time since the start",
       {60, "a", 3700, T},
       guess,
       {T + 3600, T - 10}},
      {"a guess goes on behind the newest stamp", {60, "b", 5, T + 9}, guess, {T + 9, T - 10}},
      {"a guess ends after a restart",
       {T + DAY, "b", 5, T + 60},
       guess,
       {T + DAY, -1, DAY - 60, T - 10}},
      {"a guess ends on one start",
       {T + DAY, "a", 3700, T},
       guess,
       {T + DAY, -1, DAY - 3600, T - 10}},
      {"a clock beyond any stamp", {LATEST_STAMP + 1, "b", 5, T}, sure, {T + 1, T + 1}},
      {"a damaged mark is forgotten", {T, "a", 3700, T - 5}, TimeMark{"a", 100, -7}, {T}},
      {"a guess from before the era", {T, "a", 3700, T}, TimeMark{"a", 100, T, 60}, {T}},
  };
  for (const auto& [what, now, mark, verdict] : judgements) {
    EXPECT_EQ(JudgeTime(now, mark), verdict) << what;
  }
}

// Looks for the member among STORED_STAMPS, which mixes stamps of several record types. Pointers
// to members of unrelated classes cannot be compared, so the comparison is compiled for stamps of
// the same Record alone and the others answer false.
template <class Record>
bool IsListed(std::int64_t Record::*member) {
  const auto isThis = [&]<class Other>(const StoredStamp<Other>& stamp) {
    if constexpr (std::is_same_v<Other, Record>) return stamp.member == member;
    return false;
  };
  return std::apply([&](const auto&... stamp) { return (isThis(stamp) || ...); }, STORED_STAMPS);
}

// Walks the fields of a fresh record and names those of type std::int64_t that are not in
// STORED_STAMPS. The type is what marks a field as a stamp here, so a 64-bit field added for
// another purpose would be reported too.
template <class Record>
std::vector<std::string> UnlistedStamps() {
  std::vector<std::string> unlisted;
  const auto check = [&]<class T>(const engine::Field<Record, T>& field) {
    if constexpr (std::is_same_v<T, std::int64_t>) {
      if (!IsListed(field.member)) unlisted.emplace_back(field.name);
    }
  };
  std::apply([&](const auto&... field) { (check(field), ...); }, FieldsOf(Record{}));
  return unlisted;
}

// A stamp missing from the list would be neither held to its range nor judged nor moved.
TEST(GameTime, EveryStampOfTheRecordsIsOnTheListOfThem) {
  EXPECT_THAT(UnlistedStamps<UserData>(), testing::IsEmpty());
  EXPECT_THAT(UnlistedStamps<SensitiveData>(), testing::IsEmpty());
}

TEST_F(UserDataStore, TheSecondGameOverAsksForARatingAndTheThirdAllowsAdvertisements) {
  UserProxy& user = Relaunch();
  std::vector<std::string> signals;
  user.gameOverCounted.Subscribe([&] { signals.push_back(std::to_string(user.GameOverCount())); });
  user.ratingDue.Subscribe([&] { signals.emplace_back("rate"); });
  // Setting the count signals even when it stays the same, and the count comes before the rating:
  // 1, then 2 and rate, twice over. Advertisements are still off at that point. Once
  // SetPopRate(true) has run, a count of 2 no longer asks for a rating. The 3 turns advertisements
  // on, and they stay on although the count goes back to 2.
  for (const int count : {1, 2, 2}) user.SetGameOverCount(count);
  EXPECT_FALSE(user.CanAdsShow());
  user.SetPopRate(true);
  for (const int count : {3, 2}) user.SetGameOverCount(count);

  EXPECT_THAT(signals, ElementsAre("1", "2", "rate", "2", "rate", "3", "2"));
  EXPECT_EQ(Record("user.data.save.key")["canAdsShow"], true);
  EXPECT_EQ(Record("setting.data.save.key")["gameOverCount"], 2);
}

TEST_F(UserDataStore, AMilestoneIsRecordedOnce) {
  UserProxy& user = Relaunch();
  // Capturing begins after the launch, so the list holds nothing but the lines of the two calls
  // below, and the first of them logs none.
  const CapturedLog log;
  OrvantelLog::enabled = true;
  user.AddGuideLog("step");
  user.AddGuideLog("step");
  EXPECT_THAT(log.lines, ElementsAre("Add guide log error: step"));
  EXPECT_EQ(Record("log.data.save.key")["guideLog"].size(), 1u);
}

}  // namespace
}  // namespace kelvadra
