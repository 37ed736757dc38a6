#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The vocabulary of the table file, shared by its reader and its exporter.
namespace quilmo {

class TableReader;

inline constexpr std::string_view MAGIC = "QUILMO";

enum class FieldType {
  None,
  Int16,
  Int32,
  Int64,
  UInt16,
  UInt32,
  UInt64,
  Float,
  String,
  Bool,
  Enum,
  Struct,
  Double
};

constexpr FieldType ListOf(FieldType element) {
  return static_cast<FieldType>(100 + static_cast<int>(element));
}

// A tag stands before every value and says what type it has and which column it belongs to.
constexpr std::uint32_t MakeTag(FieldType type, std::uint32_t column) {
  return static_cast<std::uint32_t>(type) << 16 | column;
}

// Opens the block of one table.
inline constexpr std::uint32_t TABLE_TAG = MakeTag(ListOf(FieldType::Struct), 0);

template <class T>
inline constexpr FieldType FIELD_TYPE = FieldType::None;
template <>
inline constexpr FieldType FIELD_TYPE<int> = FieldType::Int32;
template <>
inline constexpr FieldType FIELD_TYPE<std::string> = FieldType::String;
template <class T>
inline constexpr FieldType FIELD_TYPE<std::vector<T>> = ListOf(FIELD_TYPE<T>);

// One column of a record: its name in the CSV file and the field that holds it.
template <class Record, class T>
struct Column {
  static_assert(FIELD_TYPE<T> != FieldType::None);

  std::string_view name;
  T Record::*field;

  constexpr Column(std::string_view name, T Record::*field) : name(name), field(field) {}
};

// Calls `visit(name, tag, value)` for each column of a record, in order.
template <class Record>
void ForEachColumn(Record& record, auto visit) {
  std::uint32_t index = 0;
  const auto visitOne = [&]<class Owner, class T>(Column<Owner, T> column) {
    visit(column.name, MakeTag(FIELD_TYPE<T>, index++), record.*column.field);
  };
  std::apply([&](auto... columns) { (visitOne(columns), ...); }, Record::Columns());
}

}  // namespace quilmo
