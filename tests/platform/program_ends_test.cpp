#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/storage/record_json.h"
#include "platform/real_window.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"

namespace kelvadra {
namespace {

using testing::HasSubstr;

// The words that start the program through a shell which first runs the line.
std::vector<std::string> After(const std::string& line) {
  return {"bash", "-c", line + R"(; exec "$0" "$@")"};
}

// However the program ends, the board that it last showed settled is the one on its disk.
struct End {
  const char* name;
  std::function<void(VirtualDisplay&, ChildProcess&)> bringAbout;
  int exitCode;
  std::vector<std::string> command = {};
  std::vector<std::string> options = {};
};

void PrintTo(const End& end, std::ostream* out) { *out << end.name; }

const auto SIGNAL = [](int signal) {
  return [signal](VirtualDisplay&, ChildProcess& program) { program.Signal(signal); };
};

const End ENDS[] = {
    {"SIGKILL", SIGNAL(SIGKILL), -SIGKILL},
    {"SIGQUIT", SIGNAL(SIGQUIT), -SIGQUIT, After("ulimit -c 0")},
    {"SIGUSR1", SIGNAL(SIGUSR1), -SIGUSR1},
    // As at a logout, or when the desktop fails: a quit, which writes what is not yet written.
    {"TheXServerEnds", [](VirtualDisplay& display, ChildProcess&) { display.End(); }, 0},
    {"TheWindowManagerKillsTheWindow",
     [](VirtualDisplay& display, ChildProcess&) {
       display.Do("windowkill " + display.FindWindow());
     },
     0},
    // Its reader is gone before the first line, and every move writes more.
    {"ALogIntoAPipeThatNobodyReads", SIGNAL(SIGTERM), 0, After("exec 2> >(exit 0)"), {"--log"}},
};

class ProgramEnd : public RealWindow, public testing::WithParamInterface<End> {
 protected:
  // What the program left in its data folder, as JSON.
  nlohmann::json SavedBoard() const {
    const auto text = ReadFile(data.Path() / "GameSaveSetting").value_or("null");
    return nlohmann::json::parse(text, nullptr, false)["save.normal.board.game.key"];
  }
};

TEST_P(ProgramEnd, LeavesTheLastSettledMoveOnTheDisk) {
  const End& end = GetParam();
  Start(end.command, end.options);
  ASSERT_NO_FATAL_FAILURE(PlayTutorial());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  ASSERT_TRUE(ComesToShow(LookOfGame(true))) << program->Errors();
  // The twin saves as the program does, and its record is what both screens showed. The move is
  // written without a pause or a quit, a moment after it settled: a busy disk takes that moment.
  const nlohmann::json shown = ToJson(SaveManager::Instance().GetNormalBoardData().value());
  ASSERT_EQ(shown["score"], twin.Score());
  ASSERT_TRUE(Eventually([&] { return SavedBoard() == shown; })) << SavedBoard();

  end.bringAbout(display, *program);
  EXPECT_EQ(program->Wait(), end.exitCode) << program->Errors();
  EXPECT_EQ(SavedBoard(), shown);
}

INSTANTIATE_TEST_SUITE_P(EachWay, ProgramEnd, testing::ValuesIn(ENDS),
                         [](const auto& end) { return std::string(end.param.name); });

using LimitedProgram = RealWindow;

// A save that the system will not let grow is a failed write, not an end: the game plays on, keeps
// the last board that fitted whole, and its quit says which file it could not write.
TEST_F(LimitedProgram, PlaysOnWhenASaveIsTooLargeAndItsQuitNamesTheFile) {
  const std::filesystem::path boards = data.Path() / "GameSaveSetting";
  Start(After("ulimit -f 2"));
  ASSERT_NO_FATAL_FAILURE(PlayTutorial());
  ASSERT_TRUE(ComesToShow(LookOfGame(true))) << program->Errors();
  const std::optional<std::string> fitted = ReadFile(boards);
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  const std::string failure = fmt::format("cannot save {}: File too large", boards.string());
  ASSERT_TRUE(Eventually([&] { return program->Errors().find(failure) != std::string::npos; }));
  ASSERT_TRUE(ComesToShow(LookOfGame(true))) << program->Errors();

  program->Signal(SIGTERM);
  EXPECT_EQ(program->Wait(), EXIT_FAILURE);
  EXPECT_THAT(program->Errors(), HasSubstr(boards.string() + " is not saved: File too large"));
  EXPECT_EQ(ReadFile(boards), fitted);
  EXPECT_FALSE(std::filesystem::exists(boards.string() + ".tmp"));
}

// Each sync of the data folder takes seconds, as on a failing card or a far network share.
TEST_F(LimitedProgram, ComesBackFromAPauseAtOnceWhenTheDiskIsSlow) {
  constexpr std::chrono::microseconds SLOW_SYNC = 5s;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP()
      << "a program under a sanitizer that strace stops at every call starts too slowly for "
         "the game's own pace";
#endif
  Start();
  ChildProcess tracer({"strace", "-f", "-qq", "-o", "/dev/null", "-e",
                       fmt::format("inject=fsync:delay_enter={}", SLOW_SYNC.count()), "-p",
                       std::to_string(program->Id())});
  const auto isTraced = [&] {
    std::ifstream status(fmt::format("/proc/{}/status", program->Id()));
    for (std::string word; status >> word;) {
      if (word == "TracerPid:") return status >> word && word != "0";
    }
    return false;
  };
  if (!Eventually([&] { return isTraced() || tracer.HasEnded(); }) || !isTraced()) {
    GTEST_SKIP() << "strace cannot slow the disk down here: " << tracer.Errors();
  }
  ASSERT_NO_FATAL_FAILURE(PlayTutorial());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  ASSERT_TRUE(ComesToShow(LookOfGame(true))) << program->Errors();

  // Without a window manager, a window that is taken off the screen is minimised.
  const std::string window = display.FindWindow();
  display.Do("windowunmap --sync " + window);
  display.Do("windowmap --sync " + window);
  twin.StayAway(1s);
  const auto restored = std::chrono::steady_clock::now();
  ASSERT_TRUE(ComesToShow(LookOfGame(true))) << program->Errors();
  // Each move keeps the writer busy with sync after sync; the pause did not wait for them.
  EXPECT_LT(std::chrono::steady_clock::now() - restored, SLOW_SYNC);
  // A quit would wait for the disk. The tracer ends with what it traces.
  program->Signal(SIGKILL);
  program->Wait();
}

}  // namespace
}  // namespace kelvadra
