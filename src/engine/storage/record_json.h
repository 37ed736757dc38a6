#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// A record says once how it is stored, with a function in its own namespace:
//
//   constexpr auto FieldsOf(const Cell&) {
//     return std::tuple{Field{"x", &Cell::x}, Field{"y", &Cell::y}};
//   }
//
// A field is a bool, a number, an enumeration, a string or another record, or an optional, array,
// vector or map by string of those.
template <class Record, class T>
struct Field {
  const char* name;
  T Record::*member;
};
// clang 16 does not deduce an aggregate's arguments by itself.
template <class Record, class T>
Field(const char*, T Record::*) -> Field<Record, T>;

template <class T>
concept DescribedRecord = requires(const T& record) {
  FieldsOf(record);
};

template <class T, template <class...> class Template>
inline constexpr bool IS_KIND = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_KIND<Template<Args...>, Template> = true;

template <class T>
void ForEachField(T& record, auto visit) {
  std::apply([&](auto... field) { (visit(field.name, record.*field.member), ...); },
             FieldsOf(record));
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (DescribedRecord<T>) {
    Json object = Json::object();
    ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
    return object;
  } else if constexpr (IS_KIND<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (IS_KIND<T, std::map>) {
    Json object = Json::object();
    for (const auto& [name, element] : value) object[name] = ToJson(element);
    return object;
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return value;
  }
}

// Reads what fits and says whether the value as a whole had the right type. A field that is absent,
// of another type or out of its type's range keeps what it has, and such an element is left out of
// a vector or a map. An enumeration takes any number: its reader has to check it. `isWhole` turns
// false when anything stored inside was passed over that way, which no version of the game writes.
template <class T>
bool ReadJson(const Json& json, T& value, bool& isWhole);

template <class T>
bool ReadJson(const Json& json, T& value) {
  bool isWhole = true;
  return ReadJson(json, value, isWhole);
}

template <class T>
bool ReadJsonScalar(const Json& json, T& value) {
  bool fits = false;
  if constexpr (std::same_as<T, bool>) {
    fits = json.is_boolean();
  } else if constexpr (std::same_as<T, std::string>) {
    fits = json.is_string();
  } else if constexpr (std::floating_point<T>) {
    fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
  } else if (json.is_number_unsigned()) {
    fits = std::in_range<T>(json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    fits = std::in_range<T>(json.get<std::int64_t>());
  }
  if (fits) value = json.get<T>();
  return fits;
}

template <class T>
bool ReadJsonElements(const Json& json, std::vector<T>& values, bool& isWhole) {
  if (!json.is_array()) return false;
  values.clear();
  for (const Json& element : json) {
    T value{};
    if (ReadJson(element, value, isWhole)) {
      values.push_back(std::move(value));
    } else {
      isWhole = false;
    }
  }
  return true;
}

template <class T, std::size_t SIZE>
bool ReadJsonElements(const Json& json, std::array<T, SIZE>& values, bool& isWhole) {
  if (!json.is_array() || json.size() != SIZE) return false;
  for (std::size_t i = 0; i < SIZE; ++i) isWhole = ReadJson(json[i], values[i], isWhole) && isWhole;
  return true;
}

template <class T, class Order>
bool ReadJsonElements(const Json& json, std::map<std::string, T, Order>& values, bool& isWhole) {
  if (!json.is_object()) return false;
  values.clear();
  for (const auto& [name, element] : json.items()) {
    T value{};
    if (ReadJson(element, value, isWhole)) {
      values[name] = std::move(value);
    } else {
      isWhole = false;
    }
  }
  return true;
}

template <class T>
bool ReadJson(const Json& json, T& value, bool& isWhole) {
  if constexpr (DescribedRecord<T>) {
    if (!json.is_object()) return false;
    ForEachField(value, [&](const char* name, auto& field) {
      const auto found = json.find(name);
      if (found != json.end()) isWhole = ReadJson(*found, field, isWhole) && isWhole;
    });
    return true;
  } else if constexpr (IS_KIND<T, std::optional>) {
    auto read = value.value_or(typename T::value_type{});
    const bool fits = ReadJson(json, read, isWhole);
    if (fits) value = std::move(read);
    if (json.is_null()) value.reset();
    return fits || json.is_null();
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    const bool fits = ReadJsonScalar(json, number);
    value = static_cast<T>(number);
    return fits;
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    return ReadJsonElements(json, value, isWhole);
  } else {
    return ReadJsonScalar(json, value);
  }
}

}  // namespace engine
