/*
 * Runs the game in child processes and prints their figures as a table against targets, or makes a
 * single run itself when given a name and a folder. Run starts a program with those two arguments,
 * which brings the child into main's other branch; FiguresOf reads its output into a map, and the
 * Print functions pick figures from it for PrintRow to judge. The rows that need a window are all
 * printed from within PrintWindowRows, while its virtual display exists. A failed run throws,
 * which ends the table, except where PrintRowsBeside tolerates it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "figures.h"
#include "runs.h"
#include "support/virtual_display.h"

namespace kelvadra {
namespace {

using namespace std::chrono_literals;
using Figures = std::map<std::string, double>;

// The keys are what a child receives as its first argument, so each name passed to Run must be one
// of them; an unknown name makes at() throw in the child.
const std::map<std::string, void (*)(const std::filesystem::path&)> RUNS{
    {"prepare", PrepareSaves}, {"launch", RunToHomePage},    {"tour", RunTour},
    {"motions", RunMotions},   {"classic", RunClassicGames}, {"adventure", RunAdventureGames},
    {"drops", RunDrops},
};

// An odd number, so that the median is a launch that took place: the fifth of nine once sorted.
constexpr int LAUNCHES = 9;

// To the figures that the program reports, this adds how long it took to be ready.
Figures FiguresOf(std::vector<std::string> command) {
  // Taken before the child starts, by the same steady clock that the child reads for "ready". A
  // start at 5,000 and a "ready" of 5,400 make a launch of 400 ms, process start included.
  const double start = NowInMilliseconds();
  ChildProcess run(std::move(command));
  while (!run.HasEnded()) std::this_thread::sleep_for(50ms);
  if (run.Wait() != EXIT_SUCCESS) throw std::runtime_error("a run has failed: " + run.Errors());
  Figures figures;
  std::istringstream output(run.Output());
  // Names and values alternate, as Report prints them. A name that comes twice keeps its last
  // value, and a run that prints nothing gives an empty map.
  for (std::string name; output >> name;) output >> figures[name];
  if (figures.contains("ready")) figures["launch"] = figures["ready"] - start;
  return figures;
}

// Resolved here, in the parent, so that the runs start this very executable whatever the working
// folder is.
const std::string THIS_BUILD = std::filesystem::read_symlink("/proc/self/exe");

Figures Run(const std::string& name, const TempFolder& saves,
            const std::string& program = THIS_BUILD) {
  return FiguresOf({program, name, saves.Path()});
}

// Takes the runs by value, because sorting reorders them and the caller asks for other figures
// later. There must be at least one run, and each must have the figure, or at() throws.
double Median(std::vector<Figures> runs, const std::string& name) {
  std::ranges::sort(runs, {}, [&](const Figures& figures) { return figures.at(name); });
  return runs[runs.size() / 2].at(name);
}

enum class Bound { AtMost, AtLeast };

// The figure is judged as it is printed.
void PrintRow(std::string_view what, Bound bound, double target, double measured, int decimals,
              std::string_view remark = {}) {
  // With three decimals 0.3004 is shown as 0.300 and meets a target of at most 0.3. Likewise a
  // target of 0 allows whatever rounds to 0.000.
  const std::string shown = fmt::format("{:.{}f}", measured, decimals);
  const bool isMet =
      bound == Bound::AtMost ? std::stod(shown) <= target : std::stod(shown) >= target;
  fmt::print("{:<48}{} {:<5}{:>9}  {:<8}{}\n", what, bound == Bound::AtMost ? "<=" : ">=", target,
             shown, isMet ? "ok" : "MISSED", remark);
  // Shows the row at once, even through a pipe, as the next one may be minutes of running away.
  std::fflush(stdout);
}

void PrintHeadlessRows() {
  // Each {} makes a temporary folder of its own, which lasts until that run has ended, so neither
  // game finds the other's saves.
  const Figures classic = Run("classic", {}), adventure = Run("adventure", {});
  const auto row = [&](std::string_view what, const std::string& name, double target,
                       int decimals) {
    const double first = classic.at(name), second = adventure.at(name);
    // The worse of the two games is judged, and the remark shows both.
    PrintRow(what, Bound::AtMost, target, std::max(first, second), decimals,
             fmt::format("classic {0:.{2}f}, adventure {1:.{2}f}", first, second, decimals));
  };
  row("CPU per frame before GL, median (ms)", "median", 0.3, 3);
  row("CPU per frame before GL, p99 (ms)", "p99", 2, 3);
  fmt::print("  (the longest frame took {:.0f} ms; {:.0f} minutes were played)\n",
             std::max(classic.at("worst"), adventure.at("worst")),
             classic.at("minutes") + adventure.at("minutes"));
  row("Allocations per frame at rest", "resting", 0, 3);
  row("Allocations per frame while dragging", "dragging", 0, 3);
  row("Draw calls in mid-game, most", "draw_calls", 16, 0);
  row("Memory growth, second half of a long run (MB)", "growth", 1, 1);
}

// Prefixes of the figures that the motions run reports, as in "map_rate"; a name here without its
// figures there makes at() throw.
constexpr std::string_view MOTIONS[] = {"home", "map", "drag", "clear"};

// The software rasteriser on one thread stands in for a weak phone's GPU, and a worker on every
// core for a phone that is busy with other things. The load ends with the run at the latest.
Figures OnOneRasteriserThread(bool isBusy, const std::string& program = THIS_BUILD) {
  const TempFolder saves;
  // Prepared before the load starts and the threads are limited, since this run is not measured.
  Run("prepare", saves, program);
  std::optional<ChildProcess> load;
  if (isBusy) load.emplace(std::vector<std::string>{"stress-ng", "--cpu", "0", "--timeout", "60s"});
  // Gives the load time to get going, and a stress-ng that cannot start time to end, which the
  // next line takes as failure.
  std::this_thread::sleep_for(1s);
  if (load && load->HasEnded()) throw std::runtime_error("stress-ng cannot run: " + load->Errors());
  // Set in this process because the child inherits its environment from here.
  setenv("LP_NUM_THREADS", "1", true);
  // Whatever happens to this run, those after it have all the rasteriser's threads.
  try {
    Figures figures = Run("motions", saves, program);
    unsetenv("LP_NUM_THREADS");
    return figures;
  } catch (...) {
    unsetenv("LP_NUM_THREADS");
    throw;
  }
}

void PrintWeakDeviceRows() {
  const Figures idle = OnOneRasteriserThread(false), busy = OnOneRasteriserThread(true);
  for (const std::string_view motion : MOTIONS) {
    const auto figure = [&](const Figures& run, std::string_view name) {
      return run.at(fmt::format("{}_{}", motion, name));
    };
    // The busy run is judged; the idle one appears in the remark for comparison.
    PrintRow(fmt::format("Frames a second, weak and busy: {}", motion), Bound::AtLeast, 60,
             figure(busy, "rate"), 0,
             fmt::format("longest {:.0f} ms, {:.0f} new pictures; idle {:.0f}, longest {:.0f} ms",
                         figure(busy, "longest"), figure(busy, "changed"), figure(idle, "rate"),
                         figure(idle, "longest")));
  }
  for (const std::string_view motion : MOTIONS) {
    const auto time = [&](const Figures& run, std::string_view thread) {
      return run.at(fmt::format("{}_{}", motion, thread));
    };
    fmt::print(
        "  ({}: CPU a frame {:.1f} ms on the main thread and {:.1f} ms on others, idle {:.1f} "
        "and {:.1f})\n",
        motion, time(busy, "main"), time(busy, "others"), time(idle, "main"), time(idle, "others"));
  }
  const auto covers = [&](std::string_view kind) {
    const auto of = [&](std::string_view motion) {
      return idle.at(fmt::format("{}_{}", motion, kind));
    };
    return std::array{of("home"), of("map"), of("drag"), of("clear")};
  };
  const auto drawn = covers("covers"), whole = covers("whole");
  // The clear is left out of the judged maximum because its effects draw over the board; the
  // remark still shows it as the fourth number.
  PrintRow("Window covers a frame without effects, mean", Bound::AtMost, 1.5,
           std::max({drawn[0], drawn[1], drawn[2]}), 2,
           fmt::format("home, map, drag, clear {:.2f}; whole {:.2f}", fmt::join(drawn, ", "),
                       fmt::join(whole, ", ")));
}

// Each settled move is written, by the saves' thread, while the effects of its drop play.
void PrintDropRows(const TempFolder& saves) {
  const Figures drops = Run("drops", saves);
  PrintRow("Longest frame within 1.5 s of a drop (ms)", Bound::AtMost, 17, drops.at("drop_longest"),
           0, fmt::format("main thread {:.1f} ms at most", drops.at("drop_main")));
  fmt::print("  ({:.0f} bytes written to the data folder a move)\n", drops.at("drop_bytes"));
}

constexpr int TURNS_BESIDE = 3;

// One build's figure over the turns. Both methods need at least one run, so a caller must check
// for an empty list first where turns may have been skipped.
struct Spread {
  std::vector<double> runs;

  double Median() const {
    std::vector<double> sorted = runs;
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
  }
  std::string Range() const {
    return fmt::format("{:.1f} to {:.1f}", std::ranges::min(runs), std::ranges::max(runs));
  }
};

// This build and another, such as the commit before's, in turns, so that both meet the same
// weather: the peak memory of the tour, and the weak and busy device through the clear and the map.
void PrintRowsBeside(const std::string& before) {
  // Index 0 is this build and index 1 the other, here and in each pair of spreads below.
  const std::string programs[] = {THIS_BUILD, before};
  Spread memory[2], clear[2], map[2];
  for (int turn = 0; turn < TURNS_BESIDE; ++turn) {
    for (int which = 0; which < 2; ++which) {
      // A new folder for each build and turn, so that neither build reads saves that the other has
      // written.
      const TempFolder saves;
      Run("prepare", saves, programs[which]);
      memory[which].runs.push_back(Run("tour", saves, programs[which]).at("memory"));
      // An older build may not have the motions yet.
      Figures busy;
      try {
        busy = OnOneRasteriserThread(true, programs[which]);
      } catch (const std::runtime_error&) {
        // This build must have the motions, so its failure ends the comparison. The other build
        // keeps its memory figure and goes without rates for this turn; if that happens every
        // turn, its row says "not measured".
        if (which == 0) throw;
        continue;
      }
      clear[which].runs.push_back(busy.at("clear_rate"));
      map[which].runs.push_back(busy.at("map_rate"));
    }
  }
  fmt::print("Beside {} ({} turns each; medians, then ranges)\n", before, TURNS_BESIDE);
  const auto row = [](std::string_view what, Bound bound, double target, const Spread(&spread)[2]) {
    const std::string before =
        spread[1].runs.empty() ? "not measured"
                               : fmt::format("{:.1f}, {}", spread[1].Median(), spread[1].Range());
    PrintRow(what, bound, target, spread[0].Median(), 1,
             fmt::format("{}; before {}", spread[0].Range(), before));
  };
  // The target is rounded to the one decimal that PrintRow judges by. Otherwise two equal peaks of
  // 412.36 would be a miss, as 412.4 shown is above 412.36.
  row("Peak memory of the tour (MB), at most before's", Bound::AtMost,
      std::round(memory[1].Median() * 10) / 10, memory);
  row("Frames a second, weak and busy: clear", Bound::AtLeast, 57, clear);
  row("Frames a second, weak and busy: map", Bound::AtLeast, 57, map);
}

void PrintWindowRows() {
  // Has to outlive every run that opens a window, so the calls at the end of this function belong
  // before its return.
  const VirtualDisplay display(WINDOW_SIZE);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  const TempFolder saves;
  Run("prepare", saves);

  // In turns, so that both meet the same weather.
  std::vector<Figures> bare, game;
  for (int launch = 0; launch < LAUNCHES; ++launch) {
    bare.push_back(FiguresOf({KELVADRA_BARE_WINDOW}));
    game.push_back(Run("launch", saves));
  }
  const double bareTime = Median(bare, "launch"), gameTime = Median(game, "launch");
  // A ratio, so that the target depends less on the machine's speed: 500 ms against 200 ms is 2.5
  // and just meets it.
  PrintRow("Launch to the home page (x a bare window)", Bound::AtMost, 2.5, gameTime / bareTime, 2,
           fmt::format("{:.0f} ms against {:.0f} ms", gameTime, bareTime));

  const Figures tour = Run("tour", saves);
  PrintRow("Frames a second through a five-line clear", Bound::AtLeast, 60, tour.at("clear_rate"),
           0,
           fmt::format("longest {:.0f} ms, CPU {:.0f} ms a frame", tour.at("clear_longest"),
                       tour.at("frame_cpu")));
  const double home = tour.at("still_home"), board = tour.at("still_board");
  const double map = tour.at("still_map");
  PrintRow("CPU on a still screen, music off (% of a core)", Bound::AtMost, 1,
           std::max({home, board, map}), 2,
           fmt::format("home {:.2f}, board {:.2f}, map {:.2f}", home, board, map));
  const double bareMemory = Median(bare, "memory");
  PrintRow("Peak memory above the bare window (MB)", Bound::AtMost, 150,
           tour.at("memory") - bareMemory, 0,
           fmt::format("{:.0f} MB against {:.0f} MB", tour.at("memory"), bareMemory));
  PrintWeakDeviceRows();
  // Uses the folder that the launches and the tour have already played in, not a newly prepared
  // one.
  PrintDropRows(saves);
  // The variable holds the path of another build's program; without it the comparison is skipped.
  if (const char* before = std::getenv("KELVADRA_BENCH_BEFORE")) PrintRowsBeside(before);
}

}  // namespace
}  // namespace kelvadra

// Without arguments it prints the table. With a run's name and a data folder it makes that run
// alone, which is also the way to profile one.
int main(int argc, char** argv) try {
  if (argc == 3) {
    kelvadra::RUNS.at(argv[1])(argv[2]);
  } else {
    fmt::print("{:<48}{:<8}{:>9}\n", "The whole game", "Target", "Measured");
    kelvadra::PrintWindowRows();
    kelvadra::PrintHeadlessRows();
  }
} catch (const std::exception& error) {
  // Goes to the error stream because a parent reads figures from standard output. The parent sees
  // the exit status and puts this text into its own error.
  fmt::print(stderr, "game_bench: {}\n", error.what());
  return EXIT_FAILURE;
}
