/*
 * Describes the saved records to the storage code: which name each member has in the file and
 * which numbers it may hold. For each record type, FieldsOf gives a tuple of names with member
 * pointers, and RangesOf gives a tuple of member pointers with their lowest and highest values.
 * The argument of both is unnamed, since only its type matters: it picks the overload. Ranges of
 * time stamps are drawn from the shared list STORED_STAMPS, and the others are written out here. A
 * new member needs an entry in FieldsOf and, if it is a number, a range.
 */
#pragma once

#include <limits>

#include "engine/storage/record_json.h"
#include "engine/storage/record_ranges.h"
#include "frame/difficulty_types.h"
#include "frame/stored_stamps.h"
#include "frame/user_records.h"
#include "services/ads/bid_level_steps.h"

// These names are the format of the save files, and the ranges are the values that the game
// writes into them.
namespace OrvantelGame {

// The text is what stands in the file, and the pointer says where the value lives. A member can be
// renamed freely as long as its text stays; a new text would no longer match the files already
// saved.
constexpr auto FieldsOf(const MedalInfo&) {
  return std::tuple{
      Field{"beltNum", &MedalInfo::beltNum},
      Field{"bgNum", &MedalInfo::bgNum},
      Field{"centerNum", &MedalInfo::centerNum},
      Field{"date", &MedalInfo::date},
  };
}

// The date is held to TimeTool::IsDate.
constexpr auto RangesOf(const MedalInfo&) {
  using M = MedalInfo;
  // The largest int there is, so these ranges rule out nothing but negative numbers.
  constexpr int ANY = std::numeric_limits<int>::max();
  return std::tuple{Range<M, int>{&M::beltNum, 0, ANY}, Range<M, int>{&M::bgNum, 0, ANY},
                    Range<M, int>{&M::centerNum, 0, ANY}};
}

}  // namespace OrvantelGame

