/*
 * Puts links, folders, pipes and oversized or locked files where the engine expects a file of its
 * own, and checks what reading and opening do about them. ReadOwnFile has to report the obstacle
 * and return no bytes, while Open has to move the intruder aside and create a regular file in its
 * place. Each test works in its own TempFolder.
 */
#include <filesystem>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/storage/file_operations.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LIMIT = 100;

TEST(OwnFile, ReadsOnlyARegularFileWithinItsLimitAndFollowsNoLink) {
  TempFolder folder;
  folder.Write("small", "{}");
  // The limit is inclusive: 100 bytes are read and 101 are too large.
  folder.Write("limit", std::string(LIMIT, 'x'));
  folder.Write("large", std::string(LIMIT + 1, 'x'));
  folder.Write("outside", "someone else's");
  // The target is short and readable, so the link can be refused only for being a link.
  fs::create_symlink(folder.Path() / "outside", folder.Path() / "link");
  fs::create_directory(folder.Path() / "folder");
  // A plain open of a pipe for reading waits for a writer, so a reader that did not guard against
  // it would hang here instead of failing.
  ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);

  const struct {
    const char* name;
    ReadObstacle obstacle;
  } cases[] = {
      {"small", ReadObstacle::None},     {"limit", ReadObstacle::None},
      {"large", ReadObstacle::TooLarge}, {"missing", ReadObstacle::Missing},
      {"link", ReadObstacle::NotAFile},  {"folder", ReadObstacle::NotAFile},
      {"pipe", ReadObstacle::NotAFile},
  };
  for (const auto& [name, obstacle] : cases) {
    const FileBytes read = ReadOwnFile(folder.Path() / name, LIMIT);
    EXPECT_EQ(read.obstacle, obstacle) << name;
    EXPECT_EQ(read.bytes.has_value(), obstacle == ReadObstacle::None) << name;
  }
  EXPECT_EQ(ReadOwnFile(folder.Path() / "small", LIMIT).bytes, "{}");
}

// The data folder's lock is opened to be read and the outbox's files to be appended to; whatever
// else has the name is set aside for a file of the program's own either way.
TEST(OwnFile, OpensOnlyARegularFileForAnyUseAndSetsAsideWhatElseHasTheName) {
  TempFolder folder;
  const fs::path outside = folder.Write("outside", "someone else's");
  const struct {
    const char* name;
    void (*make)(const fs::path& at, const fs::path& outside);
    fs::file_type type;
  } cases[] = {
      {"link", [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); },
       fs::file_type::symlink},
      {"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
       fs::file_type::directory},
      {"pipe", [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); },
       fs::file_type::fifo},
  };
  for (const int flags : {O_RDONLY | O_CREAT, O_WRONLY | O_APPEND | O_CREAT}) {
    for (const auto& [name, make, type] : cases) {
      SCOPED_TRACE(testing::Message() << name << " opened with " << flags);
      const fs::path at = folder.Path() / name;
      make(at, outside);
      // With O_CREAT alone a link would be followed and a pipe opened as it is, so Open has to
      // look at what it got.
      const OwnFile opened = FileOperations().Open(at, flags);
      EXPECT_TRUE(opened.descriptor);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
      // symlink_status looks at the link itself, where status would report the file behind it. The
      // path is copied before += so that at stays unchanged.
      EXPECT_EQ(fs::symlink_status(fs::path(at) += ".damaged-1").type(), type);
      // Both names are cleared so that the next round of flags can use them again and expects the
      // same suffix, ".damaged-1". Removing the link leaves its target in place.
      fs::remove_all(at);
      fs::remove_all(fs::path(at) += ".damaged-1");
    }
  }
  // The target is intact after an opening for appending too.
  EXPECT_EQ(ReadFile(outside), "someone else's");
}

TEST(OwnFile, APermissionErrorIsToldApartFromDamage) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file of any mode";
  TempFolder folder;
  const fs::path file = folder.Write("locked", "{}");
  fs::permissions(file, fs::perms::none);
  const FileBytes read = ReadOwnFile(file, LIMIT);
  // The file is sound and could be read once its mode is changed, so it must not be reported like
  // something damaged or missing.
  EXPECT_EQ(read.obstacle, ReadObstacle::Unreadable);
  EXPECT_EQ(read.error, std::errc::permission_denied);
}

}  // namespace
}  // namespace engine
