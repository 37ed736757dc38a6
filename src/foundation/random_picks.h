#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/namespaces.h"

namespace Orvantel {
inline namespace OrvantelAPIExtension {

// A copy of one element, each as likely as the others. The list must not be empty.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
  if (std::ranges::empty(list)) Panic("GetRandom needs a list that is not empty");
  return std::ranges::begin(list)[SharedRandom().Range(0, std::ranges::ssize(list))];
}

// The index of one weight, or -1 when all of them are 0.
int GetRandomWithWeight(std::span<const int> weights);

// The key of one (key, weight) pair, or nothing when all the weights are 0.
template <std::ranges::forward_range Pairs, class Pair = std::ranges::range_value_t<Pairs>>
std::optional<std::remove_const_t<typename Pair::first_type>> GetRandomWithWeight(
    const Pairs& pairs) {
  std::vector<int> weights;
  for (const auto& pair : pairs) weights.push_back(pair.second);
  const int index = GetRandomWithWeight(weights);
  if (index < 0) return std::nullopt;
  return std::ranges::next(std::ranges::begin(pairs), index)->first;
}

void Shuffle(std::ranges::random_access_range auto&& list) {
  const auto first = std::ranges::begin(list);
  for (int count = std::ranges::ssize(list); count > 1; --count) {
    std::ranges::iter_swap(first + SharedRandom().Range(0, count), first + (count - 1));
  }
}

}  // namespace OrvantelAPIExtension

namespace CommonUtils {

// In [min, max) and in [0, 1). Each call has a generator of its own and leaves the shared one
// alone.
int GetRandom(int min, int max);
double GetRandom();

// In [0, 1), and always the same for one seed.
double GetFixedDouble(std::int64_t seed);

}  // namespace CommonUtils
}  // namespace Orvantel
