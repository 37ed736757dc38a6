#pragma once

#include <stdexcept>

#include "app/game_entry.h"
#include "app/launch.h"
#include "frame/game_facade.h"
#include "support/test_engine.h"

namespace kelvadra {

// The whole game on a headless host. Its managers last as long as the process, so a test has one.
class TestGame : public TestEngine {
 public:
  // How far the constructor takes the start-up.
  enum class Until {
    Launched,        // No frame has run, so files can still be put into the data folder.
    UserDataLoaded,  // User() can be prepared before the first screen is chosen.
    MainScene,
  };

  explicit TestGame(Until stage = Until::MainScene, DeviceFacts facts = {},
                    const LaunchSettings& settings = {},
                    std::unique_ptr<platform::AssetSource> assets = CookedAssets())
      : TestEngine(std::move(facts), std::move(assets)) {
    Launch(settings);
    RunUntil(stage);
  }

  void RunUntil(Until stage) {
    constexpr int PATIENCE = 100;
    for (int frames = 0; !HasReached(stage); ++frames) {
      if (frames == PATIENCE) throw std::runtime_error("the start-up has stopped");
      Frames();
    }
  }

 private:
  static bool HasReached(Until stage) {
    if (stage == Until::UserDataLoaded) return GameFacade::Instance().GetUserProxy() != nullptr;
    return stage == Until::Launched || GameEntry::IsMainSceneLoaded();
  }
};

// The game of a player who has been through the tutorial, which starts on the home page.
class ReturningPlayerGame : public TestGame {
 public:
  explicit ReturningPlayerGame(DeviceFacts facts = {}, const LaunchSettings& settings = {})
      : TestGame(Until::UserDataLoaded, std::move(facts), settings) {
    User().SetFirstEnterGame(false);
    User().SetGuideEnd(true);
    RunUntil(Until::MainScene);
  }
};

}  // namespace kelvadra
