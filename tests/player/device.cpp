/*
 * Runs each launch of the game in a forked child and carries its outcome back to the parent. The
 * child plays the script, writes the result and both clocks to a JSON report and exits with the
 * state of its expectations; the parent waits, reads the report and sets its clocks from it for
 * the next launch.
 */
#include "player/device.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/stand_in_config.h"

namespace kelvadra {
namespace {

constexpr std::string_view REPORT = "report.json";

int ExitCodeOfTest() {
  // std::_Exit flushes nothing, so output still buffered would be lost on a kill.
  std::fflush(nullptr);
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

Device::Device(Action prepare, nlohmann::json standIns)
    : standIns(std::move(standIns)), mPrepare(std::move(prepare)) {
  facts.dataFolder = mData.Path();
}

nlohmann::json Device::RunApart(const Script& script, Ending ending) {
  const StandInConfig config(standIns);
  // Otherwise the child would inherit buffered output and print it a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!settings.configFile) settings.configFile = config.Settings().configFile;
    EXPECT_NO_THROW(RunHere(script, ending));
    std::exit(ExitCodeOfTest());
  }
  // Cleared in the parent after the fork, so the first launch still has it and later ones do not.
  mPrepare = {};
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("a launch failed with status " + std::to_string(status));
  }
  const auto report = nlohmann::json::parse(ReadFile(mReports.Path() / REPORT).value());
  wallClock = WallTime(WallTime::duration(report["wallClock"].get<std::int64_t>()));
  sinceBoot = Seconds(report["sinceBoot"].get<double>());
  return report["result"];
}

void Device::RunHere(const Script& script, Ending ending) const {
  Player player(mPrepare, facts, settings, wallClock, utcOffset, sinceBoot);
  // Braces evaluate from left to right, so the script has run before the clocks are read.
  const nlohmann::json report{{"result", script(player)},
                              {"wallClock", player.host.WallClock().time_since_epoch().count()},
                              {"sinceBoot", player.host.SinceBoot().count()}};
  mReports.Write(REPORT, report.dump());
  // No destructor runs on this path, so the player's own folder is removed by hand.
  if (ending == Ending::Kill) {
    std::filesystem::remove_all(player.folder.Path());
    std::_Exit(ExitCodeOfTest());
  }
  player.Quit();
  EXPECT_EQ(player.loop.ExitCode(), 0);
}

}  // namespace kelvadra
