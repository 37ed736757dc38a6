#pragma once

#include <filesystem>

namespace kelvadra {

struct MakerOptions {
  int seed = 1;
  int tries = 200;
  int threads = 3;
};

// Makes every level of the events in a content folder anew: it replaces their layouts and all the
// rows of eventlevel.csv. The same content, seed and tries give the same files. Throws on a mistake
// in the content, before it writes anything.
void MakeLevels(const std::filesystem::path& content, const MakerOptions& options);

}  // namespace kelvadra
