#include <benchmark/benchmark.h>

#include "engine/storage/save_store.h"
#include "frame/user_proxy.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/save_manager.h"
#include "support/temp_folder.h"

namespace kelvadra {
namespace {

// What a frame pays for one setter of the largest record, with as many medals as the argument says.
// The writer is idle each time, so the cost of waking it is included.
void UserDataSetter(benchmark::State& state) {
  const TempFolder folder;
  SaveStore store(folder.Path());
  UserProxy user({});
  user.SetMedals(std::vector(state.range(), MedalInfo{1, 2, 3, "2025-3-12"}));
  for (auto _ : state) {
    store.Flush();
    const auto start = std::chrono::steady_clock::now();
    user.SetMaxScore(user.MaxScore() + 1);
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(UserDataSetter)->Arg(0)->Arg(50)->Iterations(500)->UseManualTime();

// What a pause or a quit waits for.
void SaveAndFlush(benchmark::State& state) {
  const TempFolder folder;
  SaveStore store(folder.Path());
  UserProxy user({});
  for (auto _ : state) {
    user.SetMaxScore(user.MaxScore() + 1);
    store.Flush();
  }
}
BENCHMARK(SaveAndFlush)->Iterations(200)->UseRealTime();

// What the writer spends on one settled move: a full board and a tray, in the boards' file and its
// copy, on the disk as it is. The bytes are those of both.
void BoardAfterAMove(benchmark::State& state) {
  const TempFolder folder;
  SaveStore store(folder.Path());
  const SaveSettings boards{"GameSaveSetting"};
  NormalBoardData board{.score = 1};
  board.willPutShapes = {ShapeData{7, GridType::Green}, std::nullopt, ShapeData{3, GridType::Red}};
  for (int x = 0; x < ConstDefine::X_NUM; ++x) {
    for (int y = 0; y < ConstDefine::Y_NUM; ++y) board.gridDatas[x][y] = GridData{x, y, {}};
  }
  store.Save(SaveManager::SAVE_EVENT_BOARD_GAME_KEY, EventBoardData{}, boards);
  for (auto _ : state) {
    ++board.score;
    store.Save(SaveManager::SAVE_BOARD_GAME_KEY, board, boards);
    store.Flush();
  }
  state.counters["bytes"] = 2.0 * std::filesystem::file_size(folder.Path() / boards.path);
}
BENCHMARK(BoardAfterAMove)->Iterations(200)->UseRealTime();

// What an encrypted file adds to the launch.
void OpenEncryptedFile(benchmark::State& state) {
  const TempFolder folder;
  const SaveSettings settings{"Secret", "sixteen letters!"};
  SaveStore(folder.Path()).Save("key", 1, settings);
  for (auto _ : state)
    benchmark::DoNotOptimize(SaveStore(folder.Path()).KeyExists("key", settings));
}
BENCHMARK(OpenEncryptedFile);

}  // namespace
}  // namespace kelvadra
