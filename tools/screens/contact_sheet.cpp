/*
 * Lays the PNG files of a folder out on one white sheet and saves it. The first file gives the
 * size of all places on the grid; then each file is decoded, pasted and dropped in turn, so just
 * one picture is held beside the sheet.
 */
#include "screens/contact_sheet.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/render/png.h"
#include "foundation/namespaces.h"

namespace kelvadra {
namespace {

constexpr int COLUMNS = 8;
constexpr int GAP = 6;
constexpr Pixel PAPER{255, 255, 255, 255};

Bitmap ReadPicture(const std::filesystem::path& file) {
  std::optional<Bitmap> picture = DecodePng(ReadFile(file).value_or(""));
  if (!picture) throw std::runtime_error("cannot read " + file.string());
  return std::move(*picture);
}

// Copies row by row without clipping, so the picture must fit at the corner.
void Paste(Bitmap& sheet, const Bitmap& picture, Vec2i corner) {
  for (int y = 0; y < picture.size.y; ++y) {
    std::copy_n(picture.pixels.begin() + y * picture.size.x, picture.size.x,
                &sheet.At(corner.x, corner.y + y));
  }
}

}  // namespace

bool WriteContactSheet(const std::filesystem::path& folder,
                       const std::filesystem::path& sheetFile) {
  // The set sorts the files, as a directory is listed in no particular order.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  if (files.empty()) return false;

  const int count = static_cast<int>(files.size());
  const Vec2i pitch = ReadPicture(*files.begin()).size + GAP;
  // Ten files take 8 columns and (10 + 7) / 8 = 2 rows.
  const Vec2i cells{std::min(count, COLUMNS), (count + COLUMNS - 1) / COLUMNS};
  // Each pitch includes a gap; the one after the last column and row is cut off.
  Bitmap sheet(pitch * cells - GAP, PAPER);
  for (int index = 0; const std::filesystem::path& file : files) {
    Paste(sheet, ReadPicture(file), pitch * Vec2i{index % COLUMNS, index / COLUMNS});
    ++index;
  }
  if (!WriteFile(sheetFile, EncodePng(sheet))) {
    throw std::runtime_error("cannot write " + sheetFile.string());
  }
  return true;
}

}  // namespace kelvadra
