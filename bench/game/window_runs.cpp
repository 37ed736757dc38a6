#include <cmath>
#include <ctime>
#include <functional>
#include <numbers>
#include <stdexcept>

#include <SDL.h>

#include "app/first_pictures.h"
#include "engine/canvas/painter.h"
#include "engine/host/application.h"
#include "engine/reactive/routine.h"
#include "engine/render/damage.h"
#include "figures.h"
#include "frame/noti_name.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/heap.h"
#include "player/player.h"
#include "probes.h"
#include "runs.h"
#include "screens/advanture_main_view.h"
#include "screens/core_game/core_game_view.h"
#include "screens/home_page_ui.h"
#include "screens/pause_view.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// An upright piece of four cells completes four rows and a column.
const BoardPicture BEFORE_CLEAR{"12..3..45", "1234.5671", "2345.6712", "3456.7123", "4567.1234",
                                "5...6...7", "61..7..12", "7.2.1.3.4", "12..2..56"};
constexpr Vec2i GAP{4, 4};

// Until the last of the effects begins to fade.
constexpr Seconds CLEAR_TIME = 1.5s;

// Long enough for a steady rate, short enough for a busy machine.
constexpr Seconds MOTION_TIME = 2s;

// As often as a mouse reports its moves.
constexpr Seconds POINTER_PERIOD = 8ms;

// Long enough for the effects to end and the sound device to go to sleep.
constexpr Seconds SETTLING_TIME = 6s;
constexpr Seconds STILL_TIME = 5s;

// Enough for the writer to meet every kind of move, few enough that the bot never loses.
constexpr int DROPS = 12;

void Point(SDL_EventType type, Vec2 screen) {
  const Vec2i point(screen.x, WINDOW_SIZE.y - screen.y);
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion = {.type = type, .x = point.x, .y = point.y};
  } else {
    event.button = {.type = type,
                    .button = SDL_BUTTON_LEFT,
                    .state = type == SDL_MOUSEBUTTONDOWN,
                    .x = point.x,
                    .y = point.y};
  }
  SDL_PushEvent(&event);
}

Routine Tap(NodeRef node) {
  const Vec2 screen = Player::OnScreen(node);
  Point(SDL_MOUSEBUTTONDOWN, screen);
  Point(SDL_MOUSEBUTTONUP, screen);
  co_await Timer::After(3s);
}

template <class Window>
Window& Open() {
  if (auto* window = UIManager::Instance()->GetUI<Window>()) return *window;
  throw std::runtime_error(fmt::format("{} is not open", Window::WINDOW_NAME));
}

// Ends in the first frame after the one that showed the page.
Routine ReachHomePage() {
  while (!GameEntry::IsMainSceneLoaded()) co_await Timer::NextFrame();
  Report("ready", NowInMilliseconds());
  if (!Player::CanTap("newPlayGame")) throw std::runtime_error("the home page takes no input");
}

// Of every thread, the rasteriser's and the mixer's too.
Seconds ProcessTime() { return Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC); }

Routine MeasureStillScreen(std::string_view figure) {
  co_await Timer::After(SETTLING_TIME);
  const Seconds before = ProcessTime();
  co_await Timer::After(STILL_TIME);
  Report(figure, 100 * (ProcessTime() - before) / STILL_TIME);
}

// Frames of one motion as the window shows them: how many came, the longest, and how many times
// one covered the window on average, as drawn and as a whole picture would.
class FrameCount {
 public:
  FrameCount() { Painter::Current().Paint(mPicture); }

  void Take() {
    ++mFrames;
    mTime += App().RealDeltaTime();
    mLongest = std::max(mLongest, App().RealDeltaTime());
    std::swap(mPicture, mLastPicture);
    Painter::Current().Paint(mPicture);
    if (mPicture != mLastPicture) ++mChanged;
    mWhole += Covers(mPicture, WINDOW_SIZE);
    mCovers += Drawn();
  }

  Seconds Time() const { return mTime; }

  void Report(std::string_view motion) const {
    kelvadra::Report(fmt::format("{}_rate", motion), mFrames / mTime.count());
    kelvadra::Report(fmt::format("{}_longest", motion), mLongest / 1ms);
    kelvadra::Report(fmt::format("{}_covers", motion), mCovers / mFrames);
    kelvadra::Report(fmt::format("{}_whole", motion), mWhole / mFrames);
    kelvadra::Report(fmt::format("{}_changed", motion), mChanged);
    // Where the time goes: the main thread runs the game and gives the GL calls, and the others
    // are mostly the rasteriser's.
    const double main = (ThreadTime() - mMainStart) / 1ms / mFrames;
    kelvadra::Report(fmt::format("{}_main", motion), main);
    kelvadra::Report(fmt::format("{}_others", motion),
                     (ProcessTime() - mStart) / 1ms / mFrames - main);
  }

