/*
 * Keeps the player's records in memory, answers reads from there and saves a record when a setter
 * changes it. A setter written here passes a member pointer to Set, which finds the record by its
 * type, stores the value and hands the whole record to the matching Save. The advertising revenue
 * goes another way: it gathers in memory until its own save is called. The counters of finished
 * games work on the same records as the getters and setters. OnRegister comes before any other
 * use, and CheckEventProgress follows once the tables are in.
 */
#pragma once

#include <span>
#include <string_view>
#include <tuple>

#include "engine/mvc/proxy.h"
#include "engine/reactive/stream.h"
#include "engine/storage/save_settings.h"
#include "frame/user_records.h"

namespace Vostrel::Scripts {

// The user data store. It loads the player's records when it is registered, and every setter saves
// the record that it changes.
class UserProxy final : public Proxy {
 public:
  static constexpr std::string_view NAME = "UserProxy";
  // The exact characters of these keys belong to the stored data. A key with even one letter
  // changed, in "senstive" too, is a different key, and what was saved under the old one would no
  // longer be found.
  static constexpr std::string_view USER_DATA_SAVE_KEY = "user.data.save.key";
  static constexpr std::string_view SETTING_DATA_SAVE_KEY = "setting.data.save.key";
  static constexpr std::string_view LOG_DATA_SAVE_KEY = "log.data.save.key";
  static constexpr std::string_view SENSITIVE_DATA_SAVE_KEY = "senstive.data.save.key";
  static constexpr std::string_view GOOGLEADS_TAICHI_DATA_SAVE_KEY =
      "googleads.taichi.data.save.key";
  static constexpr std::string_view TIME_MARK_SAVE_KEY = "game.time.save.key";

  // `getUdid` gives the device's id, which a new player takes as theirs.
  explicit UserProxy(std::function<std::string()> getUdid);

  // Until the records are loaded, the getters answer with the initial values of user_records.h,
  // such as 3 for CurInterBidLevel(). A setter called that early would save a whole record of such
  // values, not just its own field.
  void OnRegister() override;

  // The event's numbers can be held against its table only once the tables are in. A number that
  // no event has is damage: the event's progress comes from the last good copy, or starts afresh.
  void CheckEventProgress();

  // The getters read the copy in memory, so they cost no access to the storage and show a change
  // as soon as its setter has stored it.
  int CurEventLevel() const { return userData.curEventLevel; }
  // Starts at -1 and not at 0, so a test for zero does not tell whether an id has been set.
  int CurEventId() const { return userData.curEventId; }
  std::int64_t RegTimeStamp() const { return userData.regTimeStamp; }
  std::int64_t LastLoginTimeStamp() const { return userData.lastLoginTimeStamp; }
  int InterAdWatched() const { return userData.interAdWatched; }
  int RvAdWatched() const { return userData.rvAdWatched; }
  int CurInterBidLevel() const { return userData.curInterBidLevel; }
  int InterBidLevelChange() const { return userData.interBidLevelChange; }
  int InterStableParam() const { return userData.interStableParam; }
  bool IsFirstChangeBidLevel() const { return userData.isFirstChangeBidLevel; }
  int CurRvBidLevel() const { return userData.curRvBidLevel; }
  int RvBidLevelChange() const { return userData.rvBidLevelChange; }
  bool CanAdsShow() const { return userData.canAdsShow; }
  bool BannerShow() const { return userData.bannerShow; }
  // The reference leads into the record itself: a later SetUserId changes the text behind it. Copy
  // the string to keep the old value.
  const std::string& UserId() const { return userData.userId; }
  bool FirstEnterGame() const { return userData.firstEnterGame; }
  int DiffControlWinCnt() const { return userData.diffControlWinCnt; }
  bool GuideSessionEnd() const { return userData.guideSessionEnd; }
  int MaxScore() const { return userData.maxScore; }
  int LastMaxScore() const { return userData.lastMaxScore; }
  // Also a reference into the record. Do not hold iterators or references to single medals across
  // SetMedals or AddMedal, as a change to the list can invalidate them.
  const std::vector<MedalInfo>& Medals() const { return userData.medals; }
  bool EventEnabled() const { return userData.eventEnabled; }
  // Starts at -1, while the other stamps start at 0.
  std::int64_t EventStartTime() const { return userData.eventStartTime; }
  int DynamicControlTypeNormal() const { return userData.dynamicControlTypeNormal; }
  std::int64_t LastBreakTimeStamp() const { return userData.lastBreakTimeStamp; }
  int NotBreakRoundCount() const { return userData.notBreakRoundCount; }
  int LessScoreRoundCount() const { return userData.lessScoreRoundCount; }
  int DynamicControlTypeEvent() const { return userData.dynamicControlTypeEvent; }
  int EventLoseRoundCount() const { return userData.eventLoseRoundCount; }
  int EventWinRoundCount() const { return userData.eventWinRoundCount; }

