#include "app/developer_aids.h"

#include "app/game_entry.h"
#include "config/res.h"
#include "engine/reactive/routine.h"
#include "resources/asset_loader.h"
#include "services/developer/console_command.h"
#include "services/developer/fps.h"
#include "services/developer/gm_command.h"

namespace kelvadra {
namespace {

// The commands act on the user data and the managers, which the start-up has yet to make.
Routine RegisterCommands(Console& console) {
  const Routine wait = WaitUntil(GameEntry::IsMainSceneLoaded);
  co_await wait;
  GMCommand::Register(console.commands);
}

}  // namespace

void AddDeveloperAids() {
  Scene& scene = Scene::Current();
  Console& console = scene.CreateNode("Console").Add<Console>();
  console.font = AssetLoader::LoadAsset<Font>(Res::FONT_EN);
  ::Game::ConsoleCommand::Instance()->ioBar = console.InputBar();
  StartRoutine(console, RegisterCommands(console));

  FPS& overlay = scene.CreateNode("FPS").Add<FPS>();
  overlay.font = console.font;
  overlay.console = console;
}

}  // namespace kelvadra
