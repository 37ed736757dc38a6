/*
 * Adds jobs that turn drawings into PNG files: six pictures from each map, one from each
 * background and one from the icon. Only the listing of files happens here; drawing, and refusing
 * an unfit map, waits until the job runs on one of the cooker's threads.
 */
#include <fmt/core.h>

#include "config/path_define.h"
#include "cooker/drawing.h"
#include "cooker/job.h"
#include "engine/render/png.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MAP_PREFIX = "map_";
constexpr int PICTURES_PER_MAP = 6;
// Wider than any blur of a map reaches, so that its edges carry on the picture.
constexpr float MAP_MARGIN = 64;

Job PictureJob(const fs::path& file, const std::string& assetPath, Alpha alpha) {
  return {assetPath, {file}, [=] {
            return Products{{assetPath, EncodePng(Drawing(file).Rasterise(), alpha)}};
          }};
}

// Picture 1 is the lowest.
Products CutMap(const fs::path& file) {
  const std::string name = file.stem();
  if (!name.starts_with(MAP_PREFIX)) Refuse(file, "a map is named map_<set>.svg");
  const Bitmap map = Drawing(file).Rasterise(MAP_MARGIN);
  if (map.size.y % PICTURES_PER_MAP != 0) Refuse(file, "its height does not divide by six");

  Products products;
  // One buffer serves all six pictures, as each copy overwrites it whole.
  Bitmap picture({map.size.x, map.size.y / PICTURES_PER_MAP});
  for (int number = 1; number <= PICTURES_PER_MAP; ++number) {
    // Counts pixels from the start of the map. With a map 600 rows high, a picture has 100: number
    // 1 starts at row 500 and number 6 at row 0.
    const auto first = std::ssize(picture.pixels) * (PICTURES_PER_MAP - number);
    std::copy_n(map.pixels.begin() + first, picture.pixels.size(), picture.pixels.begin());
    const std::string assetPath = fmt::format("{}/tex_{}_{}.bytes", PathDefine::MAP_PATH_PRE,
                                              name.substr(MAP_PREFIX.size()), number);
    // A file map_desert.svg gives tex_desert_1.bytes to tex_desert_6.bytes.
    products[assetPath] = EncodePng(picture, Alpha::LeftOutWhereOpaque);
  }
  return products;
}

}  // namespace

void AddPictureJobs(const fs::path& content, Jobs& jobs) {
  for (const fs::path& file : FilesIn(content / "art/maps", ".svg")) {
    jobs.push_back({file.stem(), {file}, [=] { return CutMap(file); }});
  }
  for (const fs::path& file : FilesIn(content / "art/backgrounds", ".svg")) {
    const std::string name = file.stem();
    jobs.push_back(PictureJob(file, fmt::format("Assets/Game/GameRes/Textures/bg_{}.png", name),
                              Alpha::LeftOutWhereOpaque));
  }
  const fs::path icon = content / "art/common/icon.svg";
  // The icon may be missing, and then has no job.
  if (fs::exists(icon)) jobs.push_back(PictureJob(icon, "icon.png", Alpha::Kept));
}

}  // namespace kelvadra
