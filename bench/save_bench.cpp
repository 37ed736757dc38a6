#include <benchmark/benchmark.h>

#include "engine/storage/save_store.h"
#include "frame/user_proxy.h"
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
