#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "puzzle/generator/grid_matrix.h"

namespace kelvadra {

// The letters of the seven colours, in the order of their numbers, and of a palette's inks.
inline constexpr std::string_view COLOR_LETTERS = "oprlybg";
inline constexpr std::string_view INK_LETTERS = "abc";

inline constexpr char EMPTY_LETTER = '.';

// A drawing the size of the board: a letter for each cell, row by row from the top.
struct Motif {
  std::string name;
  std::string letters;

  char At(Vec2i cell) const { return letters[GridMatrix::IndexOf(cell.y, cell.x)]; }
  GridMatrix Drawn() const;
};

// What content/levels/motifs.txt holds; its head describes the format.
struct Motifs {
  std::map<int, std::vector<Motif>> picturesByEvent;
  std::vector<Motif> centres;
  std::vector<Motif> frames;
};

// Throws with the file and the line of the first mistake.
Motifs ReadMotifs(const std::filesystem::path& file);

}  // namespace kelvadra
