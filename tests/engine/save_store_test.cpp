/*
 * Checks that saved data survives failed operations, kills, full disks and damaged files, and that
 * what cannot be recovered is reported as lost. The disks below override FileOperations to count,
 * fail, hold or refuse a call; a store or a SaveFile is built on one and works in a temporary
 * folder. A store writes behind its caller, so a test flushes it or lets it be destroyed before
 * looking at the files. The fixture then reads them as raw bytes, or through a new store that has
 * nothing in memory yet.
 */
#include "engine/storage/save_store.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/storage/record_ranges.h"
#include "support/captured_log.h"
#include "support/save_texts.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Calls `before` with the number of each operation, and fails the operation when told to.
class WatchedDisk : public FileOperations {
 public:
  explicit WatchedDisk(std::function<bool(int)> before) : mBefore(std::move(before)) {}

  std::error_code Write(const Path& file, std::string_view bytes) override {
    // Half of the bytes reach the disk before `before` is asked, so a failure or a kill at this
    // step leaves a torn file behind, not an absent one. This extra write goes to the base class
    // and is not counted.
    FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
    return Fails() ? FULL : FileOperations::Write(file, bytes);
  }
  std::error_code Sync(const Path& path) override {
    return Fails() ? FULL : FileOperations::Sync(path);
  }
  std::error_code Rename(const Path& from, const Path& to) override {
    return Fails() ? FULL : FileOperations::Rename(from, to);
  }
  std::error_code SetAside(const Path& file) override {
    return Fails() ? FULL : FileOperations::SetAside(file);
  }

  // Atomic because a store may run its operations on another thread while the test reads the
  // number.
  std::atomic<int> count = 0;

 private:
  static inline const std::error_code FULL = make_error_code(std::errc::no_space_on_device);

  // The number is taken before it is raised, so the first operation is 0.
  bool Fails() { return mBefore(count++); }

  std::function<bool(int)> mBefore;
};

// Refuses to read the files of the names it is given, as the system does with another owner's.
class ForeignFiles : public FileOperations {
 public:
  explicit ForeignFiles(std::set<std::string> names) : mNames(std::move(names)) {}

  FileBytes Read(const Path& file, std::size_t limit) override {
    // Refused reads count too, so `reads` tells how often a file was asked for and not how often
    // it was read.
    ++reads;
    if (!mNames.contains(file.filename())) return FileOperations::Read(file, limit);
    return {.obstacle = ReadObstacle::Unreadable, .error = DENIED};
  }

  static inline const std::error_code DENIED = make_error_code(std::errc::permission_denied);
  int reads = 0;

 private:
  std::set<std::string> mNames;
};

// A file system that lacks the rename that keeps the new name, as those served through FUSE do, and
// perhaps hard links as well.
class LackingDisk : public FileOperations {
 public:
  explicit LackingDisk(bool hasLinks) : mHasLinks(hasLinks) {}

  std::error_code RenameNoReplace(const Path&, const Path&) override {
    return make_error_code(std::errc::invalid_argument);
  }
  std::error_code Link(const Path& from, const Path& to) override {
    if (mHasLinks) return FileOperations::Link(from, to);
    return make_error_code(std::errc::operation_not_permitted);
  }

 private:
  bool mHasLinks;
};

// Holds the first write until it is released, and notes the names that the files take, in order.
class HeldDisk : public FileOperations {
 public:
  std::error_code Write(const Path& file, std::string_view bytes) override {
    // The exchange clears the flag on the first call, so later writes pass straight through. A
    // second `set_value` or `get_future` on the same promise would throw.
    if (std::exchange(mIsFirst, false)) {
      held.set_value();
      release.get_future().wait();
    }
    return FileOperations::Write(file, bytes);
  }
  std::error_code Rename(const Path& from, const Path& to) override {
    named.push_back(to.filename());
    return FileOperations::Rename(from, to);
  }

  std::promise<void> held, release;
  std::vector<std::string> named;

 private:
  bool mIsFirst = true;
};

