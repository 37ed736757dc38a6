/*
 * Holds the latest board of each mode in memory and exchanges it with the save store. Init reads
 * both records, a snapshot fills the one of the mode being played, and a write stores whichever
 * records exist. SaveGame and SaveSettledGame differ in how they treat combo points still on their
 * way: the first has them added to the game, the second only counts them in the record.
 */
#include "puzzle/save_manager.h"

#include "engine/storage/save_store.h"
#include "frame/game_facade.h"
#include "puzzle/board_record_fields.h"

namespace OrvantelGame {
namespace {

// Neither a game that has not begun nor one that has yet to get its pieces may replace a record.
bool IsWorthSaving(const GameManager& game) {
  // An empty board with points is saved, for it may have been cleared by play. With no points and
  // no blocks, nothing has happened yet.
  return !game.IsTrayEmpty() && (game.Score() > 0 || !game.CheckEmptyBoard());
}

// A board with one cell changed is another game, so a damaged record keeps nothing to resume.
template <class Record>
std::optional<Record> LoadBoard(std::string_view key, const SaveSettings& settings) {
  Record record;
  // Tells the store whether the record had to be replaced. Clear also runs on the new record,
  // which leaves it like one emptied by ClearLocalByMode.
  const auto repair = [](Record& read) {
    if (read.IsSound()) return false;
    read = {};
    read.Clear();
    return true;
  };
  if (!Saves().Load(key, record, settings, repair)) return std::nullopt;
  return record;
}

}  // namespace

void SaveManager::Init() {
  Singleton::Init();
  LoadNormalDataFromLocal();
  LoadEventDataFromLocal();
}

bool SaveManager::IsGridsValid(GameType gameType) {
  if (gameType == GameType::Normal) return mNormalBoardData && mNormalBoardData->CanResume();
  if (gameType != GameType::Adventure || !mEventBoardData || !mEventBoardData->CanResume()) {
    return false;
  }
  // Both the event and the level must match. A board from level 5 is dropped once the player is at
  // level 6, though the stored copy stays until the next write.
  const bool isCurrent = mEventBoardData->eventId == User().CurEventId() &&
                         mEventBoardData->eventLevel == User().CurEventLevel();
  if (!isCurrent) mEventBoardData->Clear();
  return isCurrent;
}

void SaveManager::SaveGame(bool saveImmediately) {
  if (!User().GuideEnd()) return;
  // The points must reach the score before the snapshot reads it. That is why the snapshot adds 0:
  // adding them again would count them twice.
  GameManager::Instance().CreditPendingPoints();
  Snapshot(0);
  if (saveImmediately) SaveBoardDataDirectly();
}

void SaveManager::SaveSettledGame() {
  if (!User().GuideEnd()) return;
  // The pending points are read but not taken, so the badge can still pay them. With a score of
  // 100 and 30 pending, the record says 130 while the game shows 100 a little longer.
  Snapshot(GameManager::Instance().PendingPoints());
  SaveBoardDataDirectly();
}

// The other mode's record may hold a game that was left through the pause screen.
void SaveManager::SaveBoardDataDirectly() const {
  SaveNormalDataToLocal();
  SaveEventDataToLocal();
}

void SaveManager::ClearLocalByMode(GameType gameType, bool saveImmediately) {
  if (gameType == GameType::Normal && mNormalBoardData) {
    // The cleared record still exists, so writing it replaces the stored board. Without the
    // immediate write, the old board stays in the store until a later save.
    mNormalBoardData->Clear();
    if (saveImmediately) SaveNormalDataToLocal();
  } else if (gameType == GameType::Adventure && mEventBoardData) {
    mEventBoardData->Clear();
    if (saveImmediately) SaveEventDataToLocal();
  }
}

void SaveManager::LoadNormalDataFromLocal() {
  if (auto record = LoadBoard<NormalBoardData>(SAVE_BOARD_GAME_KEY, mSaveSetting)) {
    mNormalBoardData = *record;
  }
}

void SaveManager::LoadEventDataFromLocal() {
  if (auto record = LoadBoard<EventBoardData>(SAVE_EVENT_BOARD_GAME_KEY, mSaveSetting)) {
    mEventBoardData = *record;
  }
}

void SaveManager::SaveNormalDataToLocal() const {
  if (mNormalBoardData) Saves().Save(SAVE_BOARD_GAME_KEY, *mNormalBoardData, mSaveSetting);
}

void SaveManager::SaveEventDataToLocal() const {
  if (mEventBoardData) Saves().Save(SAVE_EVENT_BOARD_GAME_KEY, *mEventBoardData, mSaveSetting);
}

void SaveManager::Snapshot(int pendingPoints) {
  const GameManager& game = GameManager::Instance();
  // The earlier record is left as it was, and a write that follows stores that one again.
  if (!IsWorthSaving(game)) return;
  const int score = game.Score() + pendingPoints;
  if (game.GetGameType() == GameType::Normal) SnapshotNormalGame(score);
  if (game.GetGameType() == GameType::Adventure) SnapshotEventGame(score);
}

void SaveManager::SnapshotNormalGame(int score) {
  GameManager& game = GameManager::Instance();
  // This replaces the whole record, so the board and the pieces must be copied after it.
  mNormalBoardData = {.score = score,
                      .combo = game.GetOriginalCombo(),
                      .notClearLinePutCount = game.GetNotClearLinePutCount(),
                      .lastClearLine = game.IsLastClearLine()};
  mNormalBoardData->CopyGridMatrix(game.GetGridMatrix());
  mNormalBoardData->CopyWillPutShapes(game.PutShapes());
}

void SaveManager::SnapshotEventGame(int score) {
  GameManager& game = GameManager::Instance();
  // The event and level are kept because IsGridsValid compares them with the player's current ones
  // before resuming.
  mEventBoardData = {.eventId = User().CurEventId(),
                     .eventLevel = User().CurEventLevel(),
                     .score = score,
                     .generateShapeCount = game.GetSingleUseData().genShapeCount};
  mEventBoardData->CopyGridMatrix(game.GetGridMatrix());
  mEventBoardData->CopyWillPutShapes(game.PutShapes());
  mEventBoardData->CopyTargets();
}

}  // namespace OrvantelGame
