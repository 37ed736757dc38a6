/*
 * Loads the exported table afresh for each test and checks the texts that the game relies on. The
 * fixture's constructor reads and decodes the table file, and a missing file fails the test there.
 * The tests then look texts up by key through Text and read the language columns of the row.
 */
#include <set>

#include <gmock/gmock.h>

#include "config/const_define.h"
#include "config/res.h"
#include "config/tables/table.h"
#include "config/tables/table_reader.h"
#include "engine/core/files.h"

namespace kelvadra {
namespace {

// The texts of the table file that the build has exported.
class ExportedTexts : public testing::Test {
 protected:
  ExportedTexts() {
    const std::string bytes = ReadFile(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE).value();
    quilmo::TableReader reader(bytes);
    mTable.Deserialize(reader);
  }

  const Tab_I18n& Text(const std::string& key) const {
    // The lookup gives null for an unknown key, and throwing here fails the test with the key's
    // name.
    if (const Tab_I18n* text = mTable.GetI18nByID(key)) return *text;
    throw std::out_of_range("there is no text " + key);
  }

 private:
  Table mTable;
};

// The exporter holds the other languages to the English text's markers.
TEST_F(ExportedTexts, HoldTheMarkersThatTheGameReplaces) {
  for (const char* key : {"UI_EVENT_LEVEL", "UI_EVENT_OVER", "UI_AD_REWARD_COUNTDOWN"}) {
    EXPECT_THAT(Text(key).En, testing::HasSubstr("%n%"));
  }
  EXPECT_THAT(Text("UI_TERMS_DES").En, testing::ContainsRegex("%ts%.+%te%.+%ps%.+%pe%"));
}

TEST_F(ExportedTexts, NoTwoRemindersReadAlikeInAnyLanguage) {
  using Row = Tab_I18n;
  for (const auto language :
       {&Row::En, &Row::De, &Row::Fr, &Row::Es, &Row::Pt, &Row::It, &Row::Ja, &Row::Ko}) {
    // The set starts afresh for each language, so two languages may share a text. Titles and
    // descriptions go into the same set, so a title may not equal a description either.
    std::set<std::string> seen;
    for (int id = 1; id <= ConstDefine::LOCAL_NOTI_CONTENT_COUNT; ++id) {
      for (const char* prefix : {"UI_PUSH_TITLE", "UI_PUSH_DES"}) {
        const std::string& text = Text(prefix + std::to_string(id)).*language;
        EXPECT_TRUE(seen.insert(text).second) << text;
      }
    }
  }
}

}  // namespace
}  // namespace kelvadra
