/*
 * Kills the game during its saves, round after round on one data folder, and checks that the
 * records still load whole after each kill. The fixture seeds the folder, and each round starts
 * the program, counts inotify events on its drafts up to a random step and sends SIGKILL. The
 * expected user and board live on across rounds, with only the login time taken over from the
 * disk, so harm done by one kill also shows in later rounds.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>

#include "engine/core/random.h"
#include "engine/storage/save_store.h"
#include "frame/user_proxy.h"
#include "frame/user_record_fields.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"
#include "support/child_process.h"
#include "support/virtual_display.h"

namespace kelvadra {
namespace {

// Tells when a save in the folder takes a step: its draft is opened, written, closed or renamed.
class SaveWatch {
 public:
  explicit SaveWatch(const std::filesystem::path& folder) : mEvents(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(mEvents, folder.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVE);
  }
  // The destructor closes the descriptor, so a copy would close it twice.
  SaveWatch(const SaveWatch&) = delete;
  ~SaveWatch() { close(mEvents); }

  // False when the program has ended short of them, or a minute has passed.
  [[nodiscard]] bool WaitForSteps(int steps, std::string_view file, ChildProcess& program) const {
    alignas(inotify_event) char bytes[4096];
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (pollfd ready{mEvents, POLLIN}; steps > 0;) {
      // The short timeout lets the loop notice a program that has ended. Events still queued are
      // counted first, even after its end.
      if (poll(&ready, 1, 100) != 1) {
        if (program.HasEnded() || std::chrono::steady_clock::now() > end) return false;
        continue;
      }
      const ssize_t size = read(mEvents, bytes, sizeof bytes);
      // One read may return several events, each a header followed by a name of len bytes.
      for (ssize_t at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(bytes + at);
        const std::string_view name = event.len > 0 ? event.name : "";
        // A rename reports the old and the new name, and only the old one ends in .tmp, so it
        // counts once. With 3 steps left and 5 matches in one read, steps ends at -2, hence the
        // loop's test for above zero.
        steps -= name.starts_with(file) && name.ends_with(".tmp");
        at += sizeof event + event.len;
      }
    }
    return true;
  }

 private:
  int mEvents;
};

// The file and its copy take four steps each.
constexpr int STEPS_OF_A_SAVE = 8;

class KilledProgram : public testing::Test {
 protected:
  KilledProgram() {
    board.willPutShapes[1] = ShapeData{7, GridType::Green};
    for (int x = 0; x < ConstDefine::X_NUM; ++x) {
      for (int y = 0; y < ConstDefine::Y_NUM; ++y) board.gridDatas[x][y] = GridData{x, y, {}};
    }
    SaveStore store(data.Path());
    store.Save(UserProxy::USER_DATA_SAVE_KEY, user);
    store.Save(SaveManager::SAVE_BOARD_GAME_KEY, board, BOARDS);
  }

  // The start-up writes the user's records, and the quit on the home page writes the revenue.
  void KillWhileSaving(bool isQuitting) {
    // Watching starts before the program does, so that its first draft cannot slip by.
    std::optional<SaveWatch> watch(data.Path());
    ChildProcess program({KELVADRA_PROGRAM, "--log", "--size=180x320", "--data-dir", data.Path()});
    if (isQuitting) {
      ASSERT_TRUE(
          Eventually([&] { return program.Errors().find("fromNoti") != std::string::npos; }));
      // A fresh watch drops the events queued during the start-up, and it must stand before the
      // signal sets off the quit.
      watch.emplace(data.Path());
      program.Signal(SIGTERM);
    }
    const int steps = random.Range(1, STEPS_OF_A_SAVE);
    const std::string_view file = isQuitting ? "GoogleAdsTaichiData" : "SaveData";
    ASSERT_TRUE(watch->WaitForSteps(steps, file, program))
        << file << " took no " << steps << " steps; the program "
        << (program.HasEnded() ? fmt::format("ended with {}", program.Wait()) : "still runs")
        << ":\n"
        << program.Errors();
    program.Signal(SIGKILL);
    program.Wait();
  }

  int CountFiles(std::string_view part) const {
    return std::ranges::count_if(std::filesystem::directory_iterator(data.Path()), [&](auto& file) {
      return file.path().filename().native().find(part) != std::string::npos;
    });
  }

  // A launch changes nothing in these but the time of the last login.
  void ExpectOldOrNewData() {
    SaveStore store(data.Path());
    UserData storedUser;
    NormalBoardData storedBoard;
    store.Load(UserProxy::USER_DATA_SAVE_KEY, storedUser);
    store.Load(SaveManager::SAVE_BOARD_GAME_KEY, storedBoard, BOARDS);
    EXPECT_GE(storedUser.lastLoginTimeStamp, user.lastLoginTimeStamp);
    // Taken over only after the check above, which would otherwise compare the value with itself.
    user.lastLoginTimeStamp = storedUser.lastLoginTimeStamp;
    EXPECT_EQ(ToJson(storedUser), ToJson(user));
    EXPECT_EQ(ToJson(storedBoard), ToJson(board));
    EXPECT_EQ(CountFiles(".damaged"), 0);
  }

  const SaveSettings BOARDS{"GameSaveSetting"};
  const VirtualDisplay display{{320, 400}};
  const TempFolder data;
  Random random{1};
  UserData user{.regTimeStamp = std::time(nullptr) + 86'400,
                .userId = "somebody",
                .firstEnterGame = false,
                .maxScore = 480,
                .medals = {{1, 2, 3, "2025-3-12"}}};
  NormalBoardData board{.score = 120};
};

// Each launch starts on whatever the last kill has left. KELVADRA_KILLS asks for more of them.
TEST_F(KilledProgram, AlwaysLeavesTheOldOrTheNewData) {
  const char* wanted = std::getenv("KELVADRA_KILLS");
  const int kills = wanted ? std::stoi(wanted) : 12;
  int killsInMidSave = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(kill);
    // Even rounds kill during the start-up and odd ones during the quit: 12 kills make six of
    // each.
    const bool isQuitting = kill % 2 == 1;
    const auto launch = std::filesystem::file_time_type::clock::now();
    KillWhileSaving(isQuitting);
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
      // A draft older than this launch was left by an earlier kill. The break counts a kill once,
      // however many drafts it left.
      if (file.path().extension() != ".tmp" || file.last_write_time() < launch) continue;
      ++killsInMidSave;
      break;
    }
    ExpectOldOrNewData();
  }
  EXPECT_GT(user.lastLoginTimeStamp, 0);
  fmt::print("{} of {} kills left a draft behind\n", killsInMidSave, kills);
}

}  // namespace
}  // namespace kelvadra
