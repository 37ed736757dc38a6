/*
 * Compares what the screen shows with what the game's managers hold, and ends the process at the
 * first difference. Fail does not return, so a check that comes back has passed. CheckBoard takes
 * the board's window for granted and may run only while it is open, which IsPlayable tells.
 * RunningGame and CheckSaved are a pair: one notes mode, cells and score, the other looks for them
 * in the save records.
 */
#include "monkey/checks.h"

#include <ranges>

#include <fmt/ranges.h>

#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "frame/game_facade.h"
#include "puzzle/board/block_grid.h"
#include "puzzle/board/shape.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// The game writes these at the error level in the ordinary course of things.
constexpr std::string_view ROUTINE_ERRORS[] = {
    "fromNotiLaunch:",    "pos:", "mat:", "找不到名为", "The capacity of the pool",
    "读取活动配置表错误",
};

// The two flags must differ, so their equality is the fault: an empty cell is blank, and its image
// must be off or fully transparent. A cell that is neither empty nor occupied counts as blank only
// until the tutorial ends.
void CheckCell(const BlockGrid& grid) {
  const bool showsTile = grid.gridImage->IsRunning() && grid.gridImage->color.a > 0;
  // The tutorial's blocked cells are blank.
  const bool isBlank = grid.IsEmpty() || (!grid.IsOccupied() && !User().GuideEnd());
  // Alpha must be 1, so a tile that is still fading in fails.
  const bool isOwnTile =
      !grid.IsOccupied() || (grid.gridImage->sprite == UIHelper::GetGridSprite(grid.type) &&
                             grid.gridImage->color.a == 1);
  if (showsTile == isBlank || !isOwnTile || grid.gridGlow->IsActive() ||
      (grid.IsEmpty() && grid.shadow->IsRunning())) {
    Fail(fmt::format("cell {}, {} holds {} and shows something else", grid.x, grid.y,
                     static_cast<int>(grid.type)));
  }
}

// The equal counts and the slot test together pair pieces with slots one to one: two shown pieces
// of the same index cannot both be the one in that slot.
void CheckTray(const CoreGameView& view) {
  const TraySlots& slots = GameManager::Instance().PutShapes();
  const std::vector<Shape*> shown = view.GetNode().GetAllInChildren<Shape>();
  if (std::ssize(shown) != std::ranges::count_if(slots, &Handle<Shape>::Get)) {
    Fail("the pieces shown are not those of the tray");
  }
  for (const Shape* piece : shown) {
    if (slots[piece->index].Get() != piece ||
        piece->GetNode().position != ConstDefine::SHAPE_POSITIONS[piece->index]) {
      Fail(fmt::format("the piece of slot {} is out of its place", piece->index));
    }
  }
}

// Met targets are a fault in every mode, but the score text is compared outside adventure only. A
// number still counting up would fail.
void CheckScore(const CoreGameView& view) {
  const GameManager& game = GameManager::Instance();
  if (game.AreTargetsMet()) Fail("a level goes on with its targets met");
  if (game.IsAdventure() || view.scoreText->Text() == std::to_string(game.Score())) return;
  Fail(fmt::format("the score shown is {}", view.scoreText->Text()));
}

}  // namespace

void Fail(std::string_view fault) {
  std::vector<std::string> windows;
  for (auto* window : UIManager::Instance()->uiRootNode->GetAllInChildren<UIWindowBase>()) {
    windows.push_back(window->UIClassName());
  }
  const GameManager& game = GameManager::Instance();
  fmt::print(stderr, "FAULT: {}\n  at {:.2f} s, mode {}, state {}, score {}, windows: {}\n", fault,
             App().RealTime().count(), static_cast<int>(game.GetGameType()),
             static_cast<int>(game.GetGameState()), game.Score(), fmt::join(windows, " "));
  // Runs no destructors and no atexit handlers, so nothing of the interrupted game acts after the
  // fault.
  std::_Exit(EXIT_FAILURE);
}

bool IsOpen(std::string_view window) { return UIManager::Instance()->GetUI(window); }

