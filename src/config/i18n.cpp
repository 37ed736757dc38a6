#include "config/i18n.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "config/path_define.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "resources/asset_loader.h"

namespace Vostrel::Scripts::I18N {
namespace {

struct Language {
  std::string_view code;
  std::string Tab_I18n::*column;
  std::string_view font = Res::FONT_EN;
  std::string_view materialPrefix = "font_en_";
};

constexpr Language ENGLISH{"en", &Tab_I18n::En};
constexpr Language OTHER_LANGUAGES[] = {
    {"de", &Tab_I18n::De},
    {"es", &Tab_I18n::Es},
    {"fr", &Tab_I18n::Fr},
    {"it", &Tab_I18n::It},
    {"pt", &Tab_I18n::Pt},
    {"ja", &Tab_I18n::Ja, Res::FONT_JA, "font_ja_"},
    {"ko", &Tab_I18n::Ko, Res::FONT_KO, "font_ko_"},
};

constexpr std::string_view TRIM_CHARACTERS = "\n\r ";

constexpr std::string_view mSuffixList[] = {
    "adv_blueoutline_Material", "adv_outline_Material", "adv_purpleoutline_Material",
    "blue_btn_Material",        "green_btn_Material",   "outline_Material",
    "score_Material",           "title_Material",       "yellow_btn_Material",
};

std::map<std::string_view, FontMaterialPtr> mNameMaterials;

const Language& SystemLanguage() {
  const auto* found = std::ranges::find(OTHER_LANGUAGES, App().Device().language, &Language::code);
  return found == std::end(OTHER_LANGUAGES) ? ENGLISH : *found;
}

void InitMaterials(std::string_view prefix) {
  for (const std::string_view suffix : mSuffixList) {
    const std::string path = fmt::format("{}/{}{}.mat", PathDefine::FONT_PATH_PRE, prefix, suffix);
    const FontMaterialPtr material = AssetLoader::LoadAsset<FontMaterial>(path);
    if (!material) return;
    mNameMaterials[suffix] = material;
  }
}

}  // namespace

std::string T(std::string_view key) {
  key = Trimmed(key, TRIM_CHARACTERS);
  const Tab_I18n* record = TableManager::GetI18nByID(key);
  return record ? record->*SystemLanguage().column : std::string(key);
}

std::string T(std::string_view key, std::string_view value) {
  return Replaced(T(key), "%n%", value);
}

void Init() {
  const Language& language = SystemLanguage();
  fontAsset = AssetLoader::LoadAsset<Font>(language.font);
  needChangeFont = language.font != ENGLISH.font;
  InitMaterials(language.materialPrefix);
}

void RefreshMaterial(Label* label, std::string_view sharedMaterialName) {
  // Every language's prefix is as long as this one.
  const std::size_t prefixLength = ENGLISH.materialPrefix.size();
  if (!label || sharedMaterialName.size() < prefixLength) return;
  const auto found = mNameMaterials.find(sharedMaterialName.substr(prefixLength));
  if (found != mNameMaterials.end()) label->SetMaterial(found->second);
}

}  // namespace Vostrel::Scripts::I18N