class SaveFiles : public testing::Test {
 protected:
  // The store is a temporary: it is destroyed at the end of the statement, and the tests count on
  // its write being on the disk by then.
  void Store(std::string value, const SaveSettings& settings = {}) {
    SaveStore(folder.Path()).Save("key", value, settings);
  }
  std::string Stored(const SaveSettings& settings = {}) {
    // Load leaves the value alone when it finds none, so "nothing" means that neither the file nor
    // its copy gave the key.
    std::string value = "nothing";
    SaveStore(folder.Path()).Load("key", value, settings);
    return value;
  }
  std::string Bytes(const char* name) { return ReadFile(folder.Path() / name).value_or("missing"); }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  // Measures how many operations one save takes, so that the tests can fail or kill at each of
  // them without knowing the steps. The test shares the disk with the store, and can therefore
  // still read the count once the store is gone. It leaves a SaveData file behind.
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
  // SHA-256 has 256 bits, which make 64 hexadecimal digits.
  EXPECT_EQ(stored["sha256"].get<std::string>().size(), 64u);
  EXPECT_EQ(WithoutDigest(stored), Json::parse(R"({"key": 7, "other": [1, null]})"));
  // Asking whether a key exists in a file must not create that file.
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
    // The new text takes the file's name with the third operation. With `failing` at 2, steps 0
    // and 1 pass and the old file is still in place; at 3 the new one is already there, though
    // Flush still reports the failure of a later step.
    EXPECT_EQ(Stored(), failing < 3 ? "old" : "new");
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("cannot be read"))));
  }
}

