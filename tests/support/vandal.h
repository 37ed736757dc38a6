#pragma once

#include <climits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/random.h"

// Damages JSON texts and files in the ways that a disk, an editor or a cheat would.
class Vandal {
 public:
  using Json = nlohmann::json;

  explicit Vandal(std::uint64_t seed) : mRandom(seed) {}

  // One of every type, and the numbers at which arithmetic goes wrong.
  static const Json& OddValues() {
    static const Json VALUES = {nullptr,        true,      "text",    Json::array({1, "x"}),
                                Json::object(), 0,         -1,        14,
                                1000,           0.5,       INT_MAX,   INT_MIN,
                                INT_MAX - 1,    INT64_MAX, INT64_MIN, UINT64_MAX,
                                1e38,           -1e308};
    return VALUES;
  }

  std::string Damaged(std::string text) {
    const int way = mRandom.Range(0, 6);
    Json json = Json::parse(text, nullptr, false);
    if (way >= 2 && !json.is_discarded()) {
      Retype(json, way == 2 ? 0.15 : 0.01);
      return json.dump();
    }
    if (way == 0 || text.empty()) return text.substr(0, PlaceIn(text));
    for (int bytes = mRandom.Range(1, 4); bytes > 0; --bytes) {
      text[PlaceIn(text)] ^= static_cast<char>(1 << mRandom.Range(0, 8));
    }
    return text;
  }

  void Damage(const std::filesystem::path& file) {
    const auto text = engine::ReadFile(file);
    if (text && !engine::WriteFile(file, Damaged(*text))) throw std::runtime_error(file);
  }

 private:
  int PlaceIn(const auto& range) { return mRandom.Range(0, static_cast<int>(range.size())); }

  // The cells of a board are so many that they would hardly ever all be spared.
  void Retype(Json& json, double chance) {
    for (Json& value : json) {
      if (mRandom.Unit() < chance) {
        value = OddValues()[PlaceIn(OddValues())];
      } else if (value.is_structured()) {
        Retype(value, value.is_array() && value.size() == 9 ? chance / 10 : chance);
      }
    }
  }

  engine::Random mRandom;
};
