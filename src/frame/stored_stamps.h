#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "frame/user_records.h"

namespace Vostrel::Scripts {

// A stamp of the player's records. The lowest value that it may hold is -1 for one that marks
// something not yet begun. The game's time is judged by the stamps that the game writes, and a
// guess that ends moves them; one that is only read stays as it was stored.
template <class Record>
struct StoredStamp {
  std::int64_t Record::*member;
  std::int64_t lowest;
  bool isWritten;
};

// Every stamp that the game keeps in the records; the ranges of the records and the game's time
// (UserProxy) go through this list alone.
inline constexpr std::tuple STORED_STAMPS{
    StoredStamp<UserData>{&UserData::regTimeStamp, 0, true},
    StoredStamp<UserData>{&UserData::lastLoginTimeStamp, 0, true},
    StoredStamp<UserData>{&UserData::eventStartTime, -1, true},
    StoredStamp<UserData>{&UserData::lastBreakTimeStamp, 0, true},
    StoredStamp<SensitiveData>{&SensitiveData::lastOpenDayLoginTime, 0, false},
};

// The rating's time is a stamp of its own key, which the game only reads.
inline constexpr std::string_view RATING_STAMP_KEY = "last.open.rate.time";

}  // namespace Vostrel::Scripts
