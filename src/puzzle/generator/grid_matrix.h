#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "config/board_geometry.h"
#include "engine/core/geometry.h"
#include "foundation/namespaces.h"

namespace Game::Scripts::Game::Core {

// A set of board cells, one bit each: the occupied cells of a board, the cells of a piece or a
// line, or the positions of a shape. It iterates in scan order, row by row from the top.
class GridMatrix {
  __extension__ using Bits = unsigned __int128;

 public:
  static constexpr int SIDE = ConstDefine::X_NUM;
  static constexpr int CELLS = ConstDefine::CELL_NUM;
  static_assert(ConstDefine::Y_NUM == SIDE, "one side serves rows and columns alike");
  static_assert(CELLS <= 128, "a board is one bit a cell in 128 bits");

  class Iterator {
   public:
    explicit Iterator(Bits rest) : mRest(rest) {}
    Vec2i operator*() const { return GridMatrix(mRest).First(); }
    void operator++() { mRest &= mRest - 1; }
    bool operator==(const Iterator&) const = default;

   private:
    Bits mRest;
  };

  constexpr GridMatrix() = default;

  // Empty when the width or the height is below 1.
  static constexpr GridMatrix Block(int x, int y, int width, int height) {
    Bits bits = 0;
    for (int row = 0; row < height && width > 0; ++row) bits = bits << SIDE | ((1u << width) - 1);
    return GridMatrix(bits << IndexOf(y, x));
  }
  static constexpr GridMatrix Rows(int y, int count = 1) { return Block(0, y, SIDE, count); }
  static constexpr GridMatrix Columns(int x, int count = 1) { return Block(x, 0, count, SIDE); }

  static constexpr int IndexOf(int y, int x) { return y * SIDE + x; }

  constexpr bool At(int y, int x) const { return (mBits >> IndexOf(y, x) & 1) != 0; }
  constexpr void Set(int y, int x) { mBits |= Bits{1} << IndexOf(y, x); }

  constexpr bool IsEmpty() const { return mBits == 0; }
  constexpr int Count() const { return std::popcount(Low()) + std::popcount(High()); }
  constexpr bool Contains(GridMatrix other) const { return (other.mBits & ~mBits) == 0; }
  constexpr bool Overlaps(GridMatrix other) const { return (mBits & other.mBits) != 0; }

  // These two need a set with enough cells.
  Vec2i First() const {
    const unsigned index = Low() != 0 ? std::countr_zero(Low()) : 64 + std::countr_zero(High());
    return {index % SIDE, index / SIDE};
  }
  Vec2i Nth(int n) const {
    Iterator cell = begin();
    while (n-- > 0) ++cell;
    return *cell;
  }

  // A cell that leaves at the side comes back in the next row: the caller keeps them on the board.
  GridMatrix MovedBy(Vec2i step) const { return GridMatrix(mBits << IndexOf(step.y, step.x)); }
  GridMatrix MovedBack(Vec2i step) const { return GridMatrix(mBits >> IndexOf(step.y, step.x)); }

  // The cells and their four neighbours.
  constexpr GridMatrix Grown() const {
    constexpr Bits LEFT = ALL / ((1u << SIDE) - 1);
    constexpr Bits RIGHT = LEFT << (SIDE - 1);
    const Bits across = (mBits & ~RIGHT) << 1 | (mBits & ~LEFT) >> 1;
    return GridMatrix((mBits | across | mBits << SIDE | mBits >> SIDE) & ALL);
  }

  constexpr GridMatrix operator~() const { return GridMatrix(~mBits & ALL); }
  constexpr GridMatrix operator|(GridMatrix other) const { return GridMatrix(mBits | other.mBits); }
  constexpr GridMatrix operator&(GridMatrix other) const { return GridMatrix(mBits & other.mBits); }
  constexpr GridMatrix operator-(GridMatrix other) const { return *this & ~other; }
  constexpr GridMatrix& operator|=(GridMatrix other) { return *this = *this | other; }
  constexpr GridMatrix& operator&=(GridMatrix other) { return *this = *this & other; }
  constexpr GridMatrix& operator-=(GridMatrix other) { return *this = *this - other; }
  bool operator==(const GridMatrix&) const = default;

  Iterator begin() const { return Iterator(mBits); }
  Iterator end() const { return Iterator(0); }

 private:
  static constexpr Bits ALL = (Bits{1} << CELLS) - 1;

  constexpr explicit GridMatrix(Bits bits) : mBits(bits) {}
  constexpr std::uint64_t Low() const { return static_cast<std::uint64_t>(mBits); }
  constexpr std::uint64_t High() const { return static_cast<std::uint64_t>(mBits >> 64); }

  Bits mBits = 0;
};

// The boxes, left to right and then top to bottom.
inline constexpr std::array<GridMatrix, ConstDefine::SQUARE_NUM> squareClearList = [] {
  using namespace ConstDefine;
  std::array<GridMatrix, SQUARE_NUM> boxes;
  for (int box = 0; box < SQUARE_NUM; ++box) {
    const int x = box % BOXES_ACROSS * BOX_SIDE, y = box / BOXES_ACROSS * BOX_SIDE;
    boxes[box] = GridMatrix::Block(x, y, BOX_SIDE, BOX_SIDE);
  }
  return boxes;
}();

}  // namespace Game::Scripts::Game::Core
