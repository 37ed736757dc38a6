/*
 * Sends the events that mark a player's progress: game counts, starts in the first week, guide
 * steps and videos watched. Counts are compared with fixed tables for equality, so a number that
 * is passed over between two calls sends nothing. Start and guide events are also recorded in the
 * user data, which keeps them from going out twice. The game count and video events keep no such
 * record and rely on being called once for each change of their count.
 */
#include <algorithm>

#include <fmt/core.h>

#include "frame/game_facade.h"
#include "puzzle/game_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/first_week.h"
#include "services/outside/social_service.h"

namespace Vostrel::Scripts::Log {
namespace {

constexpr int winGameLevelLogList[] = {1,  3,  5,  10, 15, 20, 25, 30, 35,
                                       40, 45, 50, 60, 70, 80, 90, 100};

constexpr std::string_view GUIDE_STEPS[] = {LogEvent::GUIDE_STEP_1, LogEvent::GUIDE_STEP_2,
                                            LogEvent::GUIDE_STEP_3};

struct WatchedMilestone {
  int videos;
  std::string_view event;
};

constexpr WatchedMilestone WATCHED_MILESTONES[] = {
    {10, "Rv_Watch10"}, {30, "Rv_Watch30"}, {50, "Rv_Watch50"}, {100, "Rv_Watch100"}};

// One row of the start table. The member pointers name the user flag that belongs to the row, so
// the same code can test and set the flag of whichever row was reached.
struct StartMilestone {
  std::string_view event;
  int normalStarts;
  int adventureStarts;
  bool (UserProxy::*wasSent)() const;
  void (UserProxy::*setSent)(bool);
};

constexpr StartMilestone START_MILESTONES[] = {
    {"CPE_7d_StartTimes_20_7_20p", 20, 7, &UserProxy::HasSendCPEStart20_7Log,
     &UserProxy::SetHasSendCPEStart20_7Log},
    {"CPE_7d_StartTimes_25_10_17p", 25, 10, &UserProxy::HasSendCPEStart25_10Log,
     &UserProxy::SetHasSendCPEStart25_10Log},
    {"CPE_7d_StartTimes_30_15_15p", 30, 15, &UserProxy::HasSendCPEStart30_15Log,
     &UserProxy::SetHasSendCPEStart30_15Log},
    {"CPE_7d_StartTimes_40_20_12p", 40, 20, &UserProxy::HasSendCPEStart40_20Log,
     &UserProxy::SetHasSendCPEStart40_20Log},
    {"CPE_7d_StartTimes_50_25_10p", 50, 25, &UserProxy::HasSendCPEStart50_25Log,
     &UserProxy::SetHasSendCPEStart50_25Log},
    {"CPE_7d_StartTimes_60_30_8p", 60, 30, &UserProxy::HasSendCPEStart60_30Log,
     &UserProxy::SetHasSendCPEStart60_30Log},
};

void SendSocial(std::string_view eventKey) {
  if (FacebookManager* adapter = FacebookManager::Instance()) adapter->FBLogEvent(eventKey);
}

}  // namespace

void GameLogManager::SendWinGameLevelLog() const {
  const int count = User().GameCount();
  // A count of 15 sends "ShowWinGameLevel15", while 16 is not listed and sends nothing.
  if (std::ranges::count(winGameLevelLogList, count) == 0) return;
  SendAndTrack(fmt::format("ShowWinGameLevel{0}", count));
}

void GameLogManager::SendStartTimesEventWhenRegisterTimeLess7days() const {
  if (!IsInFirstWeek()) return;
  UserProxy& user = User();
  // Either count is enough, and the first matching row is taken: 20 normal starts with 3 adventure
  // starts pick the 20/7 row, 21 with 3 pick none.
  const auto* reached = std::ranges::find_if(START_MILESTONES, [&](const StartMilestone& row) {
    return row.normalStarts == user.NormalGameStartTimes() ||
           row.adventureStarts == user.AdventureGameStartTimes();
  });
  // The flag is needed because one count can rest on its number while the other grows: 20 normal
  // starts still match after the next adventure start.
  if (reached == std::end(START_MILESTONES) || (user.*reached->wasSent)()) return;
  (user.*reached->setSent)(true);
  SendAndTrack(reached->event);
}

void GameLogManager::SendGuideLog(std::string_view eventKey) const {
  if (User().HasGuideLog(eventKey)) return;
  const FirebaseParameters own{{"mode", GameManager::Instance().IsAdventure()}};
  Send(eventKey, own);
  if (eventKey == LogEvent::NEW_REGISTER) SendSocial(SocialService::COMPLETED_REGISTRATION);
  User().AddGuideLog(eventKey);
  // The three guide steps go to Track as well. NEW_REGISTER does not, but has its own Facebook
  // event above.
  if (std::ranges::count(GUIDE_STEPS, eventKey) > 0) Track(eventKey, own);
}

void GameLogManager::SendRvWatchedLog() const {
  for (const auto& [videos, event] : WATCHED_MILESTONES) {
    if (videos != User().RvAdWatched()) continue;
    Send(event);
    SendSocial(event);
  }
}

}  // namespace Vostrel::Scripts::Log