  // Each of these calls saves once, even when the value is the same as before. Two fields that
  // belong together, such as lastMaxScore and maxScore, take two calls, and the first save holds
  // only the first change.
  void SetCurEventLevel(int value) { Set(&UserData::curEventLevel, value); }
  void SetCurEventId(int value) { Set(&UserData::curEventId, value); }
  void SetRegTimeStamp(std::int64_t value) { Set(&UserData::regTimeStamp, value); }
  void SetLastLoginTimeStamp(std::int64_t value) { Set(&UserData::lastLoginTimeStamp, value); }
  void SetInterAdWatched(int value) { Set(&UserData::interAdWatched, value); }
  void SetRvAdWatched(int value) { Set(&UserData::rvAdWatched, value); }
  void SetCurInterBidLevel(int value) { Set(&UserData::curInterBidLevel, value); }
  void SetInterBidLevelChange(int value) { Set(&UserData::interBidLevelChange, value); }
  // Set stores what it is given without a check, so the caller keeps to the ranges of
  // user_record_fields.h. Here that is 0 to STABLE_STEPS.
  void SetInterStableParam(int value) { Set(&UserData::interStableParam, value); }
  void SetIsFirstChangeBidLevel(bool value) { Set(&UserData::isFirstChangeBidLevel, value); }
  void SetCurRvBidLevel(int value) { Set(&UserData::curRvBidLevel, value); }
  void SetRvBidLevelChange(int value) { Set(&UserData::rvBidLevelChange, value); }
  void SetCanAdsShow(bool value) { Set(&UserData::canAdsShow, value); }
  void SetBannerShow(bool value) { Set(&UserData::bannerShow, value); }
  void SetUserId(const std::string& value) { Set(&UserData::userId, value); }
  void SetFirstEnterGame(bool value) { Set(&UserData::firstEnterGame, value); }
  void SetDiffControlWinCnt(int value) { Set(&UserData::diffControlWinCnt, value); }
  void SetGuideSessionEnd(bool value) { Set(&UserData::guideSessionEnd, value); }
  void SetMaxScore(int value) { Set(&UserData::maxScore, value); }
  void SetLastMaxScore(int value) { Set(&UserData::lastMaxScore, value); }
  void SetMedals(const std::vector<MedalInfo>& value) { Set(&UserData::medals, value); }
  void SetEventEnabled(bool value) { Set(&UserData::eventEnabled, value); }
  void SetEventStartTime(std::int64_t value) { Set(&UserData::eventStartTime, value); }
  void SetDynamicControlTypeNormal(int value) { Set(&UserData::dynamicControlTypeNormal, value); }
  void SetLastBreakTimeStamp(std::int64_t value) { Set(&UserData::lastBreakTimeStamp, value); }
  void SetNotBreakRoundCount(int value) { Set(&UserData::notBreakRoundCount, value); }
  void SetLessScoreRoundCount(int value) { Set(&UserData::lessScoreRoundCount, value); }
  void SetDynamicControlTypeEvent(int value) { Set(&UserData::dynamicControlTypeEvent, value); }
  void SetEventLoseRoundCount(int value) { Set(&UserData::eventLoseRoundCount, value); }
  void SetEventWinRoundCount(int value) { Set(&UserData::eventWinRoundCount, value); }

