/*
 * Checks the shipped art, templates and tables against the names that the game uses.
 * TextsInSources scans the source tree for quoted names, and each one found is then loaded through
 * the same loader as in the game. Names that are put together at run time do not stand in the
 * sources as whole texts, so loops here spell them out or take them from the event table. Further
 * tests compare the pixel sizes of backgrounds and map pictures.
 */
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/path_define.h"
#include "config/table_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/render/png.h"
#include "engine/scene/object_template.h"
#include "resources/asset_loader.h"
#include "support/captured_log.h"
#include "support/test_engine.h"
#include "templates/register_templates.h"
#include "ui/ui_asset_path_config.h"
#include "ui/ui_helper.h"
#include "ui/window_names.h"

namespace kelvadra {
namespace {

// Every text in the sources that fits the pattern whole, so that a new name is checked unasked.
std::set<std::string> TextsInSources(std::string_view start, const std::string& rest) {
  // The start goes into the pattern unescaped, so a dot in it would match any character there; the
  // search for the opening below is literal and has already fixed that part.
  const std::regex pattern(std::string(start) + rest);
  const std::string opening = fmt::format("\"{}", start);
  std::set<std::string> texts;
  for (const auto& file : std::filesystem::recursive_directory_iterator(KELVADRA_ROOT "/src")) {
    // An entry that cannot be read counts as empty and adds no names.
    const std::string source = ReadFile(file).value_or("");
    for (auto at = source.find(opening); at != std::string::npos; at = source.find(opening, at)) {
      // Steps past the opening quote, so that the text begins at its first letter and the next
      // search cannot find the same place again. With "tex_5" at the start of a file, the quote is
      // at 0, the text at 1 and the closing quote at 6, which gives 5 characters.
      ++at;
      const std::string text = source.substr(at, source.find('"', at) - at);
      if (std::regex_match(text, pattern)) texts.insert(text);
    }
  }
  return texts;
}

TEST(ShippedAssets, EveryPathThatTheGameNamesLoads) {
  TestEngine test;
  RegisterTemplates();
  std::set<std::string> paths = TextsInSources("Assets/Game/GameRes/", R"([\w/]+\.\w+)");
  // A scan that found nothing would let the loop below pass without checking anything, so one
  // known path must be among the results.
  ASSERT_TRUE(paths.contains(std::string(Res::SOUND_TAP)));
  paths.emplace(Res::SETTINGS);
  for (const std::string& path : paths) {
    const LoadRequestPtr request = AssetLoader::LoadAsset(path);
    EXPECT_EQ(request->Error(), "");
    // Templates are also built, which tries out whatever their builders ask for; other kinds of
    // asset are only loaded.
    if (const auto objectTemplate = request->As<ObjectTemplate>()) objectTemplate->Instantiate();
  }
}

// A window is asked for by its name, and the path of its template is only put together at the
// start.
TEST(ShippedAssets, EveryWindowThatTheGameNamesIsBuiltWithoutAComplaint) {
  TestEngine test;
  RegisterTemplates();
  // Created after the templates are registered, so only lines from the loading and building of
  // windows count.
  const CapturedLog log;
  const auto table = ScriptableObjectManager::Instance().GetUIPathConfig();
  ASSERT_NE(table, nullptr);
  const std::string_view home = WindowName::HOME_PAGE_UI;
  // The start is everything up to and including the last dot of a known window name, so other
  // windows under the same prefix are found too.
  const std::set<std::string> names = TextsInSources(home.substr(0, home.rfind('.') + 1), R"(\w+)");
  ASSERT_TRUE(names.contains(std::string(home)));
  for (const std::string& name : names) {
    const LoadRequestPtr request = AssetLoader::LoadAsset(table->GetUIPathByClassName(name));
    ASSERT_EQ(request->Error(), "") << name;
    request->As<ObjectTemplate>()->Instantiate();
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(ShippedAssets, EverySpriteThatTheGameNamesIsInAnAtlas) {
  TestEngine test;
  // The last character must be a small letter or a digit, which passes over prefixes such as
  // "tex_combo_bg_". Format strings fail at their braces, so their results are added by hand
  // below.
  std::set<std::string> names = TextsInSources("tex_", R"(\w*[a-z0-9](\.png)?)");
  for (int digit = 0; digit <= 9; ++digit) names.insert(fmt::format("tex_{}", digit));
  for (const char* color :
       {"orange", "purple", "red", "lightblue", "yellow", "darkblue", "green"}) {
    names.insert(fmt::format("tex_{}_grid", color));
  }
  for (const char* gem : {"green", "darkblue", "purple", "yellow", "cyan", "red"}) {
    names.insert({fmt::format("tex_{}_diamond", gem), fmt::format("tex_{}_diamond_grid", gem)});
  }
  for (int step = 0; step < 3; ++step) {
    names.insert(fmt::format("tex_combo_bg_{}", step));
    // Backgrounds count from 0 and the diff pictures from 1: step 0 adds tex_combo_bg_0 and
    // tex_combo_diff_1.
    names.insert(fmt::format("tex_combo_diff_{}", step + 1));
  }
  for (const char* piece : {"belt", "bg", "center"}) {
    for (int style = 1; style <= 4; ++style) {
      names.insert(fmt::format("tex_adv_medal_{}_{}", piece, style));
    }
  }
  for (const std::string& name : names) EXPECT_NE(AssetLoader::LoadSprite(name), nullptr) << name;
}

// The events' table chooses the medals and the map pictures, so a new row must not name art that
// was never drawn.
TEST(ShippedAssets, EveryMedalAndMapThatTheEventTableNamesIsThere) {
  TestEngine test;
  TableManager::LoadTableInEditor(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE);
  ASSERT_FALSE(TableManager::GetEventconfig()->empty());
  for (const Tab_Eventconfig& event : *TableManager::GetEventconfig()) {
    SCOPED_TRACE(event.Id);
    ASSERT_EQ(event.MedalStyle.size(), 3u);
    for (std::size_t layer = 0; const char* piece : {"belt", "bg", "center"}) {
      // The styles are in the order belt, bg, center, so {2, 1, 4} asks for belt_2, bg_1 and
      // center_4. The size check above keeps the index in range.
      const auto name = fmt::format("tex_adv_medal_{}_{}", piece, event.MedalStyle[layer++]);
      EXPECT_NE(AssetLoader::LoadSprite(name, Res::ATLAS_EVENT), nullptr) << name;
    }
    for (int number = 1; number <= 6; ++number) {
      EXPECT_NE(UIHelper::GetEventMapSprite(event.ImageId, number), nullptr) << number;
    }
  }
}

TEST(ShippedAssets, TheBackgroundsAndMapPicturesHaveTheirSizes) {
  TestEngine test;
  for (const char* name : {"game", "home"}) {
    const auto path = fmt::format("Assets/Game/GameRes/Textures/bg_{}.png", name);
    const SpritePtr background = AssetLoader::LoadAsset<Sprite>(path);
    ASSERT_NE(background, nullptr) << path;
    EXPECT_EQ(background->size, Vec2(1080, 2400));
  }
  for (int set = 1; set <= 4; ++set) {
    for (int number = 1; number <= 6; ++number) {
      const auto path = fmt::format("{}/tex_{}_{}.bytes", PathDefine::MAP_PATH_PRE, set, number);
      const auto picture = AssetLoader::LoadAsset<TextAsset>(path);
      ASSERT_NE(picture, nullptr) << path;
      // Map pictures are loaded as raw bytes, so their size is read from the PNG data and not from
      // a sprite.
      EXPECT_EQ(PngSize(picture->bytes), Vec2i(1080, 562));
    }
  }
}

}  // namespace
}  // namespace kelvadra
