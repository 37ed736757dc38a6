#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/save_settings.h"
#include "foundation/singleton.h"
#include "puzzle/board_records.h"

namespace OrvantelGame {

// Keeps one saved board for each mode, so that an interrupted game can go on.
class SaveManager final : public Singleton<SaveManager> {
 public:
  static constexpr std::string_view SAVE_BOARD_GAME_KEY = "save.normal.board.game.key";
  static constexpr std::string_view SAVE_EVENT_BOARD_GAME_KEY = "save.event.board.game.key";

  void Init() override;

  // Nothing until a record has been loaded or a first snapshot taken.
  const std::optional<NormalBoardData>& GetNormalBoardData() const { return mNormalBoardData; }
  const std::optional<EventBoardData>& GetEventBoardData() const { return mEventBoardData; }

  // Whether the mode's board may be resumed. One of another adventure level is dropped.
  bool IsGridsValid(GameType gameType);

  // Takes a snapshot of the game into its mode's record and, when asked, writes the records.
  void SaveGame(bool saveImmediately);

  // Writes the game as it stands once a move has settled, so that no end of the program can lose
  // the move. The points that a combo will add a moment later count already.
  void SaveSettledGame();

  // Writes every record as it is.
  void SaveBoardDataDirectly() const;

  void ClearLocalByMode(GameType gameType, bool saveImmediately);

 private:
  friend Singleton;

  SaveManager() = default;

  void LoadNormalDataFromLocal();
  void LoadEventDataFromLocal();
  void SaveNormalDataToLocal() const;
  void SaveEventDataToLocal() const;
  void Snapshot(int pendingPoints);
  void SnapshotNormalGame(int score);
  void SnapshotEventGame(int score);

  SaveSettings mSaveSetting{"GameSaveSetting", {}};
  std::optional<NormalBoardData> mNormalBoardData;
  std::optional<EventBoardData> mEventBoardData;
};

}  // namespace OrvantelGame
