#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/png.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// How far a picture strays from another: the share of its pixels that a player would see differ,
// and its mean difference in each channel.
struct Difference {
  double seen = 0, mean = 0;
};

Difference Compare(const Bitmap& first, const Bitmap& second) {
  if (first.size != second.size) return {1, 255};
  std::size_t seen = 0, sum = 0;
  for (std::size_t index = 0; index < first.pixels.size(); ++index) {
    const Pixel p = first.pixels[index], q = second.pixels[index];
    const int apart = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    seen += apart > 48;
    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  }
  const double count = static_cast<double>(first.pixels.size());
  return {static_cast<double>(seen) / count, static_cast<double>(sum) / (3 * count)};
}

void DrawTours(const fs::path& folder, const std::string& environment,
               std::vector<std::string> options = {}) {
  std::vector<std::string> command{"env",           environment,  KELVADRA_SCREENS,
                                   folder.string(), "--language", "ja"};
  command.insert(command.end(), options.begin(), options.end());
  ChildProcess screens(command);
  ASSERT_EQ(screens.Wait(), 0) << screens.Errors();
}

// An old phone takes textures of 2048 pixels at most, and mipmaps only at powers of two, where
// some drivers refuse any other side at all, as Mesa does when told that the device lacks it.
TEST(SmallDevice, DrawsEveryScreenOfTheToursAsALargeOneDoes) {
  const TempFolder large, small;
  DrawTours(large.Path(), "MESA_EXTENSION_OVERRIDE=");
  DrawTours(small.Path(),
            "MESA_EXTENSION_OVERRIDE=-GL_OES_texture_npot -GL_ARB_texture_non_power_of_two",
            {"--textures", "2048"});
  int compared = 0;
  std::pair<Difference, fs::path> most;
  for (const auto& entry : fs::recursive_directory_iterator(large.Path())) {
    if (entry.path().extension() != ".png" || entry.path().parent_path() == large.Path()) continue;
    const fs::path other = small.Path() / fs::relative(entry.path(), large.Path());
    const Difference difference =
        Compare(DecodePng(ReadFile(entry.path()).value()).value(),
                DecodePng(ReadFile(other).value_or("")).value_or(Bitmap()));
    EXPECT_LT(difference.seen, 0.0005) << entry.path().filename();
    EXPECT_LT(difference.mean, 1.0) << entry.path().filename();
    if (difference.seen >= most.first.seen) most = {difference, entry.path().filename()};
    ++compared;
  }
  EXPECT_GT(compared, 100);
  // Mipmaps made from a padded copy, and a backdrop reduced to fit, differ a little.
  fmt::print("Most apart, {}: {:.4f} % of the pixels seen to differ, {:.3f} on average\n",
             most.second.string(), 100 * most.first.seen, most.first.mean);
}

}  // namespace
}  // namespace platform
