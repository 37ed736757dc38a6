/*
 * Turns text keys into the device's language and swaps font materials to match. T looks a key up
 * in the text table for the language that the device reports at that moment, while Init loads one
 * font and one set of materials for the language it finds then. RefreshMaterial later serves
 * labels from that set, so Init must run first: before it the map is empty and labels stay
 * unchanged.
 */
#include "config/i18n.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "config/languages.h"
#include "config/path_define.h"
#include "config/table_manager.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "resources/asset_loader.h"

namespace Vostrel::Scripts::I18N {
namespace {

// What the game needs of a language, found at compile time, so that a language whose column the
// text table lacks does not compile.
struct LanguageTexts {
  std::string_view code;
  std::string Tab_I18n::*column;
  std::string_view font;

  std::string FontPath() const {
    return fmt::format("{}/{}.asset", PathDefine::FONT_PATH_PRE, font);
  }
  // A material is named after its font, as "font_ja_title_Material".
  std::string MaterialPrefix() const { return std::string(font) + '_'; }
};

// Joins each language to its table column while compiling. The array takes its size from
// LANGUAGES, so a new entry there needs no change here.
constexpr auto TEXTS = [] {
  std::array<LanguageTexts, std::size(LANGUAGES)> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Language& language = LANGUAGES[i];
    texts[i] = {language.code, Tab_I18n::FieldOf(language.column), language.font};
  }
  return texts;
}();
const LanguageTexts& ENGLISH = TEXTS.front();

// RefreshMaterial takes a material's prefix off by its length.
constexpr bool HaveFontNamesOfOneLength() {
  return std::ranges::all_of(LANGUAGES, [](const Language& language) {
    return language.font.size() == LANGUAGES[0].font.size();
  });
}
static_assert(HaveFontNamesOfOneLength());

constexpr std::string_view TRIM_CHARACTERS = "\n\r ";

constexpr std::string_view mSuffixList[] = {
    "adv_blueoutline_Material", "adv_outline_Material", "adv_purpleoutline_Material",
    "blue_btn_Material",        "green_btn_Material",   "outline_Material",
    "score_Material",           "title_Material",       "yellow_btn_Material",
};

// Keyed by the name without its font, such as "title_Material". The keys view the literals of
// mSuffixList, so they stay valid for the whole run.
std::map<std::string_view, FontMaterialPtr> mNameMaterials;

const LanguageTexts& SystemLanguage() {
  const auto found = std::ranges::find(TEXTS, App().Device().language, &LanguageTexts::code);
  return found == TEXTS.end() ? ENGLISH : *found;
}

void InitMaterials(std::string_view prefix) {
  for (const std::string_view suffix : mSuffixList) {
    const std::string path = fmt::format("{}/{}{}.mat", PathDefine::FONT_PATH_PRE, prefix, suffix);
    const FontMaterialPtr material = AssetLoader::LoadAsset<FontMaterial>(path);
    // The first material that fails to load ends the loop, so the suffixes after it are not loaded
    // either.
    if (!material) return;
    mNameMaterials[suffix] = material;
  }
}

}  // namespace

std::string T(std::string_view key) {
  key = Trimmed(key, TRIM_CHARACTERS);
  const Tab_I18n* record = TableManager::GetI18nByID(key);
  // An unknown key comes back in its trimmed form, not as it was passed.
  return record ? record->*SystemLanguage().column : std::string(key);
}

std::string T(std::string_view key, std::string_view value) {
  return Replaced(T(key), "%n%", value);
}

void Init() {
  const LanguageTexts& language = SystemLanguage();
  fontAsset = AssetLoader::LoadAsset<Font>(language.FontPath());
  needChangeFont = language.font != ENGLISH.font;
  InitMaterials(language.MaterialPrefix());
}

void RefreshMaterial(Label* label, std::string_view sharedMaterialName) {
  // Every language's prefix is as long as this one.
  const std::size_t prefixLength = ENGLISH.MaterialPrefix().size();
  // "font_en_" has 8 characters, so "font_en_title_Material" is looked up as "title_Material".
  // With a shorter name substr could throw.
  if (!label || sharedMaterialName.size() < prefixLength) return;
  const auto found = mNameMaterials.find(sharedMaterialName.substr(prefixLength));
  if (found != mNameMaterials.end()) label->SetMaterial(found->second);
}

}  // namespace Vostrel::Scripts::I18N
