/*
 * Reads assets from a folder on disk, after a check of the path's steps.
 */
#include "platform/assets/asset_source.h"

#include <algorithm>

#include "engine/core/files.h"

namespace platform {

bool AssetSource::StaysInside(const std::filesystem::path& path) {
  const auto isName = [](const auto& step) { return step != "." && step != ".."; };
  // An empty path has no steps, so all_of alone would accept it.
  return !path.empty() && path.is_relative() && std::ranges::all_of(path, isName);
}

std::optional<std::string> AssetFolder::Read(const std::filesystem::path& path) const {
  if (!StaysInside(path)) return std::nullopt;
  return engine::ReadFile(mFolder / path);
}

}  // namespace platform
