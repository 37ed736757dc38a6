/*
 * Writes records to JSON and reads them back through the fields that FieldsOf lists for each type.
 * Reading works on an existing record: a value that fits replaces the old one, and whatever does
 * not fit leaves the old one in place. The tests therefore compare whole records instead of single
 * fields.
 */
#include "engine/storage/record_json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Kind { None = -1, Red = 3 };

struct Cell {
  Kind kind = Kind::None;
  bool operator==(const Cell&) const = default;
};

// The simple fields start with values other than zero or empty, so a field that was wrongly
// cleared differs from one that was left alone.
struct Sample {
  int count = 5;
  std::int64_t stamp = -1;
  float sum = 0.5f;
  bool flag = true;
  std::string name = "fresh";
  std::vector<int> list{1};
  std::array<std::array<std::optional<Cell>, 2>, 2> grid{};
  bool operator==(const Sample&) const = default;
};

constexpr auto FieldsOf(const Cell&) { return std::tuple{Field{"kind", &Cell::kind}}; }

constexpr auto FieldsOf(const Sample&) {
  return std::tuple{Field{"count", &Sample::count}, Field{"stamp", &Sample::stamp},
                    Field{"sum", &Sample::sum},     Field{"flag", &Sample::flag},
                    Field{"name", &Sample::name},   Field{"list", &Sample::list},
                    Field{"grid", &Sample::grid}};
}

// Starts from the given record, so a test can see what earlier contents become.
Sample Read(std::string_view text, Sample sample = {}) {
  ReadJson(Json::parse(text), sample);
  return sample;
}

TEST(RecordJson, ARecordGoesThereAndBack) {
  Sample sample{-2, 1LL << 40, 0.25f, false, "x", {}};
  sample.grid[1][0] = Cell{Kind::Red};
  const char* text = R"({"count": -2, "stamp": 1099511627776, "sum": 0.25, "flag": false,
      "name": "x", "list": [], "grid": [[null, null], [{"kind": 3}, null]]})";
  EXPECT_EQ(ToJson(sample), Json::parse(text));

  // The filled cell and the default list {1} must give way to the null and the empty list in the
  // text, which count as values here.
  Sample earlier;
  earlier.grid[0][0] = Cell{};
  EXPECT_EQ(Read(text, earlier), sample);
}

TEST(RecordJson, WhatDoesNotFitKeepsItsFreshValue) {
  // Numbers are neither converted nor cut: 1.5 is no int, 2147483648 is one above the largest int,
  // and 9223372036854775808 is one above the largest 64-bit value. The first grid has one row
  // where two are needed.
  for (const char* text :
       {"{}", "7", "[1]", "null", R"({"count": "9"})", R"({"count": 1.5})", R"({"count": null})",
        R"({"count": 2147483648})", R"({"count": -2147483649})", R"({"sum": 1e300})",
        R"({"stamp": 9223372036854775808})", R"({"flag": 0})", R"({"name": 4})", R"({"list": {}})",
        R"({"grid": [[{}, {}]]})", R"({"grid": [[3, "a"], 4]})"}) {
    EXPECT_EQ(Read(text), Sample{}) << text;
  }
  // A bad field does not stop those after it, and a bad element is left out of its list while its
  // neighbours stay.
  EXPECT_EQ(Read(R"({"flag": [], "count": 6, "list": [2, "x", 3]})"),
            (Sample{.count = 6, .list = {2, 3}}));
}

}  // namespace
}  // namespace engine
