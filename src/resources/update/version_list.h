#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/source.h"
#include "engine/reactive/routine.h"

// One bundle of a version list.
struct BundleFamily {
  bool Contains(std::string_view asset) const { return std::ranges::count(assets, asset) > 0; }

  std::string bundleName;
  std::string hashValue;
  std::vector<std::string> assets;
};

using VersionList = std::vector<BundleFamily>;

// Reads a VersionList or a std::string as JSON. What is missing or cannot be understood gives the
// default.
template <class T>
engine::Routine LoadTextAssetObject(engine::Source source, std::function<void(T)> callback,
                                    std::function<T()> makeDefault);

// The list must outlive the routine.
engine::Routine LoadVersionList(engine::Source source, VersionList& into);

engine::Routine DownloadText(std::string url, std::function<void(std::string)> onText,
                             engine::Action onFail);
