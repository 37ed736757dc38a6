#include "level_maker/composer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "tables/layout_file.h"

namespace kelvadra {
namespace {

// The colours of the inks a, b and c. Each event has its own row, to go with its map.
constexpr std::string_view PALETTES[][5] = {
    {"ryo", "oyr", "yrg", "pyo", "gyr"},  // Autumn
    {"lpb", "blp", "plg", "gyl", "ylb"},  // Aurora
    {"lyo", "ygl", "oyb", "gly", "ryl"},  // Desert
    {"pyl", "ryg", "ylp", "bly", "oyg"},  // Summer
};

// The gem that stands in for each colour. There is no orange one.
constexpr std::array GEM_OF_COLOR{GridType::YellowGem, GridType::PurpleGem, GridType::RedGem,
                                  GridType::CyanGem,   GridType::YellowGem, GridType::DarkBlueGem,
                                  GridType::GreenGem};

// A pattern's cells at the start of an event and at its end.
constexpr double FIRST_CELLS = 20, LAST_CELLS = 36;

// What speaks against a pattern, in units of one cell too many or too few.
constexpr double REUSE_COST = 5;
constexpr double RECENT_USE_COST = 40;
constexpr std::size_t RECENT_PATTERNS = 10;
constexpr double WHIM = 4;

int ColorIndex(char letter) { return COLOR_LETTERS.find(std::tolower(letter)); }

void AddOnce(std::vector<GridType>& gems, GridType gem) {
  if (std::ranges::count(gems, gem) == 0) gems.push_back(gem);
}

// The gems that a picture's capitals ask for, from the top down.
std::vector<GridType> GemsOf(const Motif& picture) {
  std::vector<GridType> gems;
  for (const char letter : picture.letters) {
    if (std::isupper(letter)) AddOnce(gems, GEM_OF_COLOR[ColorIndex(letter)]);
  }
  return gems;
}

// A capital whose own gem is not among `gems` shows the first of them.
BoardCells Paint(const Motif& picture, std::span<const GridType> gems) {
  BoardCells board{};
  for (const Vec2i cell : picture.Drawn()) {
    const char letter = picture.At(cell);
    GridType& content = board[cell.x][cell.y];
    if (std::islower(letter) || gems.empty()) {
      content = GridType{static_cast<int>(GridType::Orange) + ColorIndex(letter)};
    } else {
      const GridType own = GEM_OF_COLOR[ColorIndex(letter)];
      content = std::ranges::count(gems, own) > 0 ? own : gems.front();
    }
  }
  return board;
}

Motif Combine(const Motif& centre, const Motif& frame, std::string_view palette) {
  Motif picture;
  for (const Vec2i cell : ~GridMatrix()) {
    const char letter = centre.At(cell) == EMPTY_LETTER ? frame.At(cell) : centre.At(cell);
    const std::size_t ink = INK_LETTERS.find(std::tolower(letter));
    const char color = ink == INK_LETTERS.npos ? letter : palette[ink];
    picture.letters += std::isupper(letter) ? std::toupper(color) : color;
  }
  return picture;
}

bool GoTogether(const Motif& centre, const Motif& frame) {
  return !centre.Drawn().Grown().Overlaps(frame.Drawn()) &&
         !FindFlaw(Paint(Combine(centre, frame, PALETTES[0][0]), {}));
}

}  // namespace

Composition Composer::Compose(const LevelPlan& plan) {
  const std::vector<Motif>& pictures = mMotifs.picturesByEvent[plan.eventId];
  const bool hasPicture = plan.number % 2 == 1 && plan.number / 2 < std::ssize(pictures);
  const Motif picture = hasPicture ? pictures[plan.number / 2] : NewPattern(plan);
  const std::vector<GridType> gems = ChooseGems(picture, plan.gemKinds);
  const BoardCells board = Paint(picture, gems);
  if (const std::optional<BoardFlaw> flaw = FindFlaw(board)) {
    throw std::runtime_error(fmt::format("the picture {}: {}", picture.name, flaw->message));
  }
  return {board, gems, !hasPicture};
}

Motif Composer::NewPattern(const LevelPlan& plan) {
  std::map<double, Pattern> choices;
  for (const Motif& frame : mMotifs.frames) {
    for (const Motif& centre : mMotifs.centres) {
      const Pattern pattern{&centre, &frame, centre.Drawn() | frame.Drawn()};
      if (std::ranges::count(mPatterns, pattern.cells, &Pattern::cells) > 0) continue;
      if (GoTogether(centre, frame))
        choices.emplace(CostOf(pattern, plan) + WHIM * mRandom.Unit(), pattern);
    }
  }
  if (choices.empty()) throw std::runtime_error(fmt::format("no pattern is left for {}", plan.id));

  const Pattern& best = mPatterns.emplace_back(choices.begin()->second);
  const auto& palettes = PALETTES[(plan.eventId - 1) % std::size(PALETTES)];
  // One palette is skipped in each round, or every score level would have the same colours.
  const int turn = plan.number / 2 + plan.number / 10;
  return Combine(*best.centre, *best.frame, palettes[turn % std::size(palettes)]);
}

double Composer::CostOf(const Pattern& pattern, const LevelPlan& plan) const {
  double cost = std::abs(pattern.cells.Count() - std::lerp(FIRST_CELLS, LAST_CELLS, plan.progress));
  for (std::size_t age = mPatterns.size(); const Pattern& used : mPatterns) {
    const int shared = (used.centre == pattern.centre) + (used.frame == pattern.frame);
    cost += shared * (age-- <= RECENT_PATTERNS ? RECENT_USE_COST : REUSE_COST);
  }
  return cost;
}

// The picture's own gems come first; any further kinds arrive on pieces only.
std::vector<GridType> Composer::ChooseGems(const Motif& picture, int kinds) {
  std::vector<GridType> gems = GemsOf(picture);
  while (std::ssize(gems) < kinds)
    AddOnce(gems, GEM_OF_COLOR[mRandom.Range(0, GEM_OF_COLOR.size())]);
  gems.resize(kinds);
  return gems;
}

}  // namespace kelvadra
