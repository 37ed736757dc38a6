#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/outbox_lines.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;

// Whatever someone else planted at the outbox's names is set aside: a link would take the lines
// elsewhere, and a pipe would hold up the quit for ever.
TEST(Outbox, WritesNothingButAFileOfItsOwn) {
  const TempFolder outside;
  const fs::path target = outside.Write("target", "someone else's\n");
  const std::string file = fs::path("outbox") / LocalEventAnalytics::OUTBOX;
  const struct {
    const char* what;
    std::string name;  // From the data folder.
    std::function<void(const fs::path&)> plant;
  } cases[] = {
      {"a link to a file", file, [&](const fs::path& at) { fs::create_symlink(target, at); }},
      {"a link to a folder", "outbox",
       [&](const fs::path& at) { fs::create_symlink(outside.Path(), at); }},
      {"a pipe", file, [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const auto& [what, name, plant] : cases) {
    SCOPED_TRACE(what);
    TestEngine test;
    const fs::path planted = test.folder.Path() / name;
    fs::create_directories(planted.parent_path());
    plant(planted);
    // A reader, so that a write to the pipe would not wait for ever.
    const int reader = open(planted.c_str(), O_RDONLY | O_NONBLOCK);
    auto& service = Scene::Current().CreateNode("").Add<LocalEventAnalytics>(true);
    service.LogEvent("Event", {});
    service.Flush();
    if (reader >= 0) close(reader);
    EXPECT_TRUE(fs::exists(fs::symlink_status(planted.string() + ".damaged-1")));
    EXPECT_EQ(engine::ReadFile(target), "someone else's\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator()), 1);
    // Reading anything but a file could wait for ever.
    if (!fs::is_regular_file(fs::symlink_status(test.folder.Path() / file))) {
      ADD_FAILURE() << "the outbox is not a file of its own";
      continue;
    }
    EXPECT_THAT(OutboxNames(), testing::ElementsAre("Event"));
  }
}

}  // namespace
}  // namespace kelvadra
