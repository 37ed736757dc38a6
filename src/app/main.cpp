#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/first_pictures.h"
#include "app/launch.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/application.h"
#include "frame/global_info.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/refusal_box.h"
#include "platform/desktop/speakers.h"
#include "platform/device_error.h"

namespace kelvadra {

namespace {

constexpr int EXIT_BAD_OPTION = 2;

struct Ending {
  int exitCode;
  std::optional<engine::Refusal> failure;
};

// The engine's notes, on the graphics device for one, are part of the log that --log asks for; its
// warnings and errors reach the standard error stream in any case.
void LeaveNotesOut() {
  auto console = std::make_shared<engine::LogSink>();
  *console = engine::SetLogSink([console](engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Info) (*console)(level, message);
  });
}

Ending RunGame(const Options& options, const FirstPictures& pictures) {
  if (!options.launch.log) LeaveNotesOut();
  platform::DesktopHost host(options.device);
  engine::Engine loop(host);
  pictures.Register();
  Launch(options.launch);
  const int exitCode = loop.Run();
  return {exitCode, engine::App().Failure()};
}

int Play(const Options& options) {
  platform::PrepareHeap();
  const FirstPictures pictures{platform::AssetFolder(platform::FindAssetFolder())};
  const auto [exitCode, failure] = RunGame(options, pictures);
  // Once the window has gone, so that the box is the one thing left to answer.
  if (failure) platform::ShowRefusal(*failure);
  return exitCode;
}

int Run(std::span<const std::string_view> arguments) try {
  const Options options = ParseOptions(arguments);
  if (!options.help && !options.version) return Play(options);
  using Vostrel::Scripts::GlobalInfo::versionName;
  fmt::print("{}", options.help ? Usage() : fmt::format("Kelvadra {}\n", versionName));
  return EXIT_SUCCESS;
} catch (const OptionError& error) {
  fmt::print(stderr, "kelvadra: {} (see --help)\n", error.what());
  return EXIT_BAD_OPTION;
} catch (const platform::DeviceError& error) {
  fmt::print(stderr, "kelvadra: {}\n", error.what());
  platform::ShowRefusal(error.Refusal());
  return EXIT_FAILURE;
}

}  // namespace

}  // namespace kelvadra

int main(int argc, char** argv) {
  const int exitCode = kelvadra::Run(std::vector<std::string_view>(argv + 1, argv + argc));
  // The saves are written and the data folder is free by now; only the libraries' clean-up is left.
  if (platform::IsSoundThreadLeftBehind()) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  return exitCode;
}
