#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/record_json.h"
#include "engine/storage/save_store.h"
#include "fuzzing.h"
#include "game/board_game.h"
#include "puzzle/board_record_fields.h"

using namespace kelvadra;
using fuzzing::Expect;

namespace {

const SaveSettings BOARDS{"GameSaveSetting", {}};

std::array<int, 3> TrayOf(const ShapeDatas& slots) {
  std::array<int, 3> tray{};
  for (int slot = 0; slot < 3; ++slot) tray[slot] = slots[slot] ? slots[slot]->shapeType : 0;
  return tray;
}

BoardCells CellsOf(const GridDatas& cells) {
  BoardCells board{};
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) board[x][y] = cells[x][y]->type;
  }
  return board;
}

// In a process of its own, since the game's managers last as long as the process: it starts from
// the same home page every time.
void ResumeAndPlay(BoardGame& game, const NormalBoardData& record) {
  Saves().Save(SaveManager::SAVE_BOARD_GAME_KEY, record, BOARDS);
  SaveManager::Instance().Init();
  game.StartClassic();
  Expect(game.Rules().Cells() == CellsOf(record.gridDatas) &&
             game.Rules().Score() == record.score && game.Tray() == TrayOf(record.willPutShapes),
         "a board that can resume resumes as it was written");
  for (int move = 0; move < 3 && game.PlayMove(); ++move) continue;
  BoardGame::GoHome();
  const std::optional<NormalBoardData>& saved = SaveManager::Instance().GetNormalBoardData();
  Expect(saved && saved->IsSound(), "what play leaves of the board can be read again");
}

}  // namespace

// A classic board from the save file: the game resumes it and plays on.
KELVADRA_FUZZ_TARGET(bytes) {
  NormalBoardData record;
  if (!ReadJson(Json::parse(bytes, nullptr, false), record) || !record.CanResume()) return;
  static BoardGame game;
  const pid_t child = fork();
  if (child == 0) {
    ResumeAndPlay(game, record);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the resumed game plays on");
}
