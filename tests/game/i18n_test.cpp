#include "config/i18n.h"

#include <gmock/gmock.h>

#include "config/res.h"
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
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

TEST(I18N, ChoosesTheColumnOfTheLanguage) {
  LoadTables();
  const Tab_I18n& row = *TableManager::GetI18nByID(KEY);
  const std::pair<std::string, std::string> cases[] = {
      {"en", row.En}, {"de", row.De}, {"fr", row.Fr}, {"es", row.Es}, {"pt", row.Pt},
      {"it", row.It}, {"ja", row.Ja}, {"ko", row.Ko}, {"zh", row.En}, {"", row.En},
  };
  for (const auto& [language, text] : cases) {
    const TestEngine engine({.language = language});
    EXPECT_EQ(I18N::T(KEY), text) << language;

    I18N::Init();
    const bool hasOwnFont = language == "ja" || language == "ko";
    const std::string font = "font_" + (hasOwnFont ? language : "en");
    EXPECT_EQ(I18N::needChangeFont, hasOwnFont);
    EXPECT_EQ(I18N::fontAsset->Name(), font);
    EXPECT_EQ(Remapped("font_en_yellow_btn_Material"), font + "_yellow_btn_Material");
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
