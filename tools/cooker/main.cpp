#include <array>
#include <exception>

#include <fmt/core.h>

#include "cooker/kitchen.h"

namespace {

// The slowest come first, so that no core is left with one of them at the end.
constexpr std::array STEPS{
    kelvadra::AddAtlasJobs,
    kelvadra::AddPictureJobs,
    kelvadra::AddFontJobs,
    kelvadra::AddCopyJobs,
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) {
    fmt::print(stderr, "usage: kelvadra-cook CONTENT_FOLDER ASSET_FOLDER RECORD_FILE [ASSET...]\n");
    return 2;
  }
  kelvadra::Jobs jobs;
  for (const auto addJobs : STEPS) addJobs(argv[1], jobs);
  kelvadra::Cook(jobs, argv[2], argv[3], {argv + 4, argv + argc});
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
