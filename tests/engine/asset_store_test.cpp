/*
 * Tests the asset store on a temporary folder: which files it serves, how requests are shared and
 * given back, when handlers run, what errors say and how atlases describe their sprites. Tests
 * rewrite files between loads to tell a kept asset from a fresh read, and run frames to let
 * asynchronous loads finish.
 */
#include "engine/assets/asset_store.h"

#include <gmock/gmock.h>

#include "engine/assets/picture.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/assets/text_asset.h"
#include "engine/render/png.h"
#include "engine/scene/object_template.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AssetStoreTest : testing::Test {
  // The members are built before this body runs, so the engine already stands on an empty folder
  // when the files appear. The tests therefore rely on the manifest being read later than that.
  AssetStoreTest() {
    // The list and the folder differ on purpose: gone.txt is listed but never written, and
    // unlisted.txt is written but not listed. The ui atlas and its picture are written by the
    // tests that use them.
    files.Write("manifest.json", R"({"files": ["a.txt", "gone.txt", "bad.png", "bad.spriteatlas",
                                     "x.kind", "ui.spriteatlas", "ui.spriteatlas.png"]})");
    files.Write("a.txt", "first");
    files.Write("unlisted.txt", "secret");
    files.Write("bad.png", "not a picture");
    files.Write("bad.spriteatlas", "{}");
    files.Write("x.kind", "x");
  }

  // The order matters: the engine needs the folder's path, and being destroyed in reverse, it goes
  // before the folder and the log.
  CapturedLog log;
  TempFolder files;
  TestEngine test{{}, files.Path()};
};

TEST_F(AssetStoreTest, SharesOneRequestUntilTheLastReferenceIsGivenBack) {
  // The references go to 1 here, 2 with LoadAsync, 1 after a release, 2 with the next Load and 0
  // after two more releases. Only then is the changed file read.
  const LoadRequestPtr request = Assets().Load("a.txt");
  EXPECT_EQ(request->As<Sprite>(), nullptr);
  files.Write("a.txt", "second");
  EXPECT_EQ(Assets().LoadAsync("a.txt"), request);
  Assets().Release(request);
  EXPECT_EQ(Assets().Load("a.txt"), request);
  Assets().Release(request);
  Assets().Release(request);

  const LoadRequestPtr fresh = Assets().Load("a.txt");
  // The old request has the same path as the fresh one, but giving it back once more must not use
  // up the fresh one's reference.
  Assets().Release(request);
  EXPECT_EQ(Assets().Load("a.txt"), fresh);
  EXPECT_EQ(fresh->As<TextAsset>()->bytes, "second");
  // Whoever still holds a released request keeps the asset that it loaded.
  EXPECT_EQ(request->As<TextAsset>()->bytes, "first");
}

TEST_F(AssetStoreTest, CompletesOnceInALaterFrameEvenWhenLoadedBefore) {
  std::vector<int> calls;
  Assets().Load("a.txt");
  const auto then = [](LoadRequest::Handler handler) {
    Assets().LoadAsync("a.txt")->completed.push_back(std::move(handler));
  };
  // A handler that throws must not stop the next one; its exception ends up in the log.
  then([](const LoadRequest&) { throw std::runtime_error("oops"); });
  then([&](const LoadRequest&) { calls.push_back(1); });
  Assets().Load("a.txt");
  // Even for an asset already loaded the handlers wait for a frame, so a caller has time to add
  // one after LoadAsync returns.
  EXPECT_THAT(calls, IsEmpty());

  // More than one frame, so that a second call of the handler would show.
  test.Frames(3);
  EXPECT_THAT(calls, ElementsAre(1));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("oops")));
}

TEST_F(AssetStoreTest, AFailedLoadGivesNullAndSaysWhy) {
  // Paths must match the manifest exactly, so a different case or a leading "./" is refused even
  // where the file system would find the file. For the atlas, the error has to name the picture
  // that it lacks.
  const std::pair<std::string, std::string> cases[] = {{"unlisted.txt", "no such asset"},
                                                       {"A.txt", "no such asset"},
                                                       {"./a.txt", "no such asset"},
                                                       {"gone.txt", "cannot be read"},
                                                       {"bad.png", "damaged"},
                                                       {"bad.spriteatlas", "bad.spriteatlas.png"},
                                                       {"x.kind", "no loader"}};
  for (const auto& [path, reason] : cases) {
    const LoadRequestPtr request = Assets().LoadAsync(path);
    EXPECT_FALSE(request->IsDone());
    test.Frames();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->As(), nullptr);
    EXPECT_THAT(request->Error(), testing::AllOf(HasSubstr(path), HasSubstr(reason)));
  }
}

