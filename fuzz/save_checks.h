#pragma once

#include <string_view>

#include "engine/storage/save_store.h"
#include "frame/user_proxy.h"
#include "frame/user_record_fields.h"
#include "fuzzing.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"
#include "support/temp_folder.h"

// Reads a save file as the game does, record by record, and writes back what it read.
namespace fuzzing {

using namespace kelvadra;

// Every record of the game, each put right as its reader does.
struct Records {
  UserData user;
  SettingData setting;
  LogData log;
  SensitiveData sensitive;
  GoogleAdsTaichiData revenue;
  NormalBoardData classic;
  EventBoardData level;

  template <class Visit>
  void ForEach(Visit visit) {
    visit(UserProxy::USER_DATA_SAVE_KEY, user);
    visit(UserProxy::SETTING_DATA_SAVE_KEY, setting);
    visit(UserProxy::LOG_DATA_SAVE_KEY, log);
    visit(UserProxy::SENSITIVE_DATA_SAVE_KEY, sensitive);
    visit(UserProxy::GOOGLEADS_TAICHI_DATA_SAVE_KEY, revenue);
    visit(SaveManager::SAVE_BOARD_GAME_KEY, classic);
    visit(SaveManager::SAVE_EVENT_BOARD_GAME_KEY, level);
  }
};

template <class Record>
bool PutRight(Record& record) {
  return ResetOutOfRange(record);
}

// A damaged board is dropped whole.
template <class Board>
requires std::same_as<Board, NormalBoardData> || std::same_as<Board, EventBoardData>
bool PutRight(Board& board) {
  if (board.IsSound()) return false;
  board = {};
  board.Clear();
  return true;
}

// Counts the records that needed putting right.
inline int ReadRecords(engine::SaveStore& store, const engine::SaveSettings& file,
                       Records& records) {
  int repaired = 0;
  records.ForEach([&](std::string_view key, auto& record) {
    store.Load(key, record, file, [&](auto& read) {
      const bool wasDamaged = PutRight(read);
      repaired += wasDamaged;
      return wasDamaged;
    });
  });
  return repaired;
}

inline std::map<std::string_view, engine::Json> JsonOf(Records& records) {
  std::map<std::string_view, engine::Json> json;
  records.ForEach([&](std::string_view key, const auto& record) { json[key] = ToJson(record); });
  return json;
}

// Waiting for the disk would be most of the time that an input takes, and proves nothing here.
class UnsyncedDisk final : public engine::FileOperations {
 public:
  std::error_code Sync(const Path&) override { return {}; }
};

// The bytes as the file, whatever they hold: what the game reads of them it writes back, and a
// later launch reads the same again, with nothing to put right.
inline void ReadAndWriteBack(std::string_view bytes, const engine::SaveSettings& file) {
  static const TempFolder folder;
  const auto disk = std::make_shared<UnsyncedDisk>();
  std::filesystem::remove_all(folder.Path());
  folder.Write(file.path, bytes);
  Records read;
  {
    engine::SaveStore store(folder.Path(), disk);
    ReadRecords(store, file, read);
    read.ForEach([&](std::string_view key, const auto& record) { store.Save(key, record, file); });
    Expect(store.Flush(), "what was read is written back");
  }
  Records again;
  engine::SaveStore store(folder.Path(), disk);
  Expect(ReadRecords(store, file, again) == 0, "what the game wrote needs nothing put right");
  Expect(JsonOf(read) == JsonOf(again), "what was written reads back the same");
}

}  // namespace fuzzing
