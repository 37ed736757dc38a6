/*
 * Adds a copy job for every audio and level file, which keeps its file name in its asset folder.
 */
#include <fmt/core.h>

#include "config/path_define.h"
#include "cooker/job.h"

namespace kelvadra {
namespace {

constexpr std::string_view AUDIO_FOLDER = "Assets/Game/GameRes/Audios";

struct Shipment {
  std::string_view folder, extension, assetFolder;
};

// The search takes one extension at a time, so a folder with two kinds of file has a line for
// each.
constexpr Shipment SHIPMENTS[] = {
    {"audio", ".wav", AUDIO_FOLDER},
    {"audio", ".mp3", AUDIO_FOLDER},
    {"levels", ".json", PathDefine::LEVEL_PATH_PRE},
};

}  // namespace

void AddCopyJobs(const std::filesystem::path& content, Jobs& jobs) {
  for (const auto& [folder, extension, assetFolder] : SHIPMENTS) {
    for (const std::filesystem::path& file : FilesIn(content / folder, extension)) {
      jobs.push_back(CopyJob(file, fmt::format("{}/{}", assetFolder, file.filename().string())));
    }
  }
}

}  // namespace kelvadra
