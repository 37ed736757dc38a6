/*
 * Plays whole games without a window and reports what their frames cost. PlayAndReport takes the
 * player from one game to the next, while runFrame leads to MeasureFrame, which times each frame
 * and, as long as mCounted points at a tally, adds the frame's allocations to it. The figures go
 * out after the last game, so a run that throws before then reports none. PrepareSaves measures
 * nothing and only leaves saves behind.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include <malloc.h>

#include "engine/render/draw_list.h"
#include "figures.h"
#include "player/player.h"
#include "probes.h"
#include "runs.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

constexpr int GAMES = 24;
constexpr int MOVES_BEFORE_GIVING_UP = 60;
constexpr int DRAG_FRAMES = 20;
constexpr Seconds THINKING_TIME = 0.7s;

// Before every so many moves the player waits for the effects to end, so that what is allocated
// after that is the doing of rest or of the drag.
constexpr int MOVES_BETWEEN_BREAKS = 8;
constexpr Seconds BREAK_TIME = 5s;
constexpr int RESTING_FRAMES = 20;

// What leads from a result or the map to the next game.
constexpr std::array WAYS_ON{"closeBtn", "continueBtn", "nextLevel", "retry", "level"};
constexpr int MOST_TAPS_BETWEEN_GAMES = 20;

struct Allocations {
  double PerFrame() const { return count / frames; }

  double count = 0, frames = 0;
};

// Plays at a quick person's pace, and measures every frame that the engine runs.
class MeasuredPlayer : public Player {
 public:
  MeasuredPlayer(const Action& prepare, const std::filesystem::path& dataFolder)
      : Player(prepare, {.screenSize = WINDOW_SIZE, .dataFolder = dataFolder, .seed = 1}) {
    // MeasureFrame's push_back falls within the stretch whose allocations are counted, so the
    // vector must not grow there. Reserving now also keeps such growth out of the heap readings.
    mFrameTimes.reserve(1'000'000);
    runFrame = [this] { MeasureFrame(); };
  }

  void PlayAndReport() {
    double halfway = 0;
    for (int game = 1; game <= GAMES; ++game) {
      GoOnToNextGame();
      for (int move = 1; move <= MOVES_BEFORE_GIVING_UP && WaitForTurn(); ++move) {
        MakeMove(move % MOVES_BETWEEN_BREAKS == 0);
      }
      PlayToLose();
      // Read after game 12 of 24, so the reported growth is that of games 13 to 24 and leaves out
      // what the first half allocates once and keeps.
      if (game == GAMES / 2) halfway = HeapMegabytes();
    }
    Report("growth", HeapMegabytes() - halfway);
    Report("minutes", host.Now() / 1min);
    Report("resting", mResting.PerFrame());
    Report("dragging", mDragging.PerFrame());
    Report("draw_calls", mMostDrawCalls);
    std::ranges::sort(mFrameTimes);
    Report("median", mFrameTimes[mFrameTimes.size() / 2] / 1ms);
    // Multiplying before dividing keeps the index whole and below the size: 50,000 frames give
    // index 49,500 of the sorted times.
    Report("p99", mFrameTimes[mFrameTimes.size() * 99 / 100] / 1ms);
    Report("worst", mFrameTimes.back() / 1ms);
  }

 private:
  void MeasureFrame() {
    const std::size_t allocations = AllocationCount();
    const Microseconds start = ThreadTime();
    loop.Frame();
    mFrameTimes.push_back(ThreadTime() - start);
    if (!mCounted) return;
    mCounted->count += AllocationCount() - allocations;
    ++mCounted->frames;
  }

  void GoOnToNextGame() {
    const auto canTap = [this](const char* name) { return CanTap(name); };
    // At least one pass is made even if a game is already on. A pass that finds no button taps
    // nothing but still counts towards the limit.
    for (int taps = 0; !IsPlaying() || taps == 0; ++taps) {
      if (taps == MOST_TAPS_BETWEEN_GAMES) throw std::runtime_error("no further game begins");
      WaitUntil([&] { return std::ranges::any_of(WAYS_ON, canTap) || IsPlaying(); }, "a way on");
      Wait(2s);
      // Looked up again, since the buttons may have changed during the wait. When several can be
      // tapped, the earliest in WAYS_ON wins.
      const auto way = std::ranges::find_if(WAYS_ON, canTap);
      if (way != WAYS_ON.end()) Tap(*way);
    }
  }

  bool IsPlaying() const { return IsOpen(WindowName::CORE_GAME_VIEW) && !IsGameOver(); }

  void MakeMove(bool afterBreak) {
    Wait(afterBreak ? BREAK_TIME : THINKING_TIME);
    if (!WaitForTurn()) return;
    mMostDrawCalls = std::max(mMostDrawCalls, host.LastDrawList().batches.size());
    const BotMove move = bot.ChooseMove(Survey()).value();
    // The tallies cover the frames at rest before the pick-up and those of the glide; picking up
    // and releasing belong to neither.
    if (afterBreak) Count(mResting, [this] { Frames(RESTING_FRAMES); });
    PickUp(move.slot);
    if (afterBreak) {
      Count(mDragging, [&] { Glide(move.leftBottom); });
    } else {
      Glide(move.leftBottom);
    }
    Release();
  }

  void Glide(Cell leftBottom) {
    const Vec2 from = Input::Current().PointerPosition(), to = FingerFor(leftBottom);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
      // Frame 5 of 20 is a quarter of the way and frame 20 is the target itself, where Release
      // then lets go.
      MoveTo(from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES));
      mMostDrawCalls = std::max(mMostDrawCalls, host.LastDrawList().batches.size());
    }
  }

  void Count(Allocations& allocations, const Action& action) {
    mCounted = &allocations;
    action();
    mCounted = nullptr;
  }

  // Drawing takes over the new glyphs, which would otherwise wait for a renderer for ever. The
  // headless host's record of the sounds is not the game's memory.
  double HeapMegabytes() {
    host.Screenshot();
    // Bytes in use on the ordinary heap plus those in blocks mapped on their own, so that large
    // blocks count too.
    const struct mallinfo2 heap = mallinfo2();
    const std::size_t record = host.PlayedSounds().size() * sizeof(platform::PlayedSound);
    return (heap.uordblks + heap.hblkhd - record) / 1e6;
  }

  std::vector<Microseconds> mFrameTimes;
  Allocations mResting, mDragging;
  Allocations* mCounted = nullptr;
  std::size_t mMostDrawCalls = 0;
};

}  // namespace

void PrepareSaves(const std::filesystem::path& dataFolder) {
  const auto now = std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now());
  Player player([] { Given::AdventureLevel(1, 1); }, {.dataFolder = dataFolder}, {}, now);
  player.Quit();
}

void RunClassicGames(const std::filesystem::path& dataFolder) {
  MeasuredPlayer player(Given::ReturningPlayer, dataFolder);
  player.Tap("newPlayGame");
  player.PlayAndReport();
}

void RunAdventureGames(const std::filesystem::path& dataFolder) {
  MeasuredPlayer player([] { Given::AdventureLevel(1, 1); }, dataFolder);
  player.Tap("advanture");
  player.PlayAndReport();
}

}  // namespace kelvadra