TEST_F(SaveFiles, AKillAtAnyOperationLeavesTheOldOrTheNewData) {
  const int operations = OperationsOfASave();
  for (int fatal = 0; fatal < operations; ++fatal) {
    Store("old");
    // A fork copies only the calling thread, so the child builds a store of its own instead of
    // using one of the parent's.
    const pid_t child = fork();
    if (child == 0) {
      // SIGKILL cannot be caught, so no destructor runs and nothing is tidied up. The process ends
      // inside the operation, after the half write when that operation is a Write.
      const auto die = [=](int step) { return step == fatal && raise(SIGKILL); };
      SaveStore(folder.Path(), std::make_shared<WatchedDisk>(die)).Save("key", std::string("new"));
      // Reached only if the fatal step never came. `_Exit` skips destructors and exit handlers, so
      // the child neither cleans up the parent's folder nor goes on with the other tests, and the
      // parent sees a normal exit and fails the assertion below.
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
  // Only the soft limit drops, to 5 bytes. The hard limit stays, since a process without
  // privileges could not raise it again afterwards.
  const rlimit tight{5, roomy.rlim_max};
  // By default this signal ends the process when a write passes the limit; once it is ignored, the
  // write returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);

  setrlimit(RLIMIT_FSIZE, &tight);
  store.Save("key", std::string("new"));
  // The flush has to happen while the limit is tight, or the write might run only after the limit
  // is lifted. The limit covers the whole process, so it is put back before anything is checked.
  const bool wasSaved = store.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(wasSaved);
  EXPECT_EQ(Bytes("SaveData"), old);
  // No Save comes between the two flushes: the store still holds the value that it failed to
  // write.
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
  // Waits until the write of 0 has begun. Otherwise a later value could replace 0 before it was
  // written, and the count would be that of one save.
  busy.get_future().wait();
  // These calls return while the disk is still held; if Save waited for it, `free` would never be
  // set and the test would hang. The hundred values become one write, which makes two saves in
  // all.
  for (int value = 1; value <= 100; ++value) store.Save("key", value);
  free.set_value();

  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(disk->count, 2 * operations);
  EXPECT_EQ(Json::parse(Bytes("SaveData"))["key"], 100);
}

// A pause holds the window only briefly for a slow disk, and a quit that may be cut short writes
// what the player would miss before what can wait, whatever came first.
TEST_F(SaveFiles, AShortFlushLeavesABusyDiskAloneAndWhatCanWaitIsWrittenLast) {
  const auto disk = std::make_shared<HeldDisk>();
  SaveStore store(folder.Path(), disk);
  store.Save("key", 0, {"Board"});
  // Once Board is being written, the next two saves must queue behind it, and their order is the
  // store's choice.
  disk->held.get_future().wait();
  store.Save("key", 1, {.path = "Revenue", .canWait = true});
  store.Save("key", 1);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store.Flush(0.1s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  disk->release.set_value();
  EXPECT_TRUE(store.Flush());
  // Revenue was saved before SaveData but is written after it, and each file takes its name before
  // its copy does.
  EXPECT_THAT(disk->named, testing::ElementsAre("Board", "Board.bak", "SaveData", "SaveData.bak",
                                                "Revenue", "Revenue.bak"));
}

TEST_F(SaveFiles, EachDamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  Store("good");
  const std::string good = Bytes("SaveData");
  // Brackets nested 100,000 deep would exhaust the stack of a parser that recurses without a
  // limit.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // In turn: empty, cut short, not UTF-8, an array where an object belongs, a number too large for
  // a double, and nested too deep.
  const std::string damages[] = {"", good.substr(0, 9), "\xff\xfe", "[1]", R"({"a":1e999})", deep};
  for (const std::string& damage : damages) {
    folder.Write("SaveData", damage);
    EXPECT_EQ(Stored(), "good");
    EXPECT_EQ(Bytes("SaveData"), good);
  }
  // Each damaged file gets the next free number, so the six are found unchanged under 1 to 6 in
  // the order they were written.
  for (int number = 1; const std::string& damage : damages) {
    EXPECT_TRUE(Bytes(("SaveData.damaged-" + std::to_string(number++)).c_str()) == damage);
  }
}

TEST_F(SaveFiles, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  folder.Write("SaveData", "{precious");
  // Moving the damaged file aside is the first operation here, and only that one fails. Later ones
  // would succeed, so the text below survives only because the store does not try to write over
  // it.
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
  // The same text under the same password gives different bytes each time, so two equal saves
  // cannot be told from their files.
  EXPECT_NE(Bytes("Secret"), first);
  EXPECT_EQ(Stored(secret), "treasure");
  EXPECT_EQ(Stored({"Secret", "another password"}), "nothing");

  // Flips one bit in every byte and cuts the file at every length, starting with 0, the empty
  // file.
  for (std::size_t place = 0; place < first.size(); ++place) {
    for (const std::string& bytes : {WithBitFlipped(first, place * 8), first.substr(0, place)}) {
      folder.Write("Secret", bytes);
      EXPECT_EQ(Stored(secret), "nothing") << place;
    }
  }
}

TEST_F(SaveFiles, AChangedBitAnywhereIsDamageAndTheLastGoodCopyIsRead) {
  Store("good");
  SaveStore(folder.Path()).Save("best", 5008);
  const std::string good = Bytes("SaveData");
  FileOperations disk;
  int setAside = 0;
  for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
    folder.Write("SaveData", WithBitFlipped(good, bit));
    // SaveFile is used directly, without a store, so everything happens on this thread.
    SaveContents contents = SaveFile(folder.Path() / "SaveData", std::nullopt, disk).Read();
    ASSERT_TRUE(contents.contains("key") && contents.contains("best")) << "bit " << bit;
    ASSERT_EQ((*contents["key"])(), "good") << "bit " << bit;
    ASSERT_EQ((*contents["best"])(), 5008) << "bit " << bit;
    // `remove` returns true only if the file was there, so the sum counts the flips that were
    // noticed. Some still parse, such as 5008 turned into 5009, and only the digest gives them
    // away. Removing the file also keeps number 1 free for the next round.
    setAside += std::filesystem::remove(folder.Path() / "SaveData.damaged-1");
  }
  EXPECT_EQ(setAside, static_cast<int>(good.size() * 8));
}

TEST_F(SaveFiles, WhereTheSystemLacksACallADamagedFileIsSetAsideAllTheSameAndNothingReplaced) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    fs::file_type type;
  } cases[] = {
      {"text", [](const fs::path& at) { ASSERT_TRUE(WriteFile(at, "{damaged")); },
       fs::file_type::regular},
      {"link", [](const fs::path& at) { fs::create_symlink("elsewhere", at); },
       fs::file_type::symlink},
      {"folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory},
  };
  // A folder cannot be hard linked on Linux, so that case needs another way even where links work.
  for (const bool hasLinks : {true, false}) {
    for (const auto& [name, make, type] : cases) {
      SCOPED_TRACE(testing::Message() << name << (hasLinks ? " with links" : " without links"));
      Store("good");
      // Number 1 is taken, so the damaged file must go to number 2 and leave this one as it is.
      folder.Write("SaveData.damaged-1", "an earlier one");
      fs::remove(folder.Path() / "SaveData");
      make(folder.Path() / "SaveData");
      {
        SaveStore store(folder.Path(), std::make_shared<LackingDisk>(hasLinks));
        std::string value;
        store.Load("key", value);
        EXPECT_EQ(value, "good");
        store.Save("key", std::string("newer"));
        EXPECT_TRUE(store.Flush());
      }
      EXPECT_EQ(Stored(), "newer");
      EXPECT_EQ(Bytes("SaveData.damaged-1"), "an earlier one");
      EXPECT_EQ(fs::symlink_status(folder.Path() / "SaveData.damaged-2").type(), type);
      // Names returns a set of its own, so removing entries does not disturb the loop.
      for (const auto& entry : Names()) fs::remove_all(folder.Path() / entry);
    }
  }
}

TEST_F(SaveFiles, WhenNeitherCopyPassesItsCheckWhatParsesOfTheNewerIsReadAndCountsAsLost) {
  SaveStore(folder.Path()).Save("best", 5008);
  Store("good");
  const std::string good = Bytes("SaveData");
  // Flips the lowest bit of the last character of `text`. "5008" becomes "5009", which still
  // parses with a wrong value, and "best" becomes "besu", so that key is gone while the rest can
  // be read.
  const auto flipped = [&](std::string_view text) {
    return WithBitFlipped(good, (good.find(text) + text.size() - 1) * 8);
  };
  const struct {
    std::string file, copy;
    bool isCopyOlder;
    std::optional<int> best;  // Nothing: the key is gone.
    std::string key;
  } cases[] = {
      {good.substr(0, good.size() / 2), flipped("best"), false, std::nullopt, "good"},
      {good.substr(0, good.size() / 2), flipped("best"), true, std::nullopt, "good"},
      {flipped("5008"), flipped("best"), true, 5009, "good"},
      {flipped("5008"), flipped("best"), false, std::nullopt, "good"},
      {"", good.substr(0, 20), false, std::nullopt, "nothing"},
  };
  for (const auto& [file, copy, isCopyOlder, best, key] : cases) {
    SCOPED_TRACE(file);
    folder.Write("SaveData", file);
    folder.Write("SaveData.bak", copy);
    const auto older = folder.Path() / (isCopyOlder ? "SaveData.bak" : "SaveData");
    // Both were written a moment ago, so an hour is taken off one to make their order certain.
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - 1h);
    {
      SaveStore store(folder.Path());
      std::optional<int> read;
      store.Load("best", read);
      EXPECT_EQ(read, best);
      EXPECT_TRUE(store.HasLostData());
    }
    EXPECT_EQ(Stored(), key) << "written back whole";
    SaveStore again(folder.Path());
    // Asking for a key makes the store read the file, so that the answer about lost data rests on
    // what is there now.
    again.KeyExists("key");
    EXPECT_FALSE(again.HasLostData());
    for (const auto& name : Names()) {
      if (name.find("damaged") != std::string::npos) std::filesystem::remove(folder.Path() / name);
    }
  }
}

