/*
 * Plays one simulated device after another and turns the number that failed into the exit code.
 * The options give the first seed and the game time, from which the count of devices is fixed
 * before the first one starts. A single ledger gathers the tally of them all, and a device with a
 * fault is reported without stopping those after it.
 */
#include <cmath>
#include <memory>
#include <span>

#include <fmt/core.h>
#include <sys/mman.h>

#include "engine/core/strings.h"
#include "monkey/life.h"

namespace kelvadra {
namespace {

constexpr std::string_view USAGE =
    "Usage: kelvadra-monkey [--seed N] [--minutes N] [--trace]\n"
    "Plays the whole game without a window, as badly behaved as it can be, and checks it.\n\n"
    "  --seed N     the seed of the first device; the next has N + 1, and so on (1)\n"
    "  --minutes N  the game time to play, of which each device has about 30 (30)\n"
    "  --trace      write what the monkey does to the standard error stream\n";

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t minutes = 30;
  bool isTraced = false;
};

std::optional<MonkeyOptions> ReadOptions(std::span<char*> arguments) {
  MonkeyOptions options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view name = *next++;
    if (name == "--trace") {
      options.isTraced = true;
      continue;
    }
    // A name with no value after it is parsed as empty text, so that nothing is read past the last
    // argument.
    const auto number = ParseNumber<std::uint64_t>(next == arguments.end() ? "" : *next++);
    if (!number || (name != "--seed" && name != "--minutes")) return std::nullopt;
    (name == "--seed" ? options.seed : options.minutes) = *number;
  }
  return options;
}

// Launches run in forked children, and a shared mapping lets the parent see what they write, where
// ordinary memory would give each child its own copy. It must exist before the first fork, and it
// stays mapped until the process ends.
Ledger& SharedLedger() {
  void* memory =
      mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return *std::construct_at(static_cast<Ledger*>(memory));
}

void PrintTally(const Tally& tally) {
  fmt::print(
      "{:.2f} hours of game time in {} frames: {} launches, {} bursts, {} moves, {} medals\n",
      tally.gameTime / 1h, tally.frames, tally.launches, tally.bursts, tally.moves, tally.medals);
  for (std::size_t i = 0; i < ENDINGS.size(); ++i) {
    fmt::print("{:8} {}\n", tally.endings[i], ENDINGS[i]);
  }
}

int Run(const MonkeyOptions& options) {
  Ledger& ledger = SharedLedger();
  // Rounded up to whole lives: 30 minutes give one, 31 give two, and 0 give none, which counts as
  // success.
  const std::uint64_t lives = std::ceil(options.minutes * 1min / LIFE_LENGTH);
  int faults = 0;
  for (std::uint64_t life = 0; life < lives; ++life) {
    if (PlayLife(options.seed + life, ledger, options.isTraced)) continue;
    fmt::print(stderr, "  to repeat it: kelvadra-monkey --seed {} --trace\n", options.seed + life);
    ++faults;
  }
  PrintTally(ledger.tally);
  fmt::print("{} of {} devices had a fault\n", faults, lives);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvadra

int main(int argc, char** argv) {
  if (const auto options = kelvadra::ReadOptions({argv + 1, argv + argc})) {
    return kelvadra::Run(*options);
  }
  fmt::print(stderr, "{}", kelvadra::USAGE);
  // Kept apart from EXIT_FAILURE, which means that a device had a fault.
  return 2;
}
