#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "frame/game_events.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/generator/shape_catalogue.h"
#include "puzzle/save_manager.h"
#include "screens/core_game/core_game_view.h"
#include "support/test_game.h"
#include "ui/ui_manager.h"

namespace kelvadra {

// Rows from the top: a dot is empty, '#' blocked, and a hexadecimal digit the GridType of that
// number. Whatever is left out is empty.
using BoardPicture = std::vector<std::string>;

inline BoardCells CellsOf(const BoardPicture& rows) {
  BoardCells cells{};
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const std::string cell = rows[y].substr(x, 1);
      if (cell != ".") cells[x][y] = GridType{cell == "#" ? -1 : std::stoi(cell, nullptr, 16)};
    }
  }
  return cells;
}

// The orange piece that fills a rectangle of this size.
inline EventShapeData Block(int width = 1, int height = 1) {
  const auto shape = std::ranges::find_if(shapeList, [&](const CatalogueShape& entry) {
    return entry.width == width && entry.height == height && entry.cellCount == width * height;
  });
  return {{shapeList.at(shape - shapeList.begin()).Type(), GridType::Orange}, {}};
}

// The game on its board screen, played through the pointer on boards that the test lays out.
class BoardGame : public TestGame {
 public:
  // `prepare` runs before the saved boards are read.
  explicit BoardGame(const Action& prepare = SkipTutorial, DeviceFacts facts = {})
      : TestGame(Until::UserDataLoaded, std::move(facts)) {
    prepare();
    RunUntil(Until::MainScene);
    Frames(5);
    Windows().CloseUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
  }

  static void FirstLaunch() {}
  static void SkipTutorial() {
    User().SetFirstEnterGame(false);
    User().SetGuideEnd(true);
  }

  static GameManager& Rules() { return GameManager::Instance(); }
  static UIManager& Windows() { return *UIManager::Instance(); }
  static CoreGameView& View() { return *Windows().GetUI<CoreGameView>(); }
  static bool IsTouchLocked() { return Windows().touchShield->IsActive(); }

  static void EnterLevel(int level) {
    User().SetEventEnabled(true);
    EventActivityManager::Instance().CheckInProgressEvent();
    User().SetCurEventLevel(level);
  }

  // These wait for the opening flashes or the target banner.
  void StartClassic() {
    EventManager::Send(GameEvents::NormalGameStart{});
    Advance(3s);
  }
  void StartLevel(int level) {
    EnterLevel(level);
    EventManager::Send(GameEvents::AdvantureGameStart{});
    Advance(3s);
  }

  // As the pause popup does it.
  static void GoHome() {
    SaveManager::Instance().SaveGame(false);
    View().Close(NO_ANIM);
    Rules().Reset();
  }

  void Arrange(const BoardPicture& rows, const EventShapeDatas& tray) {
    const BoardCells cells = CellsOf(rows);
    for (const Handle<BlockGrid>& grid : View().blockGrids) {
      grid->InitData(GridData{grid->x, grid->y, cells[grid->x][grid->y]});
    }
    View().PutEventShapesFromLocal(tray);
    Advance(0.35s);
  }

  // Picks the piece up and holds its left-bottom cell over a cell of the board.
  void Hold(int slot, Vec2i leftBottom) {
    const Shape& shape = *Rules().PutShapes()[slot];
    Node& piece = shape.GetNode();
    const Vec2 finger = OnScreen(piece);
    Press(finger);
    const Vec2 corner = Vec2(1 - shape.shapeVector) * (ConstDefine::X_WID / 2.f);
    Node& cell = Rules().GetGridMatrix()[leftBottom.x][leftBottom.y]->GetNode();
    MoveTo(finger + OnScreen(cell) - OnScreen(piece, corner));
  }
  void Drop(int slot, Vec2i leftBottom) {
    Hold(slot, leftBottom);
    Release();
  }

  static Vec2 OnScreen(NodeRef node, Vec2 local = {}) {
    return Windows().uiCamera->LocalToScreen(local, node);
  }
};

}  // namespace kelvadra
