/*
 * Converts between the board's cells and rows of text, one character a cell, and looks up
 * rectangular pieces in the shape catalogue.
 */
#include "player/board_picture.h"

#include <algorithm>

#include <fmt/format.h>

#include "puzzle/generator/shape_catalogue.h"

namespace kelvadra {
namespace {

// Type 10 becomes "a", which CellsOf reads back in base 16.
std::string SignOf(GridType type) {
  if (type == GridType::Empty) return ".";
  return type == GridType::None ? "#" : fmt::format("{:x}", static_cast<int>(type));
}

}  // namespace

BoardCells CellsOf(const BoardPicture& rows) {
  BoardCells cells{};
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const std::string cell = rows[y].substr(x, 1);
      // The cells are indexed by column first, the text by row. '#' becomes -1, the number of
      // GridType::None.
      if (cell != ".") cells[x][y] = GridType{cell == "#" ? -1 : std::stoi(cell, nullptr, 16)};
    }
  }
  return cells;
}

BoardPicture PictureOf(const BoardCells& cells) {
  BoardPicture rows(ConstDefine::Y_NUM);
  for (const auto& column : cells) {
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] += SignOf(column[y]);
  }
  return rows;
}

EventShapeData Block(int width, int height) {
  const auto shape = std::ranges::find_if(shapeList, [&](const CatalogueShape& entry) {
    return entry.width == width && entry.height == height && entry.cellCount == width * height;
  });
  // If no shape fills the rectangle, the index equals the list's size and at() throws.
  return {{shapeList.at(shape - shapeList.begin()).Type(), GridType::Orange}, {}};
}

}  // namespace kelvadra
