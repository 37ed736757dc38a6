/*
 * Keeps the shapes as small drawings with their weights and turns them at compile time into the
 * tables that the generator reads. ShapeAt parses one drawing, WeightsIn takes one column of
 * weights, and ForEveryShape runs either over the whole catalogue. A shape is known by its place
 * in the list alone, so moving an entry changes its type and upsets every index written elsewhere,
 * such as those in avoid109Duplication.
 */
#include "puzzle/generator/shape_catalogue.h"

#include <algorithm>
#include <string_view>

namespace Game::Scripts::Game::Core {
namespace {

// One drawing, with '#' for a cell, '.' for a hole and '/' between rows, and its weight in each of
// the three exported tables. All rows of a drawing must be equally long, since ShapeAt takes the
// width from the first. A weight of 0 keeps the shape out of every search that uses that table.
struct Entry {
  std::string_view rows;
  int easyWeight;
  int weight;
  int bestFitWeight;
};

// Rows run from top to bottom. The number on the right is the shape type.
constexpr std::array<Entry, SHAPE_COUNT> CATALOGUE{{
    {"#", 10, 10, 0},                    // 1
    {"##", 40, 40, 40},                  // 2
    {"#/#", 40, 40, 40},                 // 3
    {".#/#.", 30, 30, 30},               // 4
    {"#./.#", 30, 30, 30},               // 5
    {"#/#/#", 80, 80, 80},               // 6
    {"###", 80, 80, 80},                 // 7
    {".#/##", 60, 60, 80},               // 8
    {"##/#.", 60, 60, 80},               // 9
    {"##/.#", 60, 60, 80},               // 10
    {"#./##", 60, 60, 80},               // 11
    {"..#/.#./#..", 30, 60, 20},         // 12
    {"#../.#./..#", 30, 60, 20},         // 13
    {"##/##", 150, 150, 30},             // 14
    {"##/#./#.", 80, 80, 80},            // 15
    {".#/.#/##", 80, 80, 80},            // 16
    {"###/..#", 80, 80, 80},             // 17
    {"###/#..", 80, 80, 80},             // 18
    {"##/.#/.#", 80, 80, 80},            // 19
    {"..#/###", 80, 80, 80},             // 20
    {"#../###", 80, 80, 80},             // 21
    {"#./#./##", 80, 80, 80},            // 22
    {"####", 80, 80, 80},                // 23
    {"#/#/#/#", 80, 80, 80},             // 24
    {"###/.#.", 60, 60, 80},             // 25
    {".#./###", 60, 60, 80},             // 26
    {"#./##/#.", 60, 60, 80},            // 27
    {".#/##/.#", 60, 60, 80},            // 28
    {".##/##.", 60, 60, 80},             // 29
    {"#./##/.#", 60, 60, 80},            // 30
    {"##./.##", 60, 60, 80},             // 31
    {".#/##/#.", 60, 60, 80},            // 32
    {"..#/###/..#", 0, 60, 20},          // 33
    {"#../###/#..", 0, 60, 20},          // 34
    {"###/.#./.#.", 0, 60, 20},          // 35
    {".#./.#./###", 0, 60, 20},          // 36
    {"#../#../###", 60, 60, 80},         // 37
    {"..#/..#/###", 80, 80, 80},         // 38
    {"###/..#/..#", 80, 80, 80},         // 39
    {"###/#../#..", 80, 80, 80},         // 40
    {"#####", 120, 120, 0},              // 41
    {"#/#/#/#/#", 120, 120, 0},          // 42
    {".#./###/.#.", 0, 150, 20},         // 43
    {"##/##/##", 120, 120, 20},          // 44
    {"###/###", 120, 120, 20},           // 45
    {"###/###/###", 0, 0, 0},            // 46
    {"...#/..#./.#../#...", 0, 40, 20},  // 47
    {"#.../.#../..#./...#", 0, 40, 20},  // 48
    {"#.#/###", 0, 60, 40},              // 49
    {"##/#./##", 0, 60, 40},             // 50
    {"##/.#/##", 0, 60, 40},             // 51
    {"###/#.#", 0, 60, 40},              // 52
    {"##/#./#./#.", 0, 40, 40},          // 53
    {"#.../####", 0, 40, 40},            // 54
    {"...#/####", 0, 40, 40},            // 55
    {"##/.#/.#/.#", 0, 40, 40},          // 56
    {"#../##./###", 0, 40, 20},          // 57
    {"..#/.##/###", 0, 40, 20},          // 58
    {"###/##./#..", 0, 40, 20},          // 59
    {"###/.##/..#", 0, 40, 20},          // 60
    {".#/##/##", 0, 40, 40},             // 61
    {"#./##/##", 0, 60, 40},             // 62
    {"##/##/#.", 0, 60, 40},             // 63
    {"##/##/.#", 0, 60, 40},             // 64
    {".##/###", 0, 60, 40},              // 65
    {"###/.##", 0, 60, 40},              // 66
    {"###/##.", 0, 60, 40},              // 67
    {"##./###", 0, 60, 40},              // 68
}};

constexpr CatalogueShape ShapeAt(int index) {
  const std::string_view rows = CATALOGUE[index].rows;
  const int length = static_cast<int>(rows.size());
  // A drawing of one row has no slash, and find then returns a huge value, so the minimum falls
  // back to the full length: "####" is 4 wide.
  const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
  // Each row but the last brings a slash, and the added 1 makes up for the missing one. "##/#./#."
  // has 8 characters and a width of 2, so its height is 9 / 3 = 3.
  const int height = (length + 1) / (width + 1);

  CatalogueShape shape{index, width, height};
  // The top-left corners that keep the bounding box on the board: on a side of 9, a shape 4 wide
  // can start in columns 0 to 5.
  shape.positions =
      GridMatrix::Block(0, 0, GridMatrix::SIDE + 1 - width, GridMatrix::SIDE + 1 - height);
  for (int i = 0; i < length; ++i) {
    if (rows[i] != '#') continue;
    // The slash counts as an extra column, hence width + 1. In "#../###" the character at 4 gives
    // x = 0 and y = 1.
    const int x = i % (width + 1);
    const int y = i / (width + 1);
    shape.cells.Set(y, x);
    // Here dy counts up from the bottom row, while y above counts down from the top. The array has
    // room for nine cells, which the 3 by 3 block fills exactly.
    shape.offsets[shape.cellCount++] = Vec2i(x, height - 1 - y);
  }
  return shape;
}

// The element type comes from the call for index 0, so valueAt has to return one type throughout,
// and one with a default value.
constexpr auto ForEveryShape(auto valueAt) {
  std::array<decltype(valueAt(0)), SHAPE_COUNT> values{};
  for (int index = 0; index < SHAPE_COUNT; ++index) values[index] = valueAt(index);
  return values;
}

constexpr ShapeWeights WeightsIn(int Entry::*column) {
  return ForEveryShape([column](int index) { return CATALOGUE[index].*column; });
}

}  // namespace

// The header declares these tables extern, which gives them external linkage in spite of
// constexpr. Being constants, they are ready before any start-up code of another source reads
// them.
constexpr std::array<CatalogueShape, SHAPE_COUNT> shapeList = ForEveryShape(ShapeAt);
// Reads shapeList, so it has to stay below it.
constexpr std::array<int, SHAPE_COUNT> shapeGridCount =
    ForEveryShape([](int index) { return shapeList[index].cellCount; });
constexpr ShapeWeights shapePower_easy = WeightsIn(&Entry::easyWeight);
constexpr ShapeWeights shapePower = WeightsIn(&Entry::weight);
constexpr ShapeWeights shapePowerFor304 = WeightsIn(&Entry::bestFitWeight);

}  // namespace Game::Scripts::Game::Core
