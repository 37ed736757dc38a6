#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reactive/routine.h"

// One bundle of a version list.
struct BundleFamily {
  bool Contains(std::string_view asset) const { return std::ranges::count(assets, asset) > 0; }

  std::string bundleName;
  std::string hashValue;
  std::vector<std::string> assets;
};

using VersionList = std::vector<BundleFamily>;

// Reads a VersionList or a std::string as JSON: from the web when the path holds "://", from a
// file when it is absolute (a downloaded copy in the data folder), and else from the shipped
// assets. What is missing or cannot be understood gives the default.
template <class T>
engine::Routine LoadTextAssetObject(std::string path, std::function<void(T)> callback,
                                    std::function<T()> makeDefault);

// The list must outlive the routine.
engine::Routine LoadVersionList(std::string path, VersionList& into);

engine::Routine DownloadText(std::string url, std::function<void(std::string)> onText,
                             engine::Action onFail);
