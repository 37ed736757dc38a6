#pragma once

#include <set>

#include "cooker/job.h"

namespace kelvadra {

// Brings the asset folder up to date: does the jobs whose inputs have changed since the record was
// written, removes what no job makes any more, and writes the manifest and the record. The manifest
// also lists `madeElsewhere`, the assets that other tools put there. A job's failure is thrown once
// the others are done and recorded.
void Cook(const Jobs& jobs, const std::filesystem::path& assetFolder,
          const std::filesystem::path& recordFile, std::set<std::string> madeElsewhere);

}  // namespace kelvadra
