/*
 * Runs sprite lookups, asynchronous loads, the resource cache, batch loads and late atlas binding
 * against small atlases registered in a test engine. The fixture registers the atlases before each
 * of its tests, and callbacks append words to `calls`, so one comparison checks both what was
 * answered and in which order. Work that takes time moves on with `test.Frames`, so the place of
 * that call between two expectations tells an answer given at once from one given later. The last
 * test stands outside the fixture because its engine needs an empty asset folder.
 */
#include "resources/asset_loader.h"

#include <gmock/gmock.h>

#include "engine/assets/sprite_atlas.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene.h"
#include "foundation/log_manager.h"
#include "resources/atlas_loader.h"
#include "resources/batch_asset_loader.h"
#include "resources/res_manager.h"
#include "resources/res_pool.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each of its sprites is named after the atlas, to show where a lookup found it.
void RegisterAtlas(std::string_view path, const std::vector<std::string>& names) {
  SpriteAtlas::Sprites sprites;
  for (const std::string& name : names) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprites[name] = sprite;
  }
  Assets().Register(path, std::make_shared<SpriteAtlas>(sprites));
}

// The three atlases overlap by design: "everywhere" is in each, "both" is in the two common ones
// and "medal" is in the event atlas alone. The atlas that answers therefore gives away the search
// order.
struct AssetLoaderTest : testing::Test {
  AssetLoaderTest() {
    RegisterAtlas("own", {"everywhere"});
    RegisterAtlas(Res::ATLAS_COMMON, {"everywhere", "both"});
    RegisterAtlas(Res::ATLAS_EVENT, {"everywhere", "both", "medal"});
  }

  CapturedLog log;
  TestEngine test;
  std::vector<std::string> calls;
};

TEST_F(AssetLoaderTest, LooksForASpriteInTheAtlasGivenAndThenInTheCommonOnes) {
  // Each row holds the sprite name, the atlas asked for and the atlas that must answer. The
  // "medal.png(Clone)(Clone)" row needs the extension and both suffixes taken off before the
  // lookup. An atlas that is not registered, such as "missing", falls through to the common ones,
  // and an empty name finds nothing.
  const std::array<std::string_view, 3> cases[] = {
      {"everywhere", "own", "own"},
      {"everywhere", "", Res::ATLAS_COMMON},
      {"both", "own", Res::ATLAS_COMMON},
      {"medal.png(Clone)(Clone)", "", Res::ATLAS_EVENT},
      {"medal", "missing", Res::ATLAS_EVENT},
      {"unknown", "own", "none"},
      {"", "", "none"}};
  for (const auto& [name, atlas, expected] : cases) {
    const SpritePtr sprite = AssetLoader::LoadSprite(name, atlas);
    EXPECT_EQ(sprite ? sprite->name : "none", expected) << name;
  }
  // LoadSprite finds this name in the event atlas, but the light mode lookup must answer null for
  // it.
  EXPECT_EQ(AssetLoader::LoadLightModeSprite("medal(Clone)"), nullptr);

  // The earlier lookup in "missing" failed, and that failure must not be remembered once the atlas
  // exists.
  RegisterAtlas("missing", {"medal"});
  EXPECT_EQ(AssetLoader::LoadSprite("medal", "missing")->name, "missing");
}

TEST_F(AssetLoaderTest, APreloadCallsBackOnceWhenTheLastAtlasIsIn) {
  const auto preload = [&] {
    AssetLoader::PreloadSpriteAtlas([&] { calls.emplace_back("in"); }, AssetLoader::CommonSprites);
  };
  // This lookup loads an atlas ahead of the preload, which must still hold its callback back until
  // frames have run.
  AssetLoader::LoadSprite("both");
  preload();
  EXPECT_THAT(calls, IsEmpty());
  test.Frames(3);
  EXPECT_THAT(calls, ElementsAre("in"));
  // With everything loaded the second preload answers inside the call: no frame runs before the
  // next check.
  preload();
  EXPECT_THAT(calls, ElementsAre("in", "in"));
}