bool IsTouchLocked() { return UIManager::Instance()->touchShield->IsActive(); }

bool IsPlayable() {
  const GameManager& game = GameManager::Instance();
  // During the tutorial a tray with pieces in it stands in for the running state.
  const bool waitsForMove =
      User().GuideEnd() ? game.GetGameState() == GameState::Running : !game.IsTrayEmpty();
  return waitsForMove && IsOpen(WindowName::CORE_GAME_VIEW) && !IsTouchLocked() &&
         UIManager::Instance()->GetOpenedUIs() == 1 && !App().IsPaused();
}

void CheckLogLine(LogLevel level, std::string_view line) {
  const auto isInLine = [&](std::string_view words) { return line.find(words) != line.npos; };
  if (level == LogLevel::Error && std::ranges::none_of(ROUTINE_ERRORS, isInLine)) Fail(line);
}

void CheckRecords(Memory& memory, Tally& tally) {
  const int medals = std::ssize(User().Medals());
  if (User().MaxScore() < memory.bestScore) Fail("the best score has shrunk");
  if (medals < memory.medals) Fail("a medal is gone");
  // With 3 medals remembered and 5 now, the exchange stores 5 and yields 3, so the tally gains 2
  // and an unchanged next call adds 0. The comparisons above need the old values, so they come
  // first.
  tally.medals += medals - std::exchange(memory.medals, medals);
  memory.bestScore = User().MaxScore();
}

void CheckWindows() {
  const GameState state = GameManager::Instance().GetGameState();
  const auto screens = std::ranges::count_if(SCREENS, IsOpen);
  const auto endings = std::ranges::count_if(ENDINGS, IsOpen);
  if (screens > 1) Fail("one screen is open under another");
  if (screens == 0 && !IsOpen(WindowName::AD_LOADING_VIEW)) Fail("no screen is open");
  if (endings > 1) Fail("a game has two endings");
  if (endings > 0 && state != GameState::End) Fail("an ending is shown for a game that has none");
  if ((endings > 0 || state == GameState::Running) && !IsOpen(WindowName::CORE_GAME_VIEW)) {
    Fail("a game goes on without its board");
  }
}

void CheckBoard() {
  GameManager& game = GameManager::Instance();
  const auto& view = *UIManager::Instance()->GetUI<CoreGameView>();
  for (const Handle<BlockGrid>& grid : view.blockGrids) CheckCell(*grid);
  CheckTray(view);
  if (view.noSpaceLeft->IsRunning()) Fail("the overlay lies over a running game");
  if (User().GuideEnd()) CheckScore(view);
  // A used slot counts as no fit, so a tray with nothing in it fails too.
  const auto fits = [&](const Handle<Shape>& piece) {
    return piece && game.ShapeCanPutOnEmptyGrid(piece->validGridVectors);
  };
  if (std::ranges::none_of(game.PutShapes(), fits)) Fail("no piece fits, yet the game goes on");
}

std::optional<LeftGame> RunningGame() {
  const GameManager& game = GameManager::Instance();
  if (game.GetGameState() != GameState::Running || game.Score() == 0) return std::nullopt;
  return LeftGame{game.GetGameType(), game.Cells(), game.Score()};
}

void CheckSaved(const LeftGame& left) {
  // Generic, so that the normal and the event record go through the same test. The record's
  // presence is tested before anything is read from it.
  const auto holdsIt = [&](const auto& record) {
    const auto isAsLeft = [&](const std::optional<GridData>& cell) {
      return cell->type == left.cells[cell->x][cell->y];
    };
    return record && record->CanResume() && record->score == left.score &&
           std::ranges::all_of(record->gridDatas | std::views::join, isAsLeft);
  };
  const SaveManager& saves = SaveManager::Instance();
  const bool isSaved = left.mode == GameType::Normal ? holdsIt(saves.GetNormalBoardData())
                                                     : holdsIt(saves.GetEventBoardData());
  if (!isSaved) Fail("the game that was running at the quit has not been saved");
}

}  // namespace kelvadra
