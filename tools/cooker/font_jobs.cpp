/*
 * Cooks each listed font into an asset, with a file for every material besides the plain one. A
 * job first adapts the shared materials to its font, then loads the asset it has just put together
 * and checks that the font draws printable ASCII and the texts of its languages. A failed check
 * throws, so that font yields no products at all.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/languages.h"
#include "config/path_define.h"
#include "cooker/job.h"
#include "engine/text/font_loaders.h"
#include "engine/text/utf8.h"
#include "tables/csv.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// This material travels inside the font's asset, while the others get files of their own.
constexpr std::string_view OWN_MATERIAL = "plain";

struct FontSource {
  std::string name;
  fs::path file;
  std::vector<std::string> columns;
  double thinning, depth;
};

// Gives a failure the name of the file at fault.
auto Reading(const fs::path& file, auto read) {
  // Read outside the try block, so only what `read` throws is reworded below.
  const std::string bytes = ReadInput(file);
  try {
    return read(bytes);
  } catch (const std::exception& error) {
    Refuse(file, error.what());
  }
}

// The text columns of the languages that the font draws.
std::vector<std::string> ColumnsOf(std::string_view font) {
  // Several languages may share a font, so there can be more than one column.
  std::vector<std::string> columns;
  for (const Language& language : LANGUAGES) {
    if (language.font == font) columns.emplace_back(language.column);
  }
  return columns;
}

std::vector<FontSource> ReadFontList(const fs::path& file) {
  return Reading(file, [](const std::string& bytes) {
    std::vector<FontSource> fonts;
    for (const auto& [name, font] : json::parse(bytes).get<json::object_t>()) {
      const std::vector<std::string> columns = ColumnsOf(name);
      if (columns.empty()) throw std::runtime_error(name + " draws none of the game's languages");
      fonts.push_back({name, font.at("file"), columns, font.at("thinning"), font.at("depth")});
    }
    return fonts;
  });
}

json ReadMaterials(const fs::path& file, const FontSource& font) {
  return Reading(file, [&](const std::string& bytes) {
    json materials = json::parse(bytes);
    if (!materials.contains(OWN_MATERIAL)) throw std::runtime_error("there is no plain material");
    for (const auto& [name, layers] : materials.items()) {
      // The result is dropped: if the call throws over a material, the failure is reported against
      // this file.
      ReadFontMaterial(name, layers);
      for (json& layer : layers) {
        // With a thinning of 0.5, a stroke of 2 becomes 1.5 and one of 0.3 becomes 0. With a depth
        // of 0.5, a drop of 2 becomes 1. Both keys are written to every layer, and a missing one
        // counts as 0.
        layer["stroke"] = std::max(layer.value("stroke", 0.) - font.thinning, 0.);
        layer["drop"] = layer.value("drop", 0.) * font.depth;
      }
    }
    return materials;
  });
}

// Lists the characters of the text that the font does not draw.
std::string Undrawn(const Font& font, std::string_view text) {
  std::string list;
  while (!text.empty()) {
    const std::string_view before = text;
    const char32_t character = TakeCharacter(text);
    if (font.Draws(character)) continue;
    // TakeCharacter has shortened the text from the front, so the difference in length is the
    // bytes of this character. A missing é is listed as "é" (U+00E9), once for each time it
    // occurs.
    list += fmt::format(" \"{}\" (U+{:04X})", before.substr(0, before.size() - text.size()),
                        static_cast<std::uint32_t>(character));
  }
  return list;
}

// Scores, times and dates are written by code, in any font.
void CheckAscii(const Font& font, const fs::path& file) {
  std::string ascii;
  // From the space to the tilde there are 95 characters, all the printable ones of ASCII.
  for (char character = ' '; character <= '~'; ++character) ascii += character;
  if (const std::string list = Undrawn(font, ascii); !list.empty()) Refuse(file, "lacks" + list);
}

void CheckTexts(const Font& font, const std::vector<std::string>& columns, const fs::path& file) {
  std::vector<Fault> faults;
  const std::vector<CsvRow> rows = ReadCsv(file, faults);
  for (const CsvRow& row : rows) {
    // Taken inside the loop, where there is at least one row. The header is itself one of the rows
    // checked.
    const std::vector<std::string>& header = rows.front().cells;
    // A row shorter than the header is checked as far as it goes.
    for (std::size_t cell = 0; cell < std::min(header.size(), row.cells.size()); ++cell) {
      if (std::ranges::count(columns, header[cell]) == 0) continue;
      const std::string list = Undrawn(font, row.cells[cell]);
      if (list.empty()) continue;
      faults.push_back({file, row.line,
                        fmt::format("{} does not draw{} in {}", font.Name(), list, header[cell])});
    }
  }
  // Faults from reading the file and from missing characters are joined into one message, a line
  // each, so a single run shows them all.
  std::string report;
  for (const Fault& fault : faults) report += (report.empty() ? "" : "\n") + fault.ToString();
  if (!report.empty()) throw std::runtime_error(report);
}

Products CookFont(const FontSource& source, const fs::path& materialFile, const fs::path& texts) {
  const std::string stem = fmt::format("{}/{}", PathDefine::FONT_PATH_PRE, source.name);
  const json materials = ReadMaterials(materialFile, source);
  Products products;
  for (const auto& [name, layers] : materials.items()) {
    if (name != OWN_MATERIAL)
      products[fmt::format("{}_{}_Material.mat", stem, name)] = layers.dump();
  }
  const auto font = Reading(source.file, [&](const std::string& typeface) {
    const std::string path = stem + ".asset";
    // The dump has no line breaks, so the first line break ends the material and the typeface's
    // bytes follow. The font is loaded from the very bytes that become the product.
    return LoadFont(path, products[path] = materials.at(OWN_MATERIAL).dump() + '\n' + typeface);
  });
  CheckAscii(*font, source.file);
  CheckTexts(*font, source.columns, texts);
  return products;
}

}  // namespace

void AddFontJobs(const fs::path& content, Jobs& jobs) {
  const fs::path list = content / "fonts/fonts.json";
  const fs::path materials = content / "fonts/materials.json";
  const fs::path texts = content / "tables/i18n.csv";
  // Content without a font list gets no font jobs, and no notice either.
  if (!fs::exists(list)) return;
  for (const FontSource& font : ReadFontList(list)) {
    // The job outlives this loop, so it captures copies of the font and the paths.
    jobs.push_back({font.name, {list, materials, texts, font.file}, [=] {
                      return CookFont(font, materials, texts);
                    }});
  }
  // The fonts' licence must travel with them.
  jobs.push_back(
      CopyJob(content / "../NOTICE.md", fmt::format("{}/NOTICE.md", PathDefine::FONT_PATH_PRE)));
}

}  // namespace kelvadra