 private:
  int mFrames = 0;
  Seconds mTime{}, mLongest{};
  // As the window draws it: only where it may differ from the last, on every pixel touched and
  // one more all round.
  double Drawn() {
    const auto changes = mDamage.Between(mLastPicture, mPicture);
    // The same picture again is not drawn at all.
    if (changes && changes->empty()) return 0;
    if (!changes) return Covers(mPicture, WINDOW_SIZE);
    mParts.clear();
    for (const Rect& change : *changes) {
      mParts.push_back({glm::floor(change.min) - 1.f, glm::ceil(change.max) + 1.f});
    }
    return Covers(mPicture, WINDOW_SIZE, mParts);
  }

  double mCovers = 0, mWhole = 0;
  int mChanged = 0;
  Seconds mStart = ProcessTime();
  Microseconds mMainStart = ThreadTime();
  DrawList mPicture, mLastPicture;
  DamageFinder mDamage;
  std::vector<Rect> mParts;
};

// Moves the pointer along a path, once a turn takes the motion's time, with a move for every period
// of the pointer that has passed since the last frame.
class PointerPath {
 public:
  explicit PointerPath(std::function<Vec2(float turn)> path) : mPath(std::move(path)) {}

  void MoveTill(Seconds time) {
    for (; mMoved <= time; mMoved += POINTER_PERIOD) {
      Point(SDL_MOUSEMOTION, mPath(2 * std::numbers::pi_v<float> * mMoved / MOTION_TIME));
    }
  }

 private:
  std::function<Vec2(float)> mPath;
  Seconds mMoved{};
};

// A screen left to itself, which draws only what moves of itself.
Routine MeasureScreen(std::string_view motion) {
  co_await Timer::After(1s);
  FrameCount count;
  while (count.Time() < MOTION_TIME) {
    co_await Timer::NextFrame();
    count.Take();
  }
  count.Report(motion);
}

// The finger holds the map and takes it up and down once.
Routine MeasureScroll() {
  const Vec2 middle = WINDOW_SIZE / 2;
  Point(SDL_MOUSEBUTTONDOWN, middle);
  FrameCount count;
  PointerPath finger(
      [&](float turn) { return middle + Vec2(0, WINDOW_SIZE.y / 4.f * std::sin(turn)); });
  while (count.Time() < MOTION_TIME) {
    finger.MoveTill(count.Time());
    co_await Timer::NextFrame();
    count.Take();
  }
  Point(SDL_MOUSEBUTTONUP, middle);
  count.Report("map");
}

Vec2 TrayPiece() { return Player::OnScreen(GameManager::Instance().PutShapes()[0]); }

// The piece is carried round the board, and taken back to the tray.
Routine MeasureDrag() {
  const Vec2 start = TrayPiece();
  Point(SDL_MOUSEBUTTONDOWN, start);
  co_await Timer::After(0.2s);
  const Vec2 board = Player::FingerFor({4, 4});
  FrameCount count;
  PointerPath finger([&](float turn) {
    return board + WINDOW_SIZE.x / 4.f * Vec2(std::cos(turn), std::sin(turn));
  });
  while (count.Time() < MOTION_TIME) {
    finger.MoveTill(count.Time());
    co_await Timer::NextFrame();
    count.Take();
  }
  Point(SDL_MOUSEMOTION, start);
  co_await Timer::After(0.2s);
  Point(SDL_MOUSEBUTTONUP, start);
  co_await Timer::After(1s);
  count.Report("drag");
}

Routine MeasureClear() {
  Player::LayOut(BEFORE_CLEAR, {Block(1, 4), Block(), Block()});
  co_await Timer::After(0.5s);
  co_await MeasureDrag();
  Point(SDL_MOUSEBUTTONDOWN, TrayPiece());
  co_await Timer::After(0.2s);
  const Vec2 target = Player::FingerFor(GAP);
  Point(SDL_MOUSEMOTION, target);
  co_await Timer::After(0.2s);
  Point(SDL_MOUSEBUTTONUP, target);

  const Seconds before = ProcessTime();
  FrameCount count;
  int frames = 0;
  for (; count.Time() < CLEAR_TIME; ++frames) {
    co_await Timer::NextFrame();
    count.Take();
  }
  if (GameManager::Instance().Cells()[0][GAP.y] != GridType::Empty) {
    throw std::runtime_error("the lines were not cleared");
  }
  count.Report("clear");
  Report("frame_cpu", (ProcessTime() - before) / frames / 1ms);
}

Routine OpenMap() {
  co_await Tap(Open<CoreGameView>().pause);
  co_await Tap(Open<PauseView>().home);
  co_await Tap(Open<HomePageUI>().advanture);
}