TEST_F(AssetStoreTest, GivesTheBytesOfTheListedFilesAlone) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"a.txt", "first"},      {"bad.png", "not a picture"}, {"unlisted.txt", std::nullopt},
      {"A.txt", std::nullopt}, {"./a.txt", std::nullopt},    {"gone.txt", std::nullopt}};
  // Nothing is decoded here, so bad.png gives its bytes although loading it as a picture fails.
  for (const auto& [path, bytes] : cases) EXPECT_EQ(Assets().ReadBytes(path), bytes) << path;
}

TEST_F(AssetStoreTest, WhatFailedLoadsOnceItsLoaderOrItsTemplateIsThere) {
  const LoadRequestPtr request = Assets().Load("x.kind");
  EXPECT_EQ(Assets().Get<ObjectTemplate>("ui/panel.prefab"), nullptr);
  Assets().AddLoader(".kind", [](const std::string& path, const std::string& bytes) {
    return std::make_shared<TextAsset>(path + bytes);
  });
  Assets().RegisterTemplate("ui/panel.prefab", [](Node& root) { root.tag = "built"; });

  // The loader joins path and bytes, "x.kind" and "x". The request that failed earlier is cleared
  // of its error too, so a failure is not final.
  EXPECT_EQ(Assets().Get<TextAsset>("x.kind")->bytes, "x.kindx");
  EXPECT_EQ(request->Error(), "");
  const Node& panel = Assets().Get<ObjectTemplate>("ui/panel.prefab")->Instantiate();
  EXPECT_EQ(panel.name, "panel");
  EXPECT_EQ(panel.tag, "built");
}

TEST_F(AssetStoreTest, AnAtlasGivesItsSpritesTheirPlaceAndMeasures) {
  files.Write("ui.spriteatlas.png", EncodePng(Bitmap({64, 32})));
  files.Write("ui.spriteatlas", R"({"bar": {"corner": [16, 8], "pixels": [32, 4], "size": [64, 8],
                                    "pivot": [0, 1], "border": [1, 2, 3, 4], "body": [60, 6]}})");
  const auto atlas = Assets().Get<SpriteAtlas>("ui.spriteatlas");
  EXPECT_EQ(atlas->GetSprite("other"), nullptr);
  const SpritePtr bar = atlas->GetSprite("bar");
  // Texels count from the top left of the 64 x 32 picture: across, 16/64 = 0.25 to 48/64 = 0.75;
  // down, 8/32 = 0.25 at the top edge and 12/32 = 0.375 at the bottom. The size is independent of
  // the texels taken.
  EXPECT_EQ(bar->uv, (Rect{{0.25f, 0.375f}, {0.75f, 0.25f}}));
  EXPECT_EQ(bar->size, Vec2(64, 8));
  EXPECT_EQ(bar->pivot, Vec2(0, 1));
  EXPECT_EQ(bar->border, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(bar->body, Vec2(60, 6));
}

TEST_F(AssetStoreTest, ASpriteThatStandsAloneHasItsOwnPictureEvenOneDecodedAhead) {
  const std::string path = "ui.spriteatlas.logo.png";
  const Bitmap logo({4, 2}, {9, 8, 7, 255});
  // The picture's path is the atlas's path, the sprite's name and ".png". Being registered, it
  // needs no place in the manifest.
  Assets().Register(path, MakePicture(path, EncodePng(logo), Decoding::Ahead));
  files.Write("ui.spriteatlas.png", EncodePng(Bitmap({64, 32})));
  files.Write("ui.spriteatlas", R"({"logo": {"alone": true, "corner": [0, 0], "pixels": [4, 2],
      "size": [4, 2], "pivot": [0, 0], "border": [0, 0, 0, 0], "body": [4, 2]}})");
  const SpritePtr sprite = Assets().Get<SpriteAtlas>("ui.spriteatlas")->GetSprite("logo");
  // The whole picture, with the larger v at the bottom edge.
  EXPECT_EQ(sprite->uv, (Rect{{0, 1}, {1, 0}}));
  EXPECT_TRUE(sprite->texture->GetSampling().mipmaps);
  EXPECT_EQ(sprite->texture->Pixels().pixels, logo.pixels);
}

TEST(AssetStore, InitialisationEndsAndTellsOfAMissingOrDamagedManifest) {
  // A null manifest is not written at all. "[]" is valid JSON of the wrong kind, and the last case
  // lists a number instead of a path. Each must still end the request, or a start that waits for
  // it would hang.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "missing"}, {"{", "damaged"}, {"[]", "damaged"}, {R"({"files": [1]})", "damaged"}};
  for (const auto& [manifest, reason] : cases) {
    TempFolder files;
    if (manifest) files.Write("manifest.json", manifest);
    TestEngine test({}, files.Path());
    const LoadRequestPtr request = Assets().Initialize();
    test.Frames();
    EXPECT_TRUE(request->IsDone());
    EXPECT_THAT(request->Error(), HasSubstr(reason));
  }
}

}  // namespace
}  // namespace engine
