#pragma once

#include <algorithm>
#include <tuple>

namespace engine {

// The values that a field may hold; a field outside them is damage. A NaN is outside any range. A
// record lists its ranges beside its fields, with a function in its own namespace:
//
//   constexpr auto RangesOf(const Cell&) {
//     return std::tuple{Range<Cell, int>{&Cell::x, 0, 8}, Range<Cell, int>{&Cell::y, 0, 8}};
//   }
template <class Record, class T>
struct Range {
  T Record::*member;
  T lowest;
  T highest;
};

template <class Record, class T>
Range(T Record::*, T, T) -> Range<Record, T>;

template <class Record, class T>
bool IsWithin(const Record& record, const Range<Record, T>& range) {
  const T& value = record.*range.member;
  return value >= range.lowest && value <= range.highest;
}

// Puts the fresh value into each field that is outside its range, and says whether there was one.
template <class Record, class... Ranges>
bool ResetOutOfRange(Record& record, const std::tuple<Ranges...>& ranges) {
  const Record fresh{};
  const auto reset = [&](const auto& range) {
    if (IsWithin(record, range)) return false;
    record.*range.member = fresh.*range.member;
    return true;
  };
  // Every field is looked at, so the bits are joined without a short cut.
  return std::apply([&](const auto&... range) { return (int{reset(range)} | ... | 0) != 0; },
                    ranges);
}

template <class Record>
bool ResetOutOfRange(Record& record) {
  return ResetOutOfRange(record, RangesOf(record));
}

// The record with each field that is beyond its range brought back to the nearer end, so that what
// play writes stays within what a reader accepts.
template <class Record>
Record Saturated(Record record) {
  const auto bring = [&](const auto& range) {
    record.*range.member = std::clamp(record.*range.member, range.lowest, range.highest);
  };
  std::apply([&](const auto&... range) { (bring(range), ...); }, RangesOf(record));
  return record;
}

template <class Record>
bool IsInRange(const Record& record) {
  return std::apply([&](const auto&... range) { return (IsWithin(record, range) && ...); },
                    RangesOf(record));
}

}  // namespace engine