namespace Vostrel::Scripts {

// Far beyond any count, score or date, and low enough to be counted on and reckoned with.
constexpr int LARGEST_COUNT = 1'000'000'000;
// In Unix seconds this falls near the year 9892, so the year still has four digits. The value does
// not fit in 32 bits.
constexpr std::int64_t LATEST_STAMP = 250'000'000'000;

// Also the highest login index, as the days are numbered from 1.
constexpr int LOGIN_CYCLE_DAYS = 7;

// The range of a plain counter. Two counts at the limit add up to 2,000,000,000, which still fits
// in an int. The lowest value is 0 unless given: curEventId passes -1 for its initial value, and
// gameCount passes 1.
template <class Record>
constexpr Range<Record, int> AnyCount(int Record::*member, int lowest = 0) {
  return {member, lowest, LARGEST_COUNT};
}

// The ranges of the record's own stamps on the one list of them.
template <class Record>
constexpr auto StampRangesOf() {
  // Gives a tuple of one range for a stamp of this record and an empty tuple for a stamp of
  // another, so that joining them drops the foreign ones.
  const auto rangeOf = []<class Other>(const StoredStamp<Other>& stamp) {
    // This has to be if constexpr: the two branches return different types, and a member pointer
    // of another record would not fit into Range<Record>.
    if constexpr (std::is_same_v<Record, Other>) {
      // The lowest value comes from the list, as it differs between stamps: eventStartTime starts
      // at -1, the others at 0.
      return std::tuple{Range<Record, std::int64_t>{stamp.member, stamp.lowest, LATEST_STAMP}};
    } else {
      return std::tuple{};
    }
  };
  // Unpacks the list and joins the results in its order. With two stamps of UserData and one of
  // SensitiveData, SensitiveData would get () + () + (range), a tuple of one.
  return std::apply([&](const auto&... stamp) { return std::tuple_cat(rangeOf(stamp)...); },
                    STORED_STAMPS);
}

// Lists every member of UserData. One that is missing here has no name in the file, so its value
// would not outlast the run.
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

// The event's own numbers are held to its table once the tables are in
// (UserProxy::CheckEventProgress).
constexpr auto RangesOf(const UserData&) {
  using U = UserData;
  using namespace Ads;
  // The initial values in user_records.h have to lie within these ranges, or a new player's record
  // would break its own rules. The two bid level changes run from minus to plus the same number of
  // steps, as they count in both directions. Flags, the user id and the medals have no entry; the
  // medals' numbers have ranges of their own.
  return std::tuple_cat(
      StampRangesOf<U>(),
      std::tuple{
          AnyCount(&U::curEventLevel),
          AnyCount(&U::curEventId, -1),
          AnyCount(&U::interAdWatched),
          AnyCount(&U::rvAdWatched),
          AnyCount(&U::curInterBidLevel),
          Range<U, int>{&U::interBidLevelChange, -FIRST_INTER_STEPS, FIRST_INTER_STEPS},
          Range<U, int>{&U::interStableParam, 0, STABLE_STEPS},
          AnyCount(&U::curRvBidLevel),
          Range<U, int>{&U::rvBidLevelChange, -RV_STEPS, RV_STEPS},
          AnyCount(&U::diffControlWinCnt),
          AnyCount(&U::maxScore),
          AnyCount(&U::lastMaxScore),
          Range<U, int>{&U::dynamicControlTypeNormal, NORMAL_FAIR, NORMAL_STRUGGLING},
          AnyCount(&U::notBreakRoundCount),
          AnyCount(&U::lessScoreRoundCount),
          Range<U, int>{&U::dynamicControlTypeEvent, EVENT_FAIR, EVENT_HARD},
          AnyCount(&U::eventLoseRoundCount),
          AnyCount(&U::eventWinRoundCount),
      });
}

// The switches and the counts share one tuple; the member pointer tells the type of each value.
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

constexpr auto RangesOf(const SettingData&) {
  using S = SettingData;
  // Covers the four numbers of the record. The rest are flags, for which a range would say
  // nothing.
  return std::tuple{AnyCount(&S::gameCount, 1), AnyCount(&S::gameOverCount),
                    AnyCount(&S::normalGameStartTimes), AnyCount(&S::adventureGameStartTimes)};
}

constexpr auto FieldsOf(const SensitiveData&) {
  return std::tuple{
      Field{"lastOpenDayLoginTime", &SensitiveData::lastOpenDayLoginTime},
      Field{"curDayLoginIndex", &SensitiveData::curDayLoginIndex},
      Field{"needShowNextDayBubble", &SensitiveData::needShowNextDayBubble},
  };
}

constexpr auto RangesOf(const SensitiveData&) {
  using S = SensitiveData;
  // Joins the record's stamps with the day of the cycle, from 1 to 7; a stored 0 or 8 is outside.
  return std::tuple_cat(StampRangesOf<S>(),
                        std::tuple{Range<S, int>{&S::curDayLoginIndex, 1, LOGIN_CYCLE_DAYS}});
}

constexpr auto FieldsOf(const LogData&) {
  return std::tuple{
      Field{"guideLog", &LogData::guideLog},
      Field{"loginLog", &LogData::loginLog},
  };
}

// Two lists of strings hold no numbers to limit. The empty tuple lets general code treat this
// record like the others.
constexpr auto RangesOf(const LogData&) { return std::tuple{}; }

}  // namespace Vostrel::Scripts

namespace Game::Scripts::Proxies {

// Stands in the namespace of its record, where an unqualified call finds it through the type of
// its argument.
constexpr auto FieldsOf(const GoogleAdsTaichiData&) {
  return std::tuple{
      Field{"taichiAdsRevenue", &GoogleAdsTaichiData::taichiAdsRevenue},
  };
}

constexpr auto RangesOf(const GoogleAdsTaichiData&) {
  using G = GoogleAdsTaichiData;
  // A total below zero is outside the range. The upper limit, one thousand million, can be held
  // exactly by a float.
  return std::tuple{Range<G, float>{&G::taichiAdsRevenue, 0, 1e9f}};
}

}  // namespace Game::Scripts::Proxies
