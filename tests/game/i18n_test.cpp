#include "config/i18n.h"

#include <gmock/gmock.h>

#include "config/languages.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "engine/text/utf8.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

constexpr std::string_view KEY = "UI_GAME_NO_SPACE";

void LoadTables() {
  TableManager::LoadTableInEditor(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE);
}

// The material that a label has once it is given the language's font and the twin of `authored`.
std::string Remapped(std::string_view authored) {
  Label label(I18N::fontAsset);
  I18N::RefreshMaterial(&label, authored);
  return label.Material()->name;
}

TEST(I18N, ChoosesTheColumnAndTheFontOfTheLanguage) {
  LoadTables();
  const Tab_I18n& row = *TableManager::GetI18nByID(KEY);
  std::vector<std::tuple<std::string, std::string, std::string_view>> cases;
  for (const Language& language : LANGUAGES) {
    cases.emplace_back(language.code, row.*Tab_I18n::FieldOf(language.column), language.font);
  }
  // Any other language is English, which comes first in the list.
  for (const char* other : {"zh", ""}) cases.emplace_back(other, row.En, "font_en");
  for (const auto& [language, text, font] : cases) {
    SCOPED_TRACE(language);
    const TestEngine engine({.language = language});
    EXPECT_EQ(I18N::T(KEY), text);

    I18N::Init();
    EXPECT_EQ(I18N::needChangeFont, font != "font_en");
    EXPECT_EQ(I18N::fontAsset->Name(), font);
    EXPECT_EQ(Remapped("font_en_yellow_btn_Material"), std::string(font) + "_yellow_btn_Material");
  }
}

// What a new language needs of the content: the build refuses it too, this says it in one place.
TEST(I18N, EveryLanguageHasEachTextInAFontThatDrawsIt) {
  LoadTables();
  for (const Language& language : LANGUAGES) {
    SCOPED_TRACE(language.code);
    const TestEngine engine({.language = std::string(language.code)});
    I18N::Init();
    ASSERT_TRUE(I18N::fontAsset);
    for (const Tab_I18n& row : *TableManager::GetI18n()) {
      std::string_view text = row.*Tab_I18n::FieldOf(language.column);
      EXPECT_NE(text.find_first_not_of(" \n"), text.npos) << row.Id;
      while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        EXPECT_TRUE(I18N::fontAsset->Draws(character)) << row.Id << " U+" << std::hex << +character;
      }
    }
  }
}

TEST(I18N, TrimsKeysAndShowsThoseThatAreMissing) {
  const TestEngine engine;
  EXPECT_EQ(I18N::T(" UI_GAME_NO_SPACE\n"), KEY);
  LoadTables();
  EXPECT_EQ(I18N::T("  UI_GAME_NO_SPACE\r\n"), TableManager::GetI18nByID(KEY)->En);
  EXPECT_EQ(I18N::T("\n no such key "), "no such key");
  EXPECT_EQ(I18N::T(" \n"), "");
}

TEST(I18N, KeepsTheFontsOwnMaterialWhereThereIsNoTwin) {
  const TestEngine engine({.language = "ko"});
  Assets().Register(Res::FONT_KO_SCORE_MATERIAL, std::make_shared<TextAsset>("not a material"));
  I18N::Init();
  EXPECT_EQ(Remapped("font_en_outline_Material"), "font_ko_outline_Material");

  // The title comes after the score, at which the loading stopped.
  for (const auto* name : {"font_en_title_Material", "font_en_Material", "font_en_", "font", ""}) {
    EXPECT_EQ(Remapped(name), "font_ko_Material") << name;
  }
  I18N::RefreshMaterial(nullptr, "font_en_outline_Material");
}

}  // namespace
}  // namespace kelvadra
