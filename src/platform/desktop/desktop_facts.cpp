#include "platform/desktop/desktop_facts.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "platform/device_error.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t DEVICE_ID_LENGTH = 32;

template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* memory) {
  return {memory, SDL_free};
}

std::uint64_t Entropy() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

std::string Language() {
  const auto locales = Owned(SDL_GetPreferredLocales());
  const std::string language = locales && locales->language ? locales->language : "";
  return language.size() == 2 ? language : "en";
}

// The base-directory rules say to ignore a relative XDG_DATA_HOME, and SDL would take it as it is:
// the saves would land under whatever folder the game was started from, and be lost from the next.
void IgnoreRelativeDataHome() {
  const char* home = std::getenv("XDG_DATA_HOME");
  if (home && !fs::path(home).is_absolute()) unsetenv("XDG_DATA_HOME");
}

fs::path DefaultDataFolder() {
  IgnoreRelativeDataHome();
  const auto folder = Owned(SDL_GetPrefPath(nullptr, "kelvadra"));
  if (!folder) throw DeviceError(Refusal{RefusalKind::FolderUnwritable, {}, SDL_GetError()});
  return fs::path(folder.get()).parent_path();
}

// Permissions do not tell the whole story, so this tries.
std::error_code TryWriting(const fs::path& folder) {
  std::string probe = folder / "probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  unlink(probe.c_str());
  return {};
}

fs::path Writable(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = TryWriting(folder);
  if (!error) return fs::absolute(folder);
  throw DeviceError(Refusal{RefusalKind::FolderUnwritable, folder, error.message()});
}

// Drawn at random and kept with the saves, so that it tells nothing about the machine.
std::string DeviceId(const fs::path& dataFolder) {
  const fs::path file = dataFolder / "DeviceId";
  std::string id = ReadFile(file).value_or("");
  if (id.size() != DEVICE_ID_LENGTH || id.find_first_not_of("0123456789abcdef") != id.npos) {
    id = fmt::format("{:016x}{:016x}", Entropy(), Entropy());
    std::ofstream(file) << id;
  }
  return id;
}

}  // namespace

fs::path FindAssetFolder() {
  const auto base = Owned(SDL_GetBasePath());
  const fs::path programFolder = base ? base.get() : ".";
  for (const char* place : {"assets", "../share/kelvadra/assets"}) {
    const fs::path folder = (programFolder / place).lexically_normal();
    if (std::error_code ignored; fs::is_directory(folder, ignored)) return folder;
  }
  throw DeviceError("the assets are missing: no folder " + (programFolder / "assets").string());
}

DeviceFacts FindDesktopFacts(const DesktopSettings& settings) {
  DeviceFacts facts;
  facts.language = Language();
  facts.dataFolder = Writable(settings.dataFolder ? *settings.dataFolder : DefaultDataFolder());
  facts.deviceId = DeviceId(facts.dataFolder);
  facts.seed = settings.seed.value_or(Entropy());
  return facts;
}

}  // namespace platform
