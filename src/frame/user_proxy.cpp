#include "frame/user_proxy.h"

#include <algorithm>

#include "config/configuration.h"
#include "engine/storage/save_store.h"
#include "foundation/log_manager.h"
#include "foundation/time_tool.h"
#include "frame/user_record_fields.h"

namespace Vostrel::Scripts {
namespace {

constexpr int GAME_OVERS_BEFORE_RATING = 2;
constexpr int GAME_OVERS_BEFORE_ADS = 3;
constexpr int LOGIN_CYCLE_DAYS = 7;

// Far beyond any count, score or date, and low enough to be counted on and reckoned with.
constexpr int LARGEST_COUNT = 1'000'000'000;
constexpr std::int64_t LATEST_STAMP = 250'000'000'000;

// A number that only a damaged file can hold keeps its fresh value, as one of the wrong type does.
template <class Record>
void LoadWithinRange(std::string_view key, Record& record, const SaveSettings& settings = {}) {
  const Record fresh = record;
  Saves().Load(key, record, settings);
  const auto check = [&]<class T>(const Field<Record, T>& field) {
    if constexpr (std::signed_integral<T>) {
      const std::int64_t limit = std::same_as<T, int> ? LARGEST_COUNT : LATEST_STAMP;
      T& number = record.*field.member;
      if (number < -limit || number > limit) number = fresh.*field.member;
    }
  };
  std::apply([&](const auto&... fields) { (check(fields), ...); }, FieldsOf(record));
}

bool Holds(const std::vector<std::string>& log, std::string_view key) {
  return std::ranges::find(log, key) != log.end();
}

}  // namespace

UserProxy::UserProxy(std::function<std::string()> getUdid)
    : Proxy(NAME),
      mSensitiveSettings{"SenstiveData", Config().passwords.sensitiveData},
      mGoogleAdsTaichiSettings{"GoogleAdsTaichiData"},
      mGetUdid(std::move(getUdid)) {}

void UserProxy::OnRegister() {
  LoadWithinRange(USER_DATA_SAVE_KEY, userData);
  LoadWithinRange(SENSITIVE_DATA_SAVE_KEY, sensitiveData, mSensitiveSettings);
  LoadWithinRange(SETTING_DATA_SAVE_KEY, settingData);
  Saves().Load(LOG_DATA_SAVE_KEY, logData);
  Saves().Load(GOOGLEADS_TAICHI_DATA_SAVE_KEY, taichiData, mGoogleAdsTaichiSettings);
  Init();
}

void UserProxy::Init() {
  DistrustFutureStamps();
  const std::int64_t now = TimeTool::GetCurTimeStamp();
  if (RegTimeStamp() <= 0) SetRegTimeStamp(now);
  if (UserId().empty()) SetUserId(mGetUdid());
  SetLastLoginTimeStamp(now);
}

// A clock that was set ahead and back leaves stamps in its future, which would hold the event, the
// second-day unlock and the difficulty until that day came round. The time of this start is the
// best guess of when they happened, so an event entered then runs its normal length from today.
void UserProxy::DistrustFutureStamps() {
  const std::int64_t now = TimeTool::GetCurTimeStamp();
  const auto distrust = [now](auto& record, auto... stamps) {
    bool isChanged = false;
    for (const auto stamp : {stamps...}) {
      if (!TimeTool::IsBeyondClock(record.*stamp)) continue;
      record.*stamp = now;
      isChanged = true;
    }
    return isChanged;
  };
  if (distrust(userData, &UserData::regTimeStamp, &UserData::lastLoginTimeStamp,
               &UserData::eventStartTime, &UserData::lastBreakTimeStamp)) {
    Save(userData);
  }
  if (distrust(sensitiveData, &SensitiveData::lastOpenDayLoginTime)) Save(sensitiveData);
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

void UserProxy::Save(const UserData& record) const { Saves().Save(USER_DATA_SAVE_KEY, record); }
void UserProxy::Save(const LogData& record) const { Saves().Save(LOG_DATA_SAVE_KEY, record); }

void UserProxy::Save(const SettingData& record) const {
  Saves().Save(SETTING_DATA_SAVE_KEY, record);
}

void UserProxy::Save(const SensitiveData& record) const {
  Saves().Save(SENSITIVE_DATA_SAVE_KEY, record, mSensitiveSettings);
}

void UserProxy::SaveGoogleAdsTaichiData() const {
  Saves().Save(GOOGLEADS_TAICHI_DATA_SAVE_KEY, taichiData, mGoogleAdsTaichiSettings);
}

}  // namespace Vostrel::Scripts