Routine Tour() {
  co_await ReachHomePage();
  User().SetMusicOpened(false);
  Notify(NotiName::PAUSE_BG_MUSIC);
  co_await MeasureStillScreen("still_home");
  co_await Tap(Open<HomePageUI>().newPlayGame);
  co_await MeasureStillScreen("still_board");
  co_await MeasureClear();
  co_await OpenMap();
  co_await MeasureStillScreen("still_map");
  Open<AdvantureMainView>();
  Report("memory", PeakMegabytes());
}

// Only what moves, so that a run on a busy machine is short.
Routine Motions() {
  co_await ReachHomePage();
  co_await MeasureScreen("home");
  co_await Tap(Open<HomePageUI>().newPlayGame);
  co_await MeasureClear();
  co_await OpenMap();
  Open<AdvantureMainView>();
  co_await MeasureScroll();
}

// What the player's moves cost the frame and the disk: each drop, and then as long as its effects
// last. A move is written once it has settled, so the longest frame after a drop holds its save.
class DropCount {
 public:
  explicit DropCount(std::filesystem::path dataFolder) : mFolder(std::move(dataFolder)) {}

  Routine Drop() {
    GameManager& game = GameManager::Instance();
    while (!IsTurn()) co_await Timer::NextFrame();
    const BotMove move = mBot.ChooseMove(Player::Survey()).value();
    Point(SDL_MOUSEBUTTONDOWN, Player::OnScreen(game.PutShapes()[move.slot]));
    co_await Timer::After(0.2s);
    Point(SDL_MOUSEMOTION, Player::FingerFor(move.leftBottom));
    co_await Timer::After(0.2s);
    const auto before = Files();
    Point(SDL_MOUSEBUTTONUP, Player::FingerFor(move.leftBottom));
    for (Seconds time{}; time < CLEAR_TIME; time += App().RealDeltaTime()) {
      const Microseconds start = ThreadTime();
      co_await Timer::NextFrame();
      mLongest = std::max(mLongest, App().RealDeltaTime());
      mLongestMain = std::max(mLongestMain, ThreadTime() - start);
    }
    for (const auto& [path, time] : Files()) {
      if (!before.contains(path) || before.at(path) != time) mBytes += file_size(path);
    }
    ++mDrops;
  }

  void Report() const {
    kelvadra::Report("drop_longest", mLongest / 1ms);
    kelvadra::Report("drop_main", mLongestMain / 1ms);
    kelvadra::Report("drop_bytes", static_cast<double>(mBytes) / mDrops);
  }

 private:
  // The effects of the last drop have ended by now, and with them the lock on touches.
  static bool IsTurn() {
    GameManager& game = GameManager::Instance();
    return game.GetGameState() == GameState::Running &&
           std::ranges::any_of(game.PutShapes(), [](const auto& shape) { return bool(shape); });
  }

  // The saves and their copies, by when each was last written.
  std::map<std::filesystem::path, std::filesystem::file_time_type> Files() const {
    std::map<std::filesystem::path, std::filesystem::file_time_type> files;
    for (const auto& file : std::filesystem::directory_iterator(mFolder)) {
      if (file.is_regular_file()) files[file.path()] = file.last_write_time();
    }
    return files;
  }

  std::filesystem::path mFolder;
  Bot mBot{Skill::Careful, 1};
  Seconds mLongest{};
  Microseconds mLongestMain{};
  std::uintmax_t mBytes = 0;
  int mDrops = 0;
};

Routine Drops(std::filesystem::path dataFolder) {
  co_await ReachHomePage();
  User().SetMusicOpened(false);
  co_await Tap(Open<HomePageUI>().newPlayGame);
  DropCount count(std::move(dataFolder));
  for (int drop = 0; drop < DROPS; ++drop) co_await count.Drop();
  count.Report();
}

Routine ThenQuit(Routine script) {
  try {
    co_await script;
    App().Quit();
  } catch (const std::exception& error) {
    App().Fail(error.what());
  }
}

// As the program's main function does it.
void RunInWindow(const std::filesystem::path& dataFolder, Routine script) {
  platform::PrepareHeap();
  const FirstPictures pictures(platform::AssetFolder(platform::FindAssetFolder()));
  platform::DesktopHost host({.dataFolder = dataFolder, .screenSize = WINDOW_SIZE, .seed = 1});
  Engine loop(host);
  pictures.Register();
  Launch({});
  StartRoutine(ThenQuit(std::move(script)));
  if (loop.Run() != EXIT_SUCCESS) throw std::runtime_error("the run has failed");
}

}  // namespace

void RunToHomePage(const std::filesystem::path& dataFolder) {
  RunInWindow(dataFolder, ReachHomePage());
}

void RunTour(const std::filesystem::path& dataFolder) { RunInWindow(dataFolder, Tour()); }

void RunMotions(const std::filesystem::path& dataFolder) { RunInWindow(dataFolder, Motions()); }

void RunDrops(const std::filesystem::path& dataFolder) {
  RunInWindow(dataFolder, Drops(dataFolder));
}

}  // namespace kelvadra
