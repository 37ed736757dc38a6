#include "engine/storage/save_store.h"

#include <atomic>
#include <csignal>
#include <future>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Calls `before` with the number of each operation, and fails the operation when told to.
class WatchedDisk : public FileOperations {
 public:
  explicit WatchedDisk(std::function<bool(int)> before) : mBefore(std::move(before)) {}

  std::error_code Write(const Path& file, std::string_view bytes) override {
    FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
    return Fails() ? FULL : FileOperations::Write(file, bytes);
  }
  std::error_code Sync(const Path& path) override {
    return Fails() ? FULL : FileOperations::Sync(path);
  }
  std::error_code Rename(const Path& from, const Path& to) override {
    return Fails() ? FULL : FileOperations::Rename(from, to);
  }

  std::atomic<int> count = 0;

 private:
  static inline const std::error_code FULL = make_error_code(std::errc::no_space_on_device);

  bool Fails() { return mBefore(count++); }

  std::function<bool(int)> mBefore;
};

class SaveFiles : public testing::Test {
 protected:
  void Store(std::string value, const SaveSettings& settings = {}) {
    SaveStore(folder.Path()).Save("key", value, settings);
  }
  std::string Stored(const SaveSettings& settings = {}) {
    std::string value = "nothing";
    SaveStore(folder.Path()).Load("key", value, settings);
    return value;
  }
  std::string Bytes(const char* name) { return ReadFile(folder.Path() / name).value_or("missing"); }

  int OperationsOfASave() {
    const auto disk = std::make_shared<WatchedDisk>([](int) { return false; });
    SaveStore(folder.Path(), disk).Save("key", 0);
    return disk->count;
  }

  TempFolder folder;
  CapturedLog log;
};

TEST_F(SaveFiles, AFileIsOneObjectFromKeyToValueAndKeepsKeysThatNobodyAsksFor) {
  folder.Write("SaveData", R"({"other": [1, null]})");
  {
    SaveStore store(folder.Path());
    EXPECT_FALSE(store.KeyExists("key"));
    store.Save("key", 7);
    EXPECT_TRUE(store.KeyExists("key"));
    EXPECT_FALSE(store.KeyExists("key", {"Another"}));
  }
  Json stored = Json::parse(Bytes("SaveData"));
  EXPECT_EQ(stored["sha256"].get<std::string>().size(), 64u);
  stored.erase("sha256");
  EXPECT_EQ(stored, Json::parse(R"({"key": 7, "other": [1, null]})"));
  EXPECT_EQ(Bytes("Another"), "missing");
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(SaveFiles, WhicheverOperationFailsItIsReportedAndTheFileStaysWhole) {
  const int operations = OperationsOfASave();
  ASSERT_GE(operations, 3);
  for (int failing = 0; failing < operations; ++failing) {
    SCOPED_TRACE(failing);
    Store("old");
    log.lines.clear();
    {
      SaveStore store(folder.Path(),
                      std::make_shared<WatchedDisk>([=](int step) { return step >= failing; }));
      store.Save("key", std::string("new"));
      EXPECT_FALSE(store.Flush());
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("No space left")));
    EXPECT_EQ(Stored(), failing < 3 ? "old" : "new");
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("cannot be read"))));
  }
}

TEST_F(SaveFiles, AKillAtAnyOperationLeavesTheOldOrTheNewData) {
  const int operations = OperationsOfASave();
  for (int fatal = 0; fatal < operations; ++fatal) {
    Store("old");
    const pid_t child = fork();
    if (child == 0) {
      const auto die = [=](int step) { return step == fatal && raise(SIGKILL); };
      SaveStore(folder.Path(), std::make_shared<WatchedDisk>(die)).Save("key", std::string("new"));
      std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(Stored(), AnyOf("old", "new"));
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(SaveFiles, AFullDiskKeepsTheOldFileAndTheNextFlushTriesAgain) {
  Store("old");
  const std::string old = Bytes("SaveData");
  SaveStore store(folder.Path());
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit tight{5, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);

  setrlimit(RLIMIT_FSIZE, &tight);
  store.Save("key", std::string("new"));
  const bool wasSaved = store.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(wasSaved);
  EXPECT_EQ(Bytes("SaveData"), old);
  EXPECT_TRUE(store.Flush());
  EXPECT_THAT(Bytes("SaveData"), HasSubstr("new"));
}

TEST_F(SaveFiles, SavesDoNotWaitForABusyDiskAndOnlyTheLastIsWritten) {
  const int operations = OperationsOfASave();
  std::promise<void> busy, free;
  const auto disk = std::make_shared<WatchedDisk>([&](int step) {
    if (step == 0) {
      busy.set_value();
      free.get_future().wait();
    }
    return false;
  });
  SaveStore store(folder.Path(), disk);
  store.Save("key", 0);
  busy.get_future().wait();
  for (int value = 1; value <= 100; ++value) store.Save("key", value);
  free.set_value();

  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(disk->count, 2 * operations);
  EXPECT_EQ(Json::parse(Bytes("SaveData"))["key"], 100);
}

TEST_F(SaveFiles, EachDamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  Store("good");
  const std::string good = Bytes("SaveData");
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const std::string damages[] = {"", good.substr(0, 9), "\xff\xfe", "[1]", R"({"a":1e999})", deep};
  for (const std::string& damage : damages) {
    folder.Write("SaveData", damage);
    EXPECT_EQ(Stored(), "good");
    EXPECT_EQ(Bytes("SaveData"), good);
  }
  for (int number = 1; const std::string& damage : damages) {
    EXPECT_TRUE(Bytes(("SaveData.damaged-" + std::to_string(number++)).c_str()) == damage);
  }
}

TEST_F(SaveFiles, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  folder.Write("SaveData", "{precious");
  SaveStore store(folder.Path(), std::make_shared<WatchedDisk>([](int step) { return step == 0; }));
  store.Save("key", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Bytes("SaveData"), "{precious");
}

TEST_F(SaveFiles, AnEncryptedFileHidesItsTextAndRefusesAnyChange) {
  const SaveSettings secret{"Secret", "sixteen letters!"};
  Store("treasure", secret);
  const std::string first = Bytes("Secret");
  Store("treasure", secret);
  EXPECT_THAT(first, Not(HasSubstr("treasure")));
  EXPECT_NE(Bytes("Secret"), first);
  EXPECT_EQ(Stored(secret), "treasure");
  EXPECT_EQ(Stored({"Secret", "another password"}), "nothing");

  for (std::size_t place = 0; place < first.size(); ++place) {
    std::string changed = first;
    changed[place] ^= 1;
    for (const std::string& bytes : {changed, first.substr(0, place)}) {
      folder.Write("Secret", bytes);
      EXPECT_EQ(Stored(secret), "nothing") << place;
    }
  }
}

}  // namespace
}  // namespace engine