TEST_F(SaveFiles, WhatIsNotAFileOrFarTooLargeIsSetAsideUnreadAndNeverFollowed) {
  const std::filesystem::path victim = folder.Path() / "victim";
  const auto link = [&](const std::filesystem::path& at) {
    std::filesystem::create_symlink(victim, at);
  };
  // Opening a pipe to read waits for a writer, so a store that did not check the type first would
  // hang here.
  const auto pipe = [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
  const auto directory = [](const std::filesystem::path& at) {
    std::filesystem::create_directory(at);
  };
  const auto huge = [](const std::filesystem::path& at) {
    // Creates an empty file, since `resize_file` needs one that exists.
    std::ofstream{at};
    std::filesystem::resize_file(at, 1ull << 30);  // Sparse: it takes no room on the disk.
  };
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type type;
  } cases[] = {
      {"link", link, std::filesystem::file_type::symlink},
      {"folder", directory, std::filesystem::file_type::directory},
      {"huge", huge, std::filesystem::file_type::regular},
      {"pipe", pipe, std::filesystem::file_type::fifo},
  };
  for (const char* place : {"SaveData", "SaveData.bak"}) {
    for (const auto& [name, make, type] : cases) {
      SCOPED_TRACE(testing::Message() << name << " at " << place);
      // The victim is itself a valid save. A store that followed the link would load "victim" and
      // not "good", so the mistake would show.
      Store("victim");
      std::filesystem::rename(folder.Path() / "SaveData", victim);
      Store("good");
      const bool isAtTheCopy = place == std::string("SaveData.bak");
      // The copy is looked at only when the file fails its check, so the file is damaged to bring
      // the store to it.
      if (isAtTheCopy) folder.Write("SaveData", "{damaged");
      std::filesystem::remove(folder.Path() / place);
      make(folder.Path() / place);

      EXPECT_EQ(Stored(), isAtTheCopy ? "nothing" : "good");
      const auto aside = std::filesystem::path(folder.Path() / place) += ".damaged-1";
      EXPECT_EQ(std::filesystem::symlink_status(aside).type(), type);
      // This also holds when both are gone, since Bytes gives "missing" for each.
      EXPECT_EQ(Bytes("SaveData.bak"), Bytes("SaveData"));
      EXPECT_THAT(Bytes("victim"), HasSubstr("victim"));
      for (const auto& name : Names()) std::filesystem::remove_all(folder.Path() / name);
    }
  }
}

