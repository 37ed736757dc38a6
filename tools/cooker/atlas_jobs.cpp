#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "cooker/drawing.h"
#include "cooker/job.h"
#include "engine/render/opacity.h"
#include "engine/render/png.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;

// One texel of the third mipmap, the smallest that a tray piece in a small window is drawn from.
// Sprites start on a grid of such blocks and have one all round, so no sprite tints another.
constexpr int BLOCK = 8;

constexpr int MAX_HEIGHT = 4096;

// A larger sprite gets a picture of its own, which the game decodes only if it comes to show it.
constexpr std::size_t MOST_PIXELS_ON_SHEET = 400 * 400;

struct AtlasLayout {
  std::string_view folder;
  int width;
};

constexpr AtlasLayout ATLASES[] = {{"common", 2048}, {"event", 1024}};

struct Entry {
  Bitmap bitmap;
  nlohmann::json measures;
  Vec2i cell{};  // The top left corner of the margin.

  bool IsAlone() const { return bitmap.pixels.size() > MOST_PIXELS_ON_SHEET; }
  Vec2i CellSize() const { return ((bitmap.size + BLOCK - 1) / BLOCK + 2) * BLOCK; }
  Vec2i Corner() const { return IsAlone() ? Vec2i() : cell + BLOCK; }
};

nlohmann::json ToJson(auto pair) { return {pair.x, pair.y}; }

// The largest rectangle of the sprite where what is drawn hides what lies under it, as left, top,
// right, bottom in its pixels; nothing when there is none. Each row keeps how far every column's
// opaque run reaches up, and the widest span under each such height is a candidate.
std::optional<std::array<int, 4>> OpaqueRect(const Bitmap& bitmap) {
  const std::vector<bool> opaque = SampledOpaque(bitmap);
  const Vec2i size = bitmap.size;
  std::vector<int> heights(size.x + 1, 0);
  std::optional<std::array<int, 4>> best;
  long bestArea = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      heights[x] = opaque[static_cast<std::size_t>(y) * size.x + x] ? heights[x] + 1 : 0;
    }
    std::vector<int> rising;
    for (int x = 0; x <= size.x; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (long(height) * (x - left) > bestArea) {
          bestArea = long(height) * (x - left);
          best = {left, y + 1 - height, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

Entry DrawEntry(const fs::path& file) {
  const Drawing drawing(file);
  const auto [left, top, right, bottom] = drawing.Border();
  Entry entry{drawing.Rasterise(),
              {{"size", ToJson(drawing.Size())},
               {"body", ToJson(drawing.Body())},
               {"pivot", ToJson(drawing.Pivot())},
               {"border", {left, top, right, bottom}}}};
  if (const auto opaque = OpaqueRect(entry.bitmap)) entry.measures["opaque"] = *opaque;
  return entry;
}

// Gives every entry of the sheet its cell and returns the height used, or nothing when they do not
// all fit.
std::optional<int> Pack(std::vector<Entry>& entries, int width) {
  std::vector<Entry*> tallestFirst;
  for (Entry& entry : entries) {
    if (!entry.IsAlone()) tallestFirst.push_back(&entry);
  }
  // The packer's own sort is not stable, so it is given one rectangle at a time.
  std::ranges::stable_sort(tallestFirst, std::greater(), [](const Entry* entry) {
    return std::pair(entry->CellSize().y, entry->CellSize().x);
  });

  stbrp_context packer;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, MAX_HEIGHT, nodes.data(), width);
  stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
  int height = BLOCK;
  for (Entry* entry : tallestFirst) {
    stbrp_rect rect{.w = entry->CellSize().x, .h = entry->CellSize().y};
    if (!stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
    entry->cell = {rect.x, rect.y};
    height = std::max(height, rect.y + rect.h);
  }
  return height;
}

// The margin repeats the sprite's edge, so that a stretched bar does not fade at its ends.
void Paste(const Entry& entry, Bitmap& sheet) {
  const Bitmap& sprite = entry.bitmap;
  for (int y = 0; y < entry.CellSize().y; ++y) {
    for (int x = 0; x < entry.CellSize().x; ++x) {
      sheet.At(entry.cell.x + x, entry.cell.y + y) = sprite.At(
          std::clamp(x - BLOCK, 0, sprite.size.x - 1), std::clamp(y - BLOCK, 0, sprite.size.y - 1));
    }
  }
}

Products CookAtlas(const std::vector<fs::path>& files, int width, const std::string& assetPath) {
  std::vector<Entry> entries(files.size());
  InParallel(files.size(), [&](std::size_t index) { entries[index] = DrawEntry(files[index]); });
  const std::optional<int> height = Pack(entries, width);
  if (!height) {
    Refuse(files.front().parent_path(),
           fmt::format("does not fit {} x {}: give soft drawings a data-scale", width, MAX_HEIGHT));
  }

  Bitmap sheet({width, *height});
  nlohmann::json sprites;
  Products products;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const Entry& entry = entries[index];
    const std::string name = files[index].stem();
    nlohmann::json& sprite = sprites[name] = entry.measures;
    sprite["corner"] = ToJson(entry.Corner());
    sprite["pixels"] = ToJson(entry.bitmap.size);
    if (entry.IsAlone()) {
      sprite["alone"] = true;
      products[fmt::format("{}.{}.png", assetPath, name)] =
          EncodePng(entry.bitmap, Alpha::LeftOutWhereOpaque);
    } else {
      Paste(entry, sheet);
    }
  }
  products[assetPath] = sprites.dump();
  products[assetPath + ".png"] = EncodePng(sheet);
  return products;
}

}  // namespace

void AddAtlasJobs(const fs::path& content, Jobs& jobs) {
  for (const AtlasLayout& atlas : ATLASES) {
    const std::vector<fs::path> files = FilesIn(content / "art" / atlas.folder, ".svg");
    if (files.empty()) continue;
    const std::string assetPath =
        fmt::format("Assets/Game/GameRes/Atlas/atlas_{}.spriteatlas", atlas.folder);
    jobs.push_back({assetPath, files, [=] { return CookAtlas(files, atlas.width, assetPath); }});
  }
}

}  // namespace kelvadra
