#include "foundation/random_picks.h"

#include <cmath>
#include <numeric>

#include "foundation/log_manager.h"

namespace Orvantel {

int OrvantelAPIExtension::GetRandomWithWeight(std::span<const int> weights) {
  const int roll = SharedRandom().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  int start = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    const int weight = weights[index];
    if (weight <= 0) continue;
    // The upper end is inclusive, which favours the first entry; the tables are tuned to that.
    if (roll <= start + weight) return index;
    start += weight;
  }
  LogManager::LogError("GetRandomWithWeight: every weight is 0");
  return -1;
}

int CommonUtils::GetRandom(int min, int max) { return FreshRandom().Range(min, max); }

double CommonUtils::GetRandom() { return FreshRandom().Unit(); }

double CommonUtils::GetFixedDouble(std::int64_t seed) {
  const double spread = std::sin(static_cast<double>(seed)) * 10000;
  return spread - std::floor(spread);
}

}  // namespace Orvantel
