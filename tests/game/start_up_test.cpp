/*
 * Runs the whole start-up, from launch to main scene, and checks what reaches the disk on pause
 * and quit. TestGame brings the program to a chosen stage, after which a test steps frames, sends
 * notifications or damages files. A failed start must end the loop with a failure code and a
 * report, without reaching the main scene. The stored files are then read back to see what was
 * written or left alone.
 */
#include <gmock/gmock.h>

#include "app/loading_page.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/storage/save_store.h"
#include "frame/custom_param.h"
#include "frame/game_events.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"
#include "support/captured_log.h"
#include "support/stored_json.h"
#include "support/test_game.h"

namespace kelvadra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Until = TestGame::Until;

const std::filesystem::path ASSETS = KELVADRA_ASSETS;

TEST(StartUp, TheFirstLaunchLoadsEverythingAndStartsAGame) {
  int games = 0;
  // Subscribed before the game exists, so that no start is missed.
  EventManager::Register<GameEvents::NormalGameStart>().Subscribe([&](auto&) {
    ++games;
    EXPECT_FALSE(User().FirstEnterGame());
  });
  TestGame game(Until::Launched, {.screenSize = {500, 1000}});
  // Held as a handle to show later that the loading page's canvas is gone.
  const Handle<Node> canvas = Scene::Current().Find<LoadingPage>()->canvas;
  EXPECT_EQ(TableManager::GetI18nByID("UI_GAME_NO_SPACE"), nullptr);
  EXPECT_EQ(TableManager::GetBlockcombination(), nullptr);

  game.RunUntil(Until::MainScene);
  EXPECT_FALSE(canvas);
  EXPECT_NE(TableManager::GetI18nByID("UI_GAME_NO_SPACE"), nullptr);
  // Height divided by width: 1000 / 500.
  EXPECT_EQ(CustomParam::Instance()->screenRatio, 2);
  game.Frames(3);
  EXPECT_EQ(games, 1);
  game.Quit();
  EXPECT_EQ(StoredJson()[UserProxy::USER_DATA_SAVE_KEY]["firstEnterGame"], false);
}

TEST(StartUp, TheLoadingPageWaitsForTheSumOfTheProgress) {
  TestGame game(Until::UserDataLoaded);
  // This holds the page back when the start-up reports its own 1.
  Notify(NotiName::LOADING_PROGRESS_UPDATE, -0.5f);
  game.Frames(20);
  // The sum is now 1 - 0.5 + 0.25 = 0.75, still short of the 1 that the page waits for.
  Notify(NotiName::LOADING_PROGRESS_UPDATE, 0.25f);
  game.Frames();
  EXPECT_FALSE(GameEntry::IsMainSceneLoaded());
  Notify(NotiName::LOADING_PROGRESS_UPDATE, 0.25f);
  // The line before brought the sum to 1, and this one takes it back to 0 before a frame runs.
  // Having been full once is enough.
  Notify(NotiName::LOADING_PROGRESS_UPDATE, -1.0f);
  game.Frames();
  EXPECT_TRUE(GameEntry::IsMainSceneLoaded());
}

TEST(StartUp, TheRestingLoopGetsThroughItWithoutInput) {
  TestGame game(Until::Launched);
  // The quit comes after half a second, so the loop has to reach the main scene by then although
  // nothing else wakes it.
  game.host.Send(LifeEvent::Quit, 0.5s);
  EXPECT_EQ(game.loop.Run(), EXIT_SUCCESS);
  EXPECT_TRUE(GameEntry::IsMainSceneLoaded());
}

// One way to spoil an installation: without bytes the file is missing, with bytes it holds those
// instead. The report is a part of the log line expected.
struct Damage {
  std::string_view name, file;
  std::optional<std::string_view> bytes;
  std::string report;
};

// The name also becomes the suffix of the test's name, so it must be unique and consist of
// letters, digits or underscores.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BrokenInstallation : public testing::TestWithParam<Damage> {};