TEST_F(AssetLoaderTest, EveryoneWaitingForAPathIsAnsweredByType) {
  AssetLoader::LoadAssetAsync<SpriteAtlas>(
      "own", [&](const auto& atlas) { calls.emplace_back(atlas ? "atlas" : "no atlas"); });
  // A null callback is allowed, and it must not disturb the others waiting for the same path.
  AssetLoader::LoadAssetAsync<SpriteAtlas>("own", nullptr);
  // The path holds an atlas, so a request for text is answered with null instead of being left
  // without an answer.
  AssetLoader::LoadAssetAsync<TextAsset>(
      "own", [&](const auto& text) { calls.emplace_back(text ? "text" : "no text"); });
  test.Frames();
  EXPECT_THAT(calls, ElementsAre("atlas", "no text"));
}

TEST_F(AssetLoaderTest, TheCacheWarnsOnlyOfAPathThatWasNeverPushed) {
  OrvantelLog::enabled = true;
  EXPECT_EQ(ResPool::Get<SpriteAtlas>("some/path"), nullptr);
  // Pushing null still marks the path as known, so the second Get returns null without a warning
  // and the log keeps its one line.
  ResPool::Push("some/path", nullptr);
  EXPECT_EQ(ResPool::Get<SpriteAtlas>("some/path"), nullptr);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("some/path")));
}

TEST_F(AssetLoaderTest, ABatchReportsProgressThenTheAssetThenTheEnd) {
  const std::vector<std::string> paths{"own", "missing", std::string(Res::ATLAS_EVENT)};
  // The handlers are attached after LoadAsync, and the first progress is still expected in the
  // list, so nothing may be reported before the chain is complete.
  BatchAssetLoader()
      .LoadAsync(paths)
      .SetOnProgress([&](float fraction) { calls.push_back(fmt::format("{:.2f}", fraction)); })
      .SetAssetLoadComplete([&](const std::string& path, const auto& asset) {
        // The asset that fails counts towards progress like the others: 1/3, 2/3 and 3/3 give
        // 0.33, 0.67 and 1.00.
        calls.push_back(asset ? path : "null");
      })
      .SetOnComplete([&] { calls.emplace_back("end"); });
  test.Frames(2);
  EXPECT_THAT(calls, ElementsAre("0.33", "own", "0.67", "null", "1.00", Res::ATLAS_EVENT, "end"));
}

TEST_F(AssetLoaderTest, LateBindingLoadsAnAtlasOnceAndThenAnswersAtOnce) {
  auto& loader = Scene::Current().CreateNode("loader").Add<AtlasLoader>();
  const auto request = [&](const std::string& name, const std::string& asker) {
    Assets().atlasRequests.Emit(name, [this, asker](const auto& atlas) {
      // The atlas is used without a null check, so a request that cannot be met has to stay
      // unanswered, as "lost" does.
      calls.push_back(asker + (atlas->GetSprite("medal") ? " got it" : " got another"));
    });
  };
  request("atlas_event", "first");
  // A request made while the same atlas is loading gets no answer of its own; "meanwhile" is
  // absent from the expected calls.
  request("atlas_event", "meanwhile");
  request("atlas_unknown", "lost");
  test.Frames(2);
  // No frame runs after this request, so its answer must come from within Emit. The one after the
  // loader is disabled finds nobody listening.
  request("atlas_event", "later");
  loader.SetEnabled(false);
  request("atlas_event", "unheard");
  EXPECT_THAT(calls, ElementsAre("first got it", "later got it"));
  EXPECT_EQ(Assets().Load(Res::ATLAS_EVENT)->References(), 1);
}

TEST(ResManager, GoesOnAfterAFailedInitialisation) {
  TempFolder empty;
  TestEngine test({}, empty.Path());
  int calls = 0;
  // There is nothing to load in the empty folder, yet the callback must come, once and in a later
  // frame, or whoever waits for it would hang.
  StartRoutine(ResManager::Instance().InitAssets([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  test.Frames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kelvadra
