#pragma once

#include "engine/storage/record_json.h"
#include "frame/user_records.h"

// These names are the format of the save files.
namespace OrvantelGame {

constexpr auto FieldsOf(const MedalInfo&) {
  return std::tuple{
      Field{"beltNum", &MedalInfo::beltNum},
      Field{"bgNum", &MedalInfo::bgNum},
      Field{"centerNum", &MedalInfo::centerNum},
      Field{"date", &MedalInfo::date},
  };
}

}  // namespace OrvantelGame

namespace Vostrel::Scripts {

constexpr auto FieldsOf(const UserData&) {
  return std::tuple{
      Field{"curEventLevel", &UserData::curEventLevel},
      Field{"curEventId", &UserData::curEventId},
      Field{"regTimeStamp", &UserData::regTimeStamp},
      Field{"lastLoginTimeStamp", &UserData::lastLoginTimeStamp},
      Field{"interAdWatched", &UserData::interAdWatched},
      Field{"rvAdWatched", &UserData::rvAdWatched},
      Field{"curInterBidLevel", &UserData::curInterBidLevel},
      Field{"interBidLevelChange", &UserData::interBidLevelChange},
      Field{"interStableParam", &UserData::interStableParam},
      Field{"isFirstChangeBidLevel", &UserData::isFirstChangeBidLevel},
      Field{"curRvBidLevel", &UserData::curRvBidLevel},
      Field{"rvBidLevelChange", &UserData::rvBidLevelChange},
      Field{"canAdsShow", &UserData::canAdsShow},
      Field{"bannerShow", &UserData::bannerShow},
      Field{"userId", &UserData::userId},
      Field{"firstEnterGame", &UserData::firstEnterGame},
      Field{"diffControlWinCnt", &UserData::diffControlWinCnt},
      Field{"guideSessionEnd", &UserData::guideSessionEnd},
      Field{"maxScore", &UserData::maxScore},
      Field{"lastMaxScore", &UserData::lastMaxScore},
      Field{"medals", &UserData::medals},
      Field{"eventEnabled", &UserData::eventEnabled},
      Field{"eventStartTime", &UserData::eventStartTime},
      Field{"dynamicControlTypeNormal", &UserData::dynamicControlTypeNormal},
      Field{"lastBreakTimeStamp", &UserData::lastBreakTimeStamp},
      Field{"notBreakRoundCount", &UserData::notBreakRoundCount},
      Field{"lessScoreRoundCount", &UserData::lessScoreRoundCount},
      Field{"dynamicControlTypeEvent", &UserData::dynamicControlTypeEvent},
      Field{"eventLoseRoundCount", &UserData::eventLoseRoundCount},
      Field{"eventWinRoundCount", &UserData::eventWinRoundCount},
  };
}

constexpr auto FieldsOf(const SettingData&) {
  return std::tuple{
      Field{"soundOpened", &SettingData::soundOpened},
      Field{"musicOpened", &SettingData::musicOpened},
      Field{"notiOpened", &SettingData::notiOpened},
      Field{"vibrateOpened", &SettingData::vibrateOpened},
      Field{"popGDPR", &SettingData::popGDPR},
      Field{"popRate", &SettingData::popRate},
      Field{"popNoti", &SettingData::popNoti},
      Field{"guideEnd", &SettingData::guideEnd},
      Field{"gameCount", &SettingData::gameCount},
      Field{"gameOverCount", &SettingData::gameOverCount},
      Field{"breakRecordInSession", &SettingData::breakRecordInSession},
      Field{"normalGameStartTimes", &SettingData::normalGameStartTimes},
      Field{"adventureGameStartTimes", &SettingData::adventureGameStartTimes},
      Field{"hasSendCPEStart20_7Log", &SettingData::hasSendCPEStart20_7Log},
      Field{"hasSendCPEStart25_10Log", &SettingData::hasSendCPEStart25_10Log},
      Field{"hasSendCPEStart30_15Log", &SettingData::hasSendCPEStart30_15Log},
      Field{"hasSendCPEStart40_20Log", &SettingData::hasSendCPEStart40_20Log},
      Field{"hasSendCPEStart50_25Log", &SettingData::hasSendCPEStart50_25Log},
      Field{"hasSendCPEStart60_30Log", &SettingData::hasSendCPEStart60_30Log},
  };
}

constexpr auto FieldsOf(const SensitiveData&) {
  return std::tuple{
      Field{"lastOpenDayLoginTime", &SensitiveData::lastOpenDayLoginTime},
      Field{"curDayLoginIndex", &SensitiveData::curDayLoginIndex},
      Field{"needShowNextDayBubble", &SensitiveData::needShowNextDayBubble},
  };
}

constexpr auto FieldsOf(const LogData&) {
  return std::tuple{
      Field{"guideLog", &LogData::guideLog},
      Field{"loginLog", &LogData::loginLog},
  };
}

}  // namespace Vostrel::Scripts

namespace Game::Scripts::Proxies {

constexpr auto FieldsOf(const GoogleAdsTaichiData&) {
  return std::tuple{
      Field{"taichiAdsRevenue", &GoogleAdsTaichiData::taichiAdsRevenue},
  };
}

}  // namespace Game::Scripts::Proxies