  bool SoundOpened() const { return settingData.soundOpened; }
  bool MusicOpened() const { return settingData.musicOpened; }
  bool NotiOpened() const { return settingData.notiOpened; }
  bool VibrateOpened() const { return settingData.vibrateOpened; }
  // True means that the window stays closed, and a new record starts with true. Code that wants
  // the window opened has to set this to false.
  bool PopGDPR() const { return settingData.popGDPR; }
  bool PopRate() const { return settingData.popRate; }
  bool PopNoti() const { return settingData.popNoti; }
  bool GuideEnd() const { return settingData.guideEnd; }
  // Counts from 1, as it numbers the game being played; GameOverCount() starts at 0.
  int GameCount() const { return settingData.gameCount; }
  int GameOverCount() const { return settingData.gameOverCount; }
  bool BreakRecordInSession() const { return settingData.breakRecordInSession; }
  int NormalGameStartTimes() const { return settingData.normalGameStartTimes; }
  int AdventureGameStartTimes() const { return settingData.adventureGameStartTimes; }
  bool HasSendCPEStart20_7Log() const { return settingData.hasSendCPEStart20_7Log; }
  bool HasSendCPEStart25_10Log() const { return settingData.hasSendCPEStart25_10Log; }
  bool HasSendCPEStart30_15Log() const { return settingData.hasSendCPEStart30_15Log; }
  bool HasSendCPEStart40_20Log() const { return settingData.hasSendCPEStart40_20Log; }
  bool HasSendCPEStart50_25Log() const { return settingData.hasSendCPEStart50_25Log; }
  bool HasSendCPEStart60_30Log() const { return settingData.hasSendCPEStart60_30Log; }

  void SetSoundOpened(bool value);
  void SetMusicOpened(bool value);
  void SetNotiOpened(bool value) { Set(&SettingData::notiOpened, value); }
  void SetVibrateOpened(bool value) { Set(&SettingData::vibrateOpened, value); }
  void SetPopGDPR(bool value) { Set(&SettingData::popGDPR, value); }
  void SetPopRate(bool value) { Set(&SettingData::popRate, value); }
  void SetPopNoti(bool value) { Set(&SettingData::popNoti, value); }
  void SetGuideEnd(bool value) { Set(&SettingData::guideEnd, value); }
  void SetGameCount(int value) { Set(&SettingData::gameCount, value); }
  void SetGameOverCount(int value);
  void SetBreakRecordInSession(bool value) { Set(&SettingData::breakRecordInSession, value); }
  void SetNormalGameStartTimes(int value);
  void SetAdventureGameStartTimes(int value);
  void SetHasSendCPEStart20_7Log(bool value) { Set(&SettingData::hasSendCPEStart20_7Log, value); }
  void SetHasSendCPEStart25_10Log(bool value) { Set(&SettingData::hasSendCPEStart25_10Log, value); }
  void SetHasSendCPEStart30_15Log(bool value) { Set(&SettingData::hasSendCPEStart30_15Log, value); }
  void SetHasSendCPEStart40_20Log(bool value) { Set(&SettingData::hasSendCPEStart40_20Log, value); }
  void SetHasSendCPEStart50_25Log(bool value) { Set(&SettingData::hasSendCPEStart50_25Log, value); }
  void SetHasSendCPEStart60_30Log(bool value) { Set(&SettingData::hasSendCPEStart60_30Log, value); }

  std::int64_t LastOpenDayLoginTime() const { return sensitiveData.lastOpenDayLoginTime; }
  int CurDayLoginIndex() const { return sensitiveData.curDayLoginIndex; }
  bool NeedShowNextDayBubble() const { return sensitiveData.needShowNextDayBubble; }

  void SetLastOpenDayLoginTime(std::int64_t value) {
    Set(&SensitiveData::lastOpenDayLoginTime, value);
  }
  // Days count from 1 to LOGIN_CYCLE_DAYS, so 0 is not a valid index and the day after 7 is 1
  // again, not 8.
  void SetCurDayLoginIndex(int value);

  void AddMedal(MedalInfo medal);

