#include "frame/user_proxy.h"

#include <algorithm>

#include "config/configuration.h"
#include "config/table_manager.h"
#include "engine/host/application.h"
#include "engine/storage/save_store.h"
#include "foundation/log_manager.h"
#include "foundation/time_tool.h"
#include "frame/game_time.h"
#include "frame/stored_stamps.h"
#include "frame/user_record_fields.h"

namespace Vostrel::Scripts {
namespace {

constexpr int GAME_OVERS_BEFORE_RATING = 2;
constexpr int GAME_OVERS_BEFORE_ADS = 3;

bool IsSound(MedalInfo medal) { return !ResetOutOfRange(medal) && TimeTool::IsDate(medal.date); }

// A lost medal cannot be earned again, so a damaged one is damage to the whole record.
bool RepairRecord(UserData& record) {
  const bool wasOutOfRange = ResetOutOfRange(record);
  const auto damaged = std::ranges::remove_if(record.medals, [](auto& m) { return !IsSound(m); });
  const bool hadDamagedMedal = !damaged.empty();
  record.medals.erase(damaged.begin(), damaged.end());
  return wasOutOfRange || hadDamagedMedal;
}

template <class Record>
bool RepairRecord(Record& record) {
  return ResetOutOfRange(record);
}

// Level LevelCounts + 1 is the end of an event whose every level is won.
bool IsEventProgressSound(const UserData& data) {
  if (data.curEventId == -1) return true;
  const Tab_Eventconfig* event = TableManager::GetEventconfigByID(data.curEventId);
  return event && data.curEventLevel >= 1 && data.curEventLevel <= event->LevelCounts + 1;
}

template <class Record>
void LoadRecord(std::string_view key, Record& record, const SaveSettings& settings = {}) {
  Saves().Load(key, record, settings, [](Record& read) { return RepairRecord(read); });
}

bool Holds(const std::vector<std::string>& log, std::string_view key) {
  return std::ranges::find(log, key) != log.end();
}

}  // namespace

UserProxy::UserProxy(std::function<std::string()> getUdid)
    : Proxy(NAME),
      mSensitiveSettings{"SenstiveData", Config().passwords.sensitiveData},
      // Worth nothing to the player, so at a quit on a slow disk their records go first.
      mGoogleAdsTaichiSettings{.path = "GoogleAdsTaichiData", .canWait = true},
      mGetUdid(std::move(getUdid)) {}

void UserProxy::OnRegister() {
  LoadRecord(USER_DATA_SAVE_KEY, userData);
  LoadRecord(SENSITIVE_DATA_SAVE_KEY, sensitiveData, mSensitiveSettings);
  LoadRecord(SETTING_DATA_SAVE_KEY, settingData);
  LoadRecord(LOG_DATA_SAVE_KEY, logData);
  LoadRecord(GOOGLEADS_TAICHI_DATA_SAVE_KEY, taichiData, mGoogleAdsTaichiSettings);
  Init();
}

void UserProxy::CheckEventProgress() {
  if (IsEventProgressSound(userData)) return;
  const auto repair = [](UserData& read) {
    return RepairRecord(read) || !IsEventProgressSound(read);
  };
  const UserData source =
      Saves().Recover(USER_DATA_SAVE_KEY, UserData(), {}, repair).value_or(UserData());
  userData.curEventId = source.curEventId;
  userData.curEventLevel = source.curEventLevel;
  userData.eventStartTime = source.eventStartTime;
  Save(userData);
}

void UserProxy::Init() {
  SetGameTime();
  const std::int64_t now = TimeTool::GetCurTimeStamp();
  if (RegTimeStamp() <= 0) SetRegTimeStamp(now);
  if (UserId().empty()) SetUserId(mGetUdid());
  SetLastLoginTimeStamp(now);
}

// The clock may be wrong in either direction, for one launch or for days, and may be set while the
// game runs. The game's time is what no clock can move: on one start of the device it goes by the
// time since that start, and only a launch after a restart asks the clock (JudgeTime).
void UserProxy::SetGameTime() {
  const std::int64_t sinceBoot =
      std::chrono::floor<std::chrono::seconds>(App().SinceBoot()).count();
  std::optional<TimeMark> mark;
  Saves().Load(TIME_MARK_SAVE_KEY, mark);
  const TimeReading now{TimeTool::GetClockTimeStamp(), App().Device().bootId, sinceBoot,
                        NewestStamp()};
  const TimeVerdict verdict = JudgeTime(now, mark);
  if (verdict.moveBy > 0) MoveStamps(verdict.movedFrom, verdict.moveBy);
  TimeTool::SetGameTime(verdict.time);
  Saves().Save(TIME_MARK_SAVE_KEY, TimeMark{now.boot, sinceBoot, verdict.time, verdict.doubtFrom});
}

template <class Visit>
void UserProxy::ForEachWrittenStamp(const Visit& visit) {
  std::apply(
      [&](const auto&... stamp) {
        const auto visitOne = [&]<class Record>(const StoredStamp<Record>& one) {
          if (one.isWritten)
            visit(std::get<Record&>(std::tie(userData, sensitiveData)), one.member);
        };
        (visitOne(stamp), ...);
      },
      STORED_STAMPS);
}

std::int64_t UserProxy::NewestStamp() {
  std::int64_t newest = 0;
  ForEachWrittenStamp(
      [&](auto& record, auto member) { newest = std::max(newest, record.*member); });
  return newest;
}

// What was written while the time was only known to be no earlier moves forward once it is known,
// so that no event or day is counted from before it began.
void UserProxy::MoveStamps(std::int64_t from, std::int64_t by) {
  ForEachWrittenStamp([&](auto& record, auto member) {
    if (record.*member < from) return;
    record.*member += by;
    Save(record);
  });
}

void UserProxy::SetSoundOpened(bool value) {
  Set(&SettingData::soundOpened, value);
  soundSwitched.Emit(value);
}

void UserProxy::SetMusicOpened(bool value) {
  Set(&SettingData::musicOpened, value);
  musicSwitched.Emit(value);
}

void UserProxy::SetGameOverCount(int value) {
  settingData.gameOverCount = value;
  gameOverCounted.Emit();
  if (value == GAME_OVERS_BEFORE_RATING && !PopRate()) ratingDue.Emit();
  if (value == GAME_OVERS_BEFORE_ADS) SetCanAdsShow(true);
  Save(settingData);
}

void UserProxy::SetNormalGameStartTimes(int value) {
  settingData.normalGameStartTimes = value;
  gameStartCounted.Emit();
  Save(settingData);
}

void UserProxy::SetAdventureGameStartTimes(int value) {
  settingData.adventureGameStartTimes = value;
  gameStartCounted.Emit();
  Save(settingData);
}

void UserProxy::SetCurDayLoginIndex(int value) {
  const bool isCycleOver = value > LOGIN_CYCLE_DAYS;
  if (isCycleOver) sensitiveData.needShowNextDayBubble = false;
  Set(&SensitiveData::curDayLoginIndex, isCycleOver ? 1 : value);
}

void UserProxy::AddMedal(MedalInfo medal) {
  userData.medals.push_back(std::move(medal));
  Save(userData);
}

void UserProxy::ClearTaichiRevenue() {
  taichiData.taichiAdsRevenue = 0;
  SaveGoogleAdsTaichiData();
}

bool UserProxy::HasGuideLog(std::string_view key) const { return Holds(logData.guideLog, key); }
bool UserProxy::HasLoginLog(std::string_view key) const { return Holds(logData.loginLog, key); }

void UserProxy::AddGuideLog(std::string_view key) {
  AddLog(logData.guideLog, key, "Add guide log error: ");
}

void UserProxy::AddLoginLog(std::string_view key) {
  AddLog(logData.loginLog, key, "Add login log error: ");
}

void UserProxy::AddLog(std::vector<std::string>& log, std::string_view key,
                       std::string_view refusal) {
  if (Holds(log, key)) return LogManager::LogError(refusal, key);
  log.emplace_back(key);
  Save(logData);
}

// A count that play takes beyond its range stops there, since the next launch would take it for
// damage.
void UserProxy::Save(const UserData& record) const {
  Saves().Save(USER_DATA_SAVE_KEY, Saturated(record));
}

void UserProxy::Save(const LogData& record) const { Saves().Save(LOG_DATA_SAVE_KEY, record); }

void UserProxy::Save(const SettingData& record) const {
  Saves().Save(SETTING_DATA_SAVE_KEY, Saturated(record));
}

void UserProxy::Save(const SensitiveData& record) const {
  Saves().Save(SENSITIVE_DATA_SAVE_KEY, Saturated(record), mSensitiveSettings);
}

void UserProxy::SaveGoogleAdsTaichiData() const {
  Saves().Save(GOOGLEADS_TAICHI_DATA_SAVE_KEY, Saturated(taichiData), mGoogleAdsTaichiSettings);
}

}  // namespace Vostrel::Scripts
