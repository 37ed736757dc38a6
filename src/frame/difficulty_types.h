#pragma once

namespace Vostrel::Scripts {

// The generator's tables know the difficulty types by these numbers.
constexpr int NORMAL_FAIR = 1;
constexpr int NORMAL_STUCK = 2;
constexpr int NORMAL_STRUGGLING = 3;
constexpr int EVENT_FAIR = 101;
constexpr int EVENT_EASY = 102;
constexpr int EVENT_HARD = 103;

}  // namespace Vostrel::Scripts