TEST_F(SaveFiles, AFileThatMayNotBeReadIsRefusedAndNothingIsMovedOrWritten) {
  for (const char* foreign : {"SaveData", "SaveData.bak"}) {
    SCOPED_TRACE(foreign);
    Store("good");
    // Here the file is damaged but its copy may not be read. The damaged file must stay in place
    // as well, because the copy might still be good.
    if (foreign == std::string("SaveData.bak")) folder.Write("SaveData", "{damaged");
    const std::set<std::string> names = Names();
    const std::string bytes = Bytes("SaveData");
    ForeignFiles disk({foreign});
    SaveFile file(folder.Path() / "SaveData", std::nullopt, disk);

    EXPECT_TRUE(file.Read().empty());
    ASSERT_TRUE(file.Refused());
    EXPECT_EQ(file.Refused()->kind, RefusalKind::FileUnreadable);
    EXPECT_EQ(file.Refused()->path, folder.Path() / foreign);
    EXPECT_EQ(file.Refused()->detail, ForeignFiles::DENIED.message());
    // A refusal lasts: writing returns the same error instead of replacing a file whose contents
    // are unknown.
    EXPECT_EQ(file.Write({}), ForeignFiles::DENIED);
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Bytes("SaveData"), bytes);
  }
}

TEST_F(SaveFiles, TheCopyIsReadOnlyWhenTheFileFailsItsCheck) {
  Store("good");
  ForeignFiles disk({"SaveData.bak"});
  SaveFile file(folder.Path() / "SaveData", std::nullopt, disk);
  EXPECT_EQ((*file.Read().at("key"))(), "good");
  EXPECT_EQ(disk.reads, 1);
  EXPECT_FALSE(file.Refused());
}

TEST_F(SaveFiles, AFileOfMode000IsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file of any mode";
  Store("good");
  // Here the refusal comes from the system itself, not from a disk that imitates it.
  std::filesystem::permissions(folder.Path() / "SaveData", std::filesystem::perms::none);
  FileOperations disk;
  SaveFile file(folder.Path() / "SaveData", std::nullopt, disk);
  EXPECT_TRUE(file.Read().empty());
  EXPECT_TRUE(file.Refused());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SaveData.damaged-1"));
}

struct Progress {
  int best = 0;
  std::vector<int> medals;
};

// Pairs each member with its name in the stored JSON. The parameter only selects the type, so it
// has no name.
constexpr auto FieldsOf(const Progress&) {
  return std::tuple{Field{"best", &Progress::best}, Field{"medals", &Progress::medals}};
}

// Puts `best` back to its default when it is outside 0 to 1,000,000, so -5 becomes 0, and returns
// whether it had to. `medals` is not checked.
bool Repair(Progress& progress) {
  return ResetOutOfRange(progress, std::tuple{Range<Progress, int>{&Progress::best, 0, 1'000'000}});
}

