/*
 * Guards the shape tables that the generator and its placement tests build on. It checks that the
 * cells, boxes and counts of each shape agree, how a shape's coordinates relate to the board, and
 * the totals of the three weight tables.
 */
#include "puzzle/generator/shape_catalogue.h"

#include <numeric>

#include <gmock/gmock.h>

#include "rules/boards.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;

TEST(ShapeCatalogue, ShapesAreDistinctAndTouchAllFourSidesOfTheirBox) {
  for (const CatalogueShape& shape : shapeList) {
    SCOPED_TRACE(shape.Type());
    EXPECT_EQ(std::ranges::count(shapeList, shape.cells, &CatalogueShape::cells), 1);
    EXPECT_EQ(shape.cells.Count(), shapeGridCount[shape.index]);
    // Together with the loops below, this makes width and height the tightest box around the
    // cells.
    EXPECT_TRUE(GridMatrix::Block(0, 0, shape.width, shape.height).Contains(shape.cells));

    // The placement tests take a line through the box for a line through the piece.
    for (int y = 0; y < shape.height; ++y) EXPECT_TRUE(shape.cells.Overlaps(GridMatrix::Rows(y)));
    for (int x = 0; x < shape.width; ++x) EXPECT_TRUE(shape.cells.Overlaps(GridMatrix::Columns(x)));
  }
}

TEST(ShapeCatalogue, OffsetsCountUpwardFromTheLeftBottomCell) {
  const CatalogueShape& hook = ShapeOfType(17);
  EXPECT_EQ(hook.At({1, 1}), Occupied(Board({"", ".###", "...#"})));
  // The box starts at row 1 and is two high, so its bottom row is 1 + 2 - 1 = 2. The corner itself
  // is empty in this shape; offset (2, 0) is the cell hanging at the right.
  EXPECT_EQ(hook.LeftBottomAt({1, 1}), Vec2i(1, 2));
  EXPECT_THAT(hook.Offsets(), ElementsAre(Vec2i(0, 1), Vec2i(1, 1), Vec2i(2, 1), Vec2i(2, 0)));
}

TEST(ShapeCatalogue, WeightsAreThoseThatTheTablesWereTunedTo) {
  const auto sumAndUnused = [](const ShapeWeights& weights) {
    // Each pair holds the sum of the weights and the number of shapes with weight 0, so a retuned
    // table needs new numbers here.
    return std::pair<int, int>(std::reduce(weights.begin(), weights.end()),
                               std::ranges::count(weights, 0));
  };
  EXPECT_EQ(sumAndUnused(shapePower_easy), std::pair(2820, 28));
  EXPECT_EQ(sumAndUnused(shapePower), std::pair(4370, 1));
  EXPECT_EQ(sumAndUnused(shapePowerFor304), std::pair(3350, 4));
}

}  // namespace
}  // namespace kelvadra