  // Adding does not save: revenue arrives with every impression.
  float TaichiAdsRevenue() const { return taichiData.taichiAdsRevenue; }
  // Changes only the total in memory. An amount added after the last SaveGoogleAdsTaichiData is
  // lost if the game stops before the next one.
  void AddTaichiRevenue(float amount) { taichiData.taichiAdsRevenue += amount; }
  void ClearTaichiRevenue();
  void SaveGoogleAdsTaichiData() const;

  bool HasGuideLog(std::string_view key) const;
  bool HasLoginLog(std::string_view key) const;
  // The log holds strings of its own, so the characters behind `key` need to last only for the
  // call.
  void AddGuideLog(std::string_view key);
  void AddLoginLog(std::string_view key);

  // These move the two difficulty types by the counters. `eventSimpleNum` is the level's range of
  // losses after which it gets easier.
  void CheckDynamicControlTypeNormalChange();
  // Without a second argument the span is empty, so the check has to cope with a level that gives
  // no range of losses.
  void CheckDynamicControlTypeEventChange(bool dynamicNormalChanged,
                                          std::span<const int> eventSimpleNum = {});

  // What the end of a game does to the counters, followed by the check of its mode. `score` is the
  // final one, which MaxScore includes already.
  void CountNormalRound(int score);
  // The new best is already in MaxScore() here. After a best of 500 and a final score of 620,
  // MaxScore() is 620, so a test for a score above it would never succeed; the 500 has to come
  // from LastMaxScore().
  void CountNewBest(int score);
  // The span does not own its numbers: the level's array must stay alive until the call returns.
  void CountEventLoss(int score, std::span<const int> eventSimpleNum);
  void CountEventWin();

  // What the setters tell the analytics and the rating prompt, which app/ connects.
  Subject<bool> soundSwitched;
  Subject<bool> musicSwitched;
  // The subjects without a type carry no value, so a listener that needs the new count reads it
  // from the getter.
  Subject<> gameOverCounted;
  Subject<> gameStartCounted;
  Subject<> ratingDue;

 private:
  void Init();
  void SetGameTime();
  // A template without its body here can be used only where its definition is visible too. Being
  // private, it is of use only to the class's own code.
  template <class Visit>
  void ForEachWrittenStamp(const Visit& visit);
  std::int64_t NewestStamp();
  void MoveStamps(std::int64_t from, std::int64_t by);
  // Const, so it can only work out a type from the counters and the range; storing the result is
  // left to the caller.
  int NextEventType(std::span<const int> eventSimpleNum) const;
  // Takes the list as a parameter, so that the guide log and the login log can share one way of
  // adding.
  void AddLog(std::vector<std::string>& log, std::string_view key, std::string_view refusal);

  // Both parameters fix T, so the value must have exactly the field's type: a std::int64_t passed
  // for an int field does not compile instead of being cut short. SetMaxScore(620) gives UserData
  // and int, writes 620 to userData.maxScore and saves userData.
  template <class Record, class T>
  void Set(T Record::*field, const T& value) {
    // std::tie makes a tuple of references, hence the lookup by Record& and not by Record, and the
    // result is the member itself, not a copy. The lookup needs each type to occur once. LogData
    // and GoogleAdsTaichiData are left out, so their fields cannot go through Set.
    Record& record = std::get<Record&>(std::tie(userData, settingData, sensitiveData));
    record.*field = value;
    // Comes after the assignment, as the whole record is saved as it stands at this moment. The
    // record's type picks the overload.
    Save(record);
  }

  void Save(const UserData& record) const;
  void Save(const SettingData& record) const;
  void Save(const SensitiveData& record) const;
  // Serves the two logs, which grow by whole entries and do not pass through Set.
  void Save(const LogData& record) const;

  // A further record that is to use Set needs a place in its std::tie and a Save overload of its
  // own.
  UserData userData;
  SettingData settingData;
  LogData logData;
  SensitiveData sensitiveData;
  GoogleAdsTaichiData taichiData;
  SaveSettings mSensitiveSettings;
  SaveSettings mGoogleAdsTaichiSettings;
  // Kept as a function, so the id can be asked for when it is needed. Whatever the function refers
  // to must live as long as the proxy.
  std::function<std::string()> mGetUdid;
};

}  // namespace Vostrel::Scripts
