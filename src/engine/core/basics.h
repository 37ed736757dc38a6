#pragma once

#include <chrono>
#include <functional>

namespace engine {

using namespace std::chrono_literals;

using Action = std::function<void()>;
using Seconds = std::chrono::duration<double>;

}  // namespace engine
