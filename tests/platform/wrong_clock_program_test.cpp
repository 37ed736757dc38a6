#include <csignal>
#include <ctime>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/virtual_display.h"

namespace kelvadra {
namespace {

// An empty object until the file is there and whole.
nlohmann::json Saved(const TempFolder& data) {
  const auto text = engine::ReadFile(data.Path() / "SaveData");
  nlohmann::json saved = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
  return saved.is_object() ? saved : nlohmann::json::object();
}

// The library of the faketime package, which moves the clock of the program that loads it.
std::optional<std::filesystem::path> ClockMover() {
  for (const auto& folder : std::filesystem::directory_iterator("/usr/lib")) {
    const std::filesystem::path library = folder.path() / "faketime" / "libfaketimeMT.so.1";
    if (std::filesystem::exists(library)) return library;
  }
  return std::nullopt;
}

// Starts the program with the system's clock moved by `offset`, the time since the machine
// started left alone, and ends it once it has judged the game's time. The library is loaded into
// the program itself, so that the signal reaches it.
nlohmann::json LaunchWithClock(const TempFolder& data, const std::string& offset) {
  nlohmann::json before = Saved(data);
  // A launch marks where the game's time stood to the second since the machine started.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ChildProcess program({"env", "LD_PRELOAD=" + ClockMover()->string(), "FAKETIME=" + offset,
                        "FAKETIME_DONT_FAKE_MONOTONIC=1", KELVADRA_PROGRAM, "--size=180x320",
                        "--data-dir", data.Path()});
  EXPECT_TRUE(Eventually([&] {
    nlohmann::json now = Saved(data);
    return now["game.time.save.key"] != before["game.time.save.key"] &&
           now["user.data.save.key"]["firstEnterGame"] == false;
  })) << program.Errors();
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  return Saved(data);
}

// On one start of the machine the game's time goes by the time since that start: a clock set days
// back or ahead moves neither it nor the stamps of a launch.
TEST(Program, TakesItsTimeFromTheMachinesStartAndNotFromAClockSetWrong) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's runtime must come before any library that is loaded first";
#endif
  if (!ClockMover()) GTEST_SKIP() << "faketime is not installed";
  const VirtualDisplay display({1024, 768});
  const TempFolder data;
  nlohmann::json first = LaunchWithClock(data, "+0");
  ASSERT_FALSE(first["game.time.save.key"]["boot"].get<std::string>().empty());
  for (const char* offset : {"-3d", "+3d"}) {
    SCOPED_TRACE(offset);
    nlohmann::json saved = LaunchWithClock(data, offset);
    nlohmann::json& mark = saved["game.time.save.key"];
    EXPECT_EQ(mark["boot"], first["game.time.save.key"]["boot"]);
    EXPECT_EQ(mark["doubtFrom"], -1) << "the game's time is sure";
    EXPECT_NEAR(mark["time"].get<double>(), static_cast<double>(std::time(nullptr)), 60);
    EXPECT_EQ(saved["user.data.save.key"]["lastLoginTimeStamp"], mark["time"]);
    EXPECT_EQ(saved["user.data.save.key"]["regTimeStamp"],
              first["user.data.save.key"]["regTimeStamp"]);
  }
}

}  // namespace
}  // namespace kelvadra
