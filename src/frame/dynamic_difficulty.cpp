/*
 * Keeps one difficulty type for normal rounds and one for event rounds, and moves them by how the
 * player has been doing. The four Count methods update the stored counts first and then run a
 * check that reads them back, so that order matters. The normal check can run the event check too:
 * a player newly found stuck or struggling gets easy event rounds as well.
 */
#include "engine/core/random.h"
#include "foundation/time_tool.h"
#include "frame/difficulty_types.h"
#include "frame/user_proxy.h"

namespace Vostrel::Scripts {
namespace {

// A game that ends at or below this score was not really played.
constexpr int TRIVIAL_SCORE = 10;
constexpr int LOW_SCORE = 1000;

constexpr int MAX_DAYS_WITHOUT_BEST = 2;
constexpr int MAX_ROUNDS_WITHOUT_BEST = 14;
constexpr int MAX_LOW_ROUNDS = 9;
constexpr int WINS_FOR_HARD_FROM = 4;
constexpr int WINS_FOR_HARD_TO = 7;

bool IsLowRound(int score, int best) {
  return score > TRIVIAL_SCORE && score < LOW_SCORE && best < LOW_SCORE;
}

// Without a recorded best the days count as 0 and the rounds alone decide. Days are rounded up, so
// two days and an hour make 3, which is past the limit of 2.
bool IsStuck(const UserData& data) {
  const std::int64_t since = data.lastBreakTimeStamp;
  const int days =
      since >= 1 ? TimeTool::ComputeDiffDaysFromTimeStamp(since, TimeTool::GetAgreedTimeStamp())
                 : 0;
  return days > MAX_DAYS_WITHOUT_BEST || data.notBreakRoundCount > MAX_ROUNDS_WITHOUT_BEST;
}

// The chance grows with the streak, so that every length in the range is as likely to be the one
// that tips it.
bool StreakTips(int streak, int from, int to) {
  // With a range of 4 to 7, streaks of 4, 5, 6 and 7 tip with chances of 1/4, 1/3, 1/2 and 1. A
  // longer one would leave the draw an empty range.
  if (streak > to) return true;
  return streak >= from && SharedRandom().Range(streak, to + 1) == streak;
}

}  // namespace

// A change that runs no adventure check is saved with whatever is set next.
void UserProxy::CheckDynamicControlTypeNormalChange() {
  int& type = userData.dynamicControlTypeNormal;
  const auto easeTo = [&](int easier) {
    type = easier;
    CheckDynamicControlTypeEventChange(true);
  };
  const bool isStruggling = LessScoreRoundCount() > MAX_LOW_ROUNDS;

  if (type != NORMAL_FAIR && type != NORMAL_STUCK) {
    // Struggling lasts while the low count stays above 9. It gives way to fair first, so whether
    // the player is stuck is looked at only on the next check.
    if (type != NORMAL_STRUGGLING || !isStruggling) type = NORMAL_FAIR;
    return;
  }
  if (!IsStuck(userData)) {
    type = NORMAL_FAIR;
  } else if (type == NORMAL_FAIR) {
    easeTo(NORMAL_STUCK);
  }
  if (isStruggling) easeTo(NORMAL_STRUGGLING);
}

void UserProxy::CheckDynamicControlTypeEventChange(bool dynamicNormalChanged,
                                                   std::span<const int> eventSimpleNum) {
  const int normal = DynamicControlTypeNormal();
  const bool needsHelp =
      dynamicNormalChanged && (normal == NORMAL_STUCK || normal == NORMAL_STRUGGLING);
  SetDynamicControlTypeEvent(needsHelp ? EVENT_EASY : NextEventType(eventSimpleNum));
}

int UserProxy::NextEventType(std::span<const int> eventSimpleNum) const {
  const int type = DynamicControlTypeEvent();
  const int losses = EventLoseRoundCount();
  const int wins = EventWinRoundCount();
  // One loss ends hard and one win ends easy, each going back to fair and not straight to the
  // other.
  if (type == EVENT_HARD) return losses >= 1 ? EVENT_FAIR : type;
  if (type == EVENT_EASY) return wins >= 1 ? EVENT_FAIR : type;
  if (type != EVENT_FAIR) return EVENT_FAIR;

  const bool hasLostEnough =
      eventSimpleNum.size() == 2 && StreakTips(losses, eventSimpleNum[0], eventSimpleNum[1]);
  if (StreakTips(wins, WINS_FOR_HARD_FROM, WINS_FOR_HARD_TO)) return EVENT_HARD;
  return hasLostEnough ? EVENT_EASY : EVENT_FAIR;
}

void UserProxy::CountNormalRound(int score) {
  if (score <= TRIVIAL_SCORE) return;
  SetNotBreakRoundCount(NotBreakRoundCount() + 1);
  if (IsLowRound(score, MaxScore())) SetLessScoreRoundCount(LessScoreRoundCount() + 1);
  CheckDynamicControlTypeNormalChange();
}

// A best below 1000 still adds a low round, while one of 1000 or more clears the count, which ends
// struggling in the check below.
void UserProxy::CountNewBest(int score) {
  SetLastBreakTimeStamp(TimeTool::GetCurTimeStamp());
  SetNotBreakRoundCount(0);
  if (IsLowRound(score, MaxScore())) SetLessScoreRoundCount(LessScoreRoundCount() + 1);
  if (score >= LOW_SCORE) SetLessScoreRoundCount(0);
  CheckDynamicControlTypeNormalChange();
}

// A loss with a trivial score also leaves the win streak standing.
void UserProxy::CountEventLoss(int score, std::span<const int> eventSimpleNum) {
  if (score <= TRIVIAL_SCORE) return;
  SetEventLoseRoundCount(EventLoseRoundCount() + 1);
  SetEventWinRoundCount(0);
  CheckDynamicControlTypeEventChange(false, eventSimpleNum);
}

void UserProxy::CountEventWin() {
  SetEventWinRoundCount(EventWinRoundCount() + 1);
  SetEventLoseRoundCount(0);
  CheckDynamicControlTypeEventChange(false);
}

}  // namespace Vostrel::Scripts
