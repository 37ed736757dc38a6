#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LIMIT = 100;

TEST(OwnFile, ReadsOnlyARegularFileWithinItsLimitAndFollowsNoLink) {
  TempFolder folder;
  folder.Write("small", "{}");
  folder.Write("limit", std::string(LIMIT, 'x'));
  folder.Write("large", std::string(LIMIT + 1, 'x'));
  folder.Write("outside", "someone else's");
  fs::create_symlink(folder.Path() / "outside", folder.Path() / "link");
  fs::create_directory(folder.Path() / "folder");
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

TEST(OwnFile, APermissionErrorIsToldApartFromDamage) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file of any mode";
  TempFolder folder;
  const fs::path file = folder.Write("locked", "{}");
  fs::permissions(file, fs::perms::none);
  const FileBytes read = ReadOwnFile(file, LIMIT);
  EXPECT_EQ(read.obstacle, ReadObstacle::Unreadable);
  EXPECT_EQ(read.error, std::errc::permission_denied);
}

}  // namespace
}  // namespace engine
