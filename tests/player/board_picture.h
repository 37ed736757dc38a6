#pragma once

#include <string>
#include <vector>

#include "puzzle/board_records.h"

namespace kelvadra {

// Rows from the top: a dot is empty, '#' blocked, and a hexadecimal digit the GridType of that
// number. Whatever is left out is empty.
using BoardPicture = std::vector<std::string>;

BoardCells CellsOf(const BoardPicture& rows);

// Always nine whole rows.
BoardPicture PictureOf(const BoardCells& cells);

// The orange piece that fills a rectangle of this size.
EventShapeData Block(int width = 1, int height = 1);

}  // namespace kelvadra
