#include "platform/desktop/desktop_facts.h"

#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/storage/file_operations.h"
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

// Drawn at random and kept with the saves, so that it tells nothing about the machine. Whatever
// else has the name, a link, a pipe or a folder, is set aside for a new one: nothing in the data
// folder may send a write elsewhere or hold up the start.
std::string DeviceId(const fs::path& dataFolder) {
  const fs::path file = dataFolder / "DeviceId";
  FileOperations disk;
  const FileBytes read = disk.Read(file, DEVICE_ID_LENGTH);
  if (read.obstacle == ReadObstacle::Unreadable) {
    throw DeviceError(Refusal{RefusalKind::FileUnreadable, file, read.error.message()});
  }
  const std::string id = read.bytes.value_or("");
  if (id.size() == DEVICE_ID_LENGTH && id.find_first_not_of("0123456789abcdef") == id.npos) {
    return id;
  }
  if (read.obstacle == ReadObstacle::NotAFile) disk.SetAside(file);
  const std::string made = fmt::format("{:016x}{:016x}", Entropy(), Entropy());
  // A device that cannot keep it has one for each launch.
  disk.Write(file, made);
  return made;
}

// The kernel draws it anew at each start; without it every launch is judged as after a restart.
std::string BootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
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

std::string FindLanguage() {
  const auto locales = Owned(SDL_GetPreferredLocales());
  const std::string language = locales && locales->language ? locales->language : "";
  return language.size() == 2 ? language : "en";
}

DeviceFacts FindDesktopFacts(const DataFolder& dataFolder, const DesktopSettings& settings) {
  DeviceFacts facts;
  facts.language = FindLanguage();
  facts.dataFolder = dataFolder.Path();
  facts.deviceId = DeviceId(facts.dataFolder);
  facts.seed = settings.seed.value_or(Entropy());
  facts.bootId = BootId();
  return facts;
}

}  // namespace platform
