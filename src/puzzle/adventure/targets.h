#pragma once

#include <algorithm>
#include <span>

#include "config/const_define.h"

namespace Vostrel::Scripts::Game {

inline constexpr std::size_t MAX_GEM_TARGETS = ConstDefine::GAP_OF_TARGETS.size() - 1;

constexpr bool IsScoreTarget(std::span<const TargetInfo> targets) {
  return targets.size() == 1 && targets.front().type == GridType::None;
}

// Whether these are one score to reach, or as many different gems as a row of counters can show.
// A gem's count may have run down to nothing.
constexpr bool AreTargetsWellFormed(std::span<const TargetInfo> targets) {
  if (IsScoreTarget(targets)) return targets.front().num > 0;
  const auto isSound = [&](const TargetInfo& target) {
    return IsGem(target.type) && target.num >= 0 &&
           std::ranges::count(targets, target.type, &TargetInfo::type) == 1;
  };
  return !targets.empty() && targets.size() <= MAX_GEM_TARGETS &&
         std::ranges::all_of(targets, isSound);
}

}  // namespace Vostrel::Scripts::Game
