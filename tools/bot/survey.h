#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "bot/classic_game.h"

namespace kelvadra {

// What many games of one kind of player came to.
struct Survey {
  // A game is stopped here, since a careful player who is being helped may never lose.
  static constexpr int MOST_SETS = 1000;

  std::vector<int> scores;
  std::vector<int> setCounts;
  std::vector<int> fills;  // At every deal.
  std::map<int, int> dealsByCombination;
  int fallBacks = 0;

  double ShareOfDeals(int count) const { return static_cast<double>(count) / fills.size(); }
};

// Plays the games with the seeds from `firstSeed` on.
Survey SurveyClassicGames(const Table& table, PlayerProfile profile, int games, int firstSeed = 1);

// The value that `percent` of the others lie below. There must be some.
template <class T>
T Percentile(std::vector<T> values, int percent) {
  const auto place = values.begin() + (values.size() - 1) * percent / 100;
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace kelvadra
