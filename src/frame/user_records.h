#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/game_types.h"

namespace Vostrel::Scripts {

// The player's progress. Time stamps are Unix seconds.
struct UserData {
  int curEventLevel = 0;
  int curEventId = -1;
  std::int64_t regTimeStamp = 0;
  std::int64_t lastLoginTimeStamp = 0;
  int interAdWatched = 0;
  int rvAdWatched = 0;
  int curInterBidLevel = 3;
  int interBidLevelChange = 0;
  int interStableParam = 0;
  bool isFirstChangeBidLevel = true;
  int curRvBidLevel = 1;
  int rvBidLevelChange = 0;
  bool canAdsShow = false;
  bool bannerShow = false;
  std::string userId;
  bool firstEnterGame = true;
  int diffControlWinCnt = 0;
  bool guideSessionEnd = false;
  int maxScore = 0;
  int lastMaxScore = 0;  // The best score before the current record.
  std::vector<MedalInfo> medals;
  bool eventEnabled = false;
  std::int64_t eventStartTime = -1;
  int dynamicControlTypeNormal = 1;
  std::int64_t lastBreakTimeStamp = 0;  // When the best score was last beaten; 0 for never.
  int notBreakRoundCount = 0;
  int lessScoreRoundCount = 0;
  int dynamicControlTypeEvent = 101;
  int eventLoseRoundCount = 0;
  int eventWinRoundCount = 0;
};

// The switches, the things that are asked only once, and the counts of games.
struct SettingData {
  bool soundOpened = true;
  bool musicOpened = false;
  bool notiOpened = true;
  bool vibrateOpened = true;
  bool popGDPR = true;   // The consent window is not to be opened.
  bool popRate = false;  // The rating prompt has been shown.
  bool popNoti = false;  // The notification permission has been asked for.
  bool guideEnd = false;
  int gameCount = 1;  // The number of the current game.
  int gameOverCount = 0;
  bool breakRecordInSession = false;
  int normalGameStartTimes = 0;
  int adventureGameStartTimes = 0;
  bool hasSendCPEStart20_7Log = false;
  bool hasSendCPEStart25_10Log = false;
  bool hasSendCPEStart30_15Log = false;
  bool hasSendCPEStart40_20Log = false;
  bool hasSendCPEStart50_25Log = false;
  bool hasSendCPEStart60_30Log = false;
};

// The seven-day login cycle, which is kept encrypted.
struct SensitiveData {
  std::int64_t lastOpenDayLoginTime = 0;
  int curDayLoginIndex = 1;
  bool needShowNextDayBubble = true;
};

// The analytics milestones that have been sent.
struct LogData {
  std::vector<std::string> guideLog;
  std::vector<std::string> loginLog;
};

}  // namespace Vostrel::Scripts

namespace Game::Scripts::Proxies {

// The advertising revenue since it was last reported.
struct GoogleAdsTaichiData {
  float taichiAdsRevenue = 0;
};

}  // namespace Game::Scripts::Proxies
