#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/saved_player.h"
#include "support/virtual_display.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A sound server of the test's own, with a sink that plays into nothing, and its socket in the
// folder given, where a server started after it finds it again.
class SoundServer {
 public:
  explicit SoundServer(const fs::path& folder)
      : mSocket(folder / "native"),
        mServer(
            {"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + folder.string(),
             "XDG_RUNTIME_DIR=" + folder.string(), "pulseaudio", "-n", "--daemonize=no",
             "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             "--load=module-null-sink",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + mSocket.string()}) {
    mIsReady = Eventually([this] { return Answers() || mServer.HasEnded(); }) && Answers();
  }
  SoundServer(const SoundServer&) = delete;
  ~SoundServer() { mServer.Signal(SIGCONT); }  // A stopped server would not hear its end.

  bool IsReady() const { return mIsReady; }
  std::string Errors() const { return mServer.Errors(); }
  std::string Address() const { return "unix:" + mSocket.string(); }

  void Stop() { mServer.Signal(SIGSTOP); }
  void End() {
    mServer.Signal(SIGTERM);
    mServer.Wait();
  }

  // Whether the game has a stream here, and whether it plays.
  bool HasStream() const { return Ask("sink-inputs").find("\"kelvadra\"") != std::string::npos; }
  bool Plays() const {
    return HasStream() && Ask("sink-inputs").find("Corked: no") != std::string::npos;
  }

 private:
  bool Answers() const { return !Ask("sinks").empty(); }

  std::string Ask(const std::string& list) const {
    ChildProcess tool({"env", "PULSE_SERVER=" + Address(), "pactl", "list", list});
    return tool.Wait() == 0 ? tool.Output() : "";
  }

  fs::path mSocket;
  ChildProcess mServer;
  bool mIsReady = false;
};

bool HasStarted(const TempFolder& data) { return KnowsThePlayer(data.Path() / "SaveData"); }

// The library gives up on a server that does not answer only after 30 s, far longer than a player
// waits for a window to close.
constexpr auto PATIENCE = 10s;

bool EndsWithin(ChildProcess& program, std::chrono::seconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!program.HasEnded() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(10ms);
  }
  return program.HasEnded();
}

ChildProcess StartGame(const SoundServer& server, const TempFolder& data) {
  return ChildProcess({"env", "PULSE_SERVER=" + server.Address(), "ALSOFT_DRIVERS=pulse",
                       KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()});
}

// The sound thread waits inside the library for a server that stopped, to open the device or to
// put it to sleep after a silence. The quit writes the saves and ends all the same, which gives the
// data folder up to the next start.
TEST(SoundServers, OneThatStopsAnsweringNeverHoldsUpTheQuit) {
  const VirtualDisplay display({1024, 768});
  for (const bool isStoppedFirst : {true, false}) {
    SCOPED_TRACE(isStoppedFirst ? "stopped before the start" : "stopped while it plays");
    const TempFolder folder, data;
    SoundServer server(folder.Path());
    if (!server.IsReady()) GTEST_SKIP() << "no sound server would start: " << server.Errors();
    if (isStoppedFirst) server.Stop();
    ChildProcess program = StartGame(server, data);
    ASSERT_TRUE(Eventually([&] { return HasStarted(data); })) << program.Errors();
    if (!isStoppedFirst) {
      ASSERT_TRUE(Eventually([&] { return server.Plays(); })) << program.Errors();
      server.Stop();
      std::this_thread::sleep_for(3s);  // A silence long enough for the device to be put to sleep.
    }
    program.Signal(SIGTERM);
    EXPECT_TRUE(EndsWithin(program, PATIENCE));
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
    EXPECT_TRUE(fs::exists(data.Path() / "GoogleAdsTaichiData"));
  }
}

// The music plays on through the change, and so the new stream never sleeps.
TEST(SoundServers, SoundComesBackFromOneStartedAnewWithTheMusic) {
  const VirtualDisplay display({1024, 768});
  const TempFolder folder, data;
  SoundServer server(folder.Path());
  if (!server.IsReady()) GTEST_SKIP() << "no sound server would start: " << server.Errors();
  data.Write("SaveData", R"({"user.data.save.key": {"firstEnterGame": false},
                             "setting.data.save.key": {"musicOpened": true, "guideEnd": true}})");
  ChildProcess program = StartGame(server, data);
  ASSERT_TRUE(Eventually([&] { return server.Plays(); })) << program.Errors();
  server.End();
  const SoundServer next(folder.Path());
  ASSERT_TRUE(next.IsReady()) << next.Errors();
  EXPECT_TRUE(Eventually([&] { return next.Plays(); })) << program.Errors();
  std::this_thread::sleep_for(3s);  // Longer than a silence before the device is put to sleep.
  EXPECT_TRUE(next.Plays());
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
}

}  // namespace
}  // namespace kelvadra