TEST_F(SaveFiles, ADamagedValueComesFromTheLastGoodCopyOrStartsAfreshWhereItIsDamaged) {
  struct Case {
    const char* record;  // As it might be written by hand, with no digest.
    Progress afresh;     // When the copy is damaged alike.
  };
  // Damage costs as little as possible: a bad `best` leaves the medals, and a bad medal leaves
  // those before it, so [1, "2"] gives {1}. A record of the wrong type leaves only defaults.
  const Case cases[] = {
      {R"({"best": -5, "medals": [1, 2]})", {0, {1, 2}}},
      {R"({"best": "7008", "medals": [1, 2]})", {0, {1, 2}}},
      {R"({"best": 7008, "medals": [1, "2"]})", {7008, {1}}},
      {R"({"best": 7008, "medals": {"1": 2}})", {7008, {}}},
      {R"([])", {}},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.record);
    SaveStore(folder.Path()).Save("progress", Progress{7008, {1, 2}});
    // Doubled braces stand for single ones in fmt, so the record -5 gives {"progress": {"best":
    // -5, ...}}.
    const std::string text = fmt::format(R"({{"progress": {}}})", damage.record);
    folder.Write("SaveData", text);
    Progress progress;
    SaveStore(folder.Path()).Load("progress", progress, {}, Repair);
    EXPECT_EQ(progress.best, 7008);
    EXPECT_EQ(progress.medals, std::vector({1, 2}));
    EXPECT_EQ(Json::parse(Bytes("SaveData"))["progress"]["best"], 7008) << "written back";

    folder.Write("SaveData", text);
    folder.Write("SaveData.bak", text);
    // Without this the values of the first load would remain and pass for recovered ones.
    progress = {};
    SaveStore(folder.Path()).Load("progress", progress, {}, Repair);
    EXPECT_EQ(progress.best, damage.afresh.best);
    EXPECT_EQ(progress.medals, damage.afresh.medals);
  }
  EXPECT_THAT(log.lines, Contains(HasSubstr("progress in SaveData is damaged")));
}

// A value found damaged by a check of its own, past what Load asks, is recovered with the same
// repair, which says whether it found damage.
TEST_F(SaveFiles, ACopyIsRecoveredOnlyWhenTheRepairFindsNothingInIt) {
  // The repair would turn -5 into 0, but a copy that needs repair is not taken at all: the result
  // is empty and the data counts as lost, just as when the copy lacks the key.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {R"({"progress": {"best": 7008}})", 7008},
      {R"({"progress": {"best": -5}})", std::nullopt},
      {R"({"other": 1})", std::nullopt},
  };
  for (const auto& [copy, recovered] : cases) {
    SCOPED_TRACE(copy);
    folder.Write("SaveData", R"({"progress": {"best": 12}})");
    folder.Write("SaveData.bak", copy);
    SaveStore store(folder.Path());
    const std::optional<Progress> found = store.Recover("progress", Progress{}, {}, Repair);
    EXPECT_EQ(found ? std::optional(found->best) : std::nullopt, recovered);
    EXPECT_EQ(store.HasLostData(), !recovered);
  }
}

TEST_F(SaveFiles, AFailingDiskIsToldOnceAndAgainOnlyAfterAWriteHasSucceeded) {
  // Declared before the store, and so destroyed after it: the callbacks that refer to these can
  // still run while the store is being destroyed.
  std::atomic<bool> isFull = true;
  std::vector<bool> told;
  SaveStore store(folder.Path(), std::make_shared<WatchedDisk>([&](int) { return isFull.load(); }));
  store.WatchFailures([&](bool isFailing) { told.push_back(isFailing); });
  store.Save("key", 1);
  store.Save("other", 1, {"Another"});
  EXPECT_FALSE(store.Flush());
  store.Save("key", 2);
  EXPECT_FALSE(store.Flush());
  // Two files and two flushes failed, but the watcher hears of a change of state and not of each
  // failure.
  EXPECT_THAT(told, testing::ElementsAre(true));

  isFull = false;
  store.Save("key", 3);
  EXPECT_TRUE(store.Flush()) << "the other file is tried again too";
  EXPECT_THAT(told, testing::ElementsAre(true, false));
  EXPECT_EQ(Json::parse(Bytes("SaveData"))["key"], 3);
}

TEST_F(SaveFiles, ADraftIsMadeAnewAndNeverWrittenThroughALinkAtItsName) {
  const std::filesystem::path victim = folder.Write("victim", "precious");
  // The file and its copy each have a draft with a name of its own, so a link waits at both.
  // Opening either for writing would follow it and overwrite the victim.
  std::filesystem::create_symlink(victim, folder.Path() / "SaveData.tmp");
  std::filesystem::create_symlink(victim, folder.Path() / "SaveData.bak.tmp");
  Store("new");
  EXPECT_EQ(Bytes("victim"), "precious");
  EXPECT_EQ(Stored(), "new");
}

}  // namespace
}  // namespace engine