TEST_P(BrokenInstallation, IsReportedAndEndsTheProgram) {
  namespace fs = std::filesystem;
  const TempFolder assets;
  // The damage is done to a copy, which leaves the real assets whole for the other tests.
  fs::copy(ASSETS, assets.Path(), fs::copy_options::recursive);
  fs::remove(assets.Path() / GetParam().file);
  if (GetParam().bytes) assets.Write(GetParam().file, *GetParam().bytes);

  const CapturedLog log;
  TestGame game(Until::Launched, {}, {}, std::make_unique<platform::AssetFolder>(assets.Path()));
  game.Frames(20);
  EXPECT_EQ(game.loop.ExitCode(), EXIT_FAILURE);
  EXPECT_THAT(log.lines, Contains(HasSubstr(GetParam().report)));
  EXPECT_FALSE(GameEntry::IsMainSceneLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenInstallation,
    testing::Values(Damage{"NoTables", Res::TABLE, std::nullopt, "Table.bytes is missing"},
                    Damage{"BadTables", Res::TABLE, "rubbish", "Table.bytes is damaged"},
                    Damage{"NoManifest", AssetStore::MANIFEST, std::nullopt, "assets are missing"},
                    Damage{"BadManifest", AssetStore::MANIFEST, "[{", "manifest.json"},
                    Damage{"BadConfiguration", "config.json", "{", "config.json"}),
    testing::PrintToStringParamName());

// A file of another owner, as after one run as root, is not damage: the player can take it back.
TEST(StartUp, ASaveFileThatMayNotBeReadEndsTheProgramAndIsLeftAsItWas) {
  const std::string saved = R"({"user.data.save.key": {"maxScore": 90}})";
  TestGame game(Until::Launched);
  game.folder.Write("SaveData", saved);
  const std::error_code denied = make_error_code(std::errc::permission_denied);
  game.host.SetReadFault(denied);
  game.Frames(20);
  game.host.SetReadFault({});
  // Reading works again here, so a flush could now replace the file with a fresh state; the saved
  // text must survive it.
  Saves().Flush();

  EXPECT_EQ(game.loop.ExitCode(), EXIT_FAILURE);
  ASSERT_TRUE(App().Failure());
  EXPECT_EQ(App().Failure()->kind, RefusalKind::FileUnreadable);
  EXPECT_EQ(App().Failure()->path, game.folder.Path() / "SaveData");
  EXPECT_EQ(App().Failure()->detail, denied.message());
  EXPECT_EQ(ReadFile(game.folder.Path() / "SaveData"), saved);
  // Nothing but SaveData may be in the folder, so no copy or temporary file was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.folder.Path()), {}), 1);
}

class InterruptedLoading : public testing::TestWithParam<int> {
 protected:
  InterruptedLoading() {
    // The facade's handlers exist as soon as anything has used it.
    GameFacade::Instance();
    // The game is built as a member before this runs, so the parameter counts frames after the
    // launch.
    game.Frames(GetParam());
  }

  TestGame game{Until::Launched};
};

TEST_P(InterruptedLoading, GoesOnAfterAPause) {
  game.Pause();
  game.Advance(1s);
  game.Resume();
  game.RunUntil(Until::MainScene);
  // No exit code means that the loop is still meant to run.
  EXPECT_EQ(game.loop.ExitCode(), std::nullopt);
}

TEST_P(InterruptedLoading, QuitsCleanly) {
  game.Quit();
  EXPECT_EQ(game.loop.ExitCode(), EXIT_SUCCESS);
}

// Five stopping points, 0 to 4 frames after the launch; the end of the range is not included.
INSTANTIATE_TEST_SUITE_P(AfterFrames, InterruptedLoading, testing::Range(0, 5));

TEST(LifeCycle, PauseAndQuitPutTheRevenueOnTheDisk) {
  const auto stored = [] {
    return StoredJson(
        "GoogleAdsTaichiData")[UserProxy::GOOGLEADS_TAICHI_DATA_SAVE_KEY]["taichiAdsRevenue"];
  };
  TestGame game;
  // 0.25 and 0.5 are exact in binary, so a float written to JSON compares equal to the double read
  // back.
  User().AddTaichiRevenue(0.25f);
  game.Pause();
  EXPECT_EQ(stored(), 0.25);
  game.Resume();
  User().AddTaichiRevenue(0.25f);
  game.Quit();
  EXPECT_EQ(stored(), 0.5);
}

TEST(LifeCycle, APauseBeforeAnyGameWritesTheRevenueButNoBoard) {
  constexpr std::string_view CLASSIC = SaveManager::SAVE_BOARD_GAME_KEY;
  const SaveSettings boards{"GameSaveSetting", {}};
  TestGame game(Until::UserDataLoaded);
  User().SetFirstEnterGame(false);
  User().SetGuideEnd(true);
  NormalBoardData left{.score = 120, .willPutShapes = {ShapeData{1, GridType::Orange}}};
  for (int x = 0; x < ConstDefine::X_NUM; ++x) {
    for (int y = 0; y < ConstDefine::Y_NUM; ++y) left.gridDatas[x][y] = GridData{x, y, {}};
  }
  // Stored before the main scene loads, under the key and settings that are used to read it back
  // below.
  Saves().Save(CLASSIC, left, boards);
  game.RunUntil(Until::MainScene);

  // Were a board written now, it would be this empty one.
  SaveManager::Instance().ClearLocalByMode(GameType::Normal, false);
  User().AddTaichiRevenue(0.25f);
  game.Pause();
  NormalBoardData stored;
  ASSERT_TRUE(Saves().Load(CLASSIC, stored, boards));
  // The score of 120 shows that the pause left the earlier board in place.
  EXPECT_EQ(stored.score, 120);
  EXPECT_EQ(
      StoredJson(
          "GoogleAdsTaichiData")[UserProxy::GOOGLEADS_TAICHI_DATA_SAVE_KEY]["taichiAdsRevenue"],
      0.25);
}

}  // namespace
}  // namespace kelvadra
