#include "platform/desktop/desktop_facts.h"

#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/format.h>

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
  return facts;
}

}  // namespace platform
