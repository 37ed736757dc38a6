#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/vfs.h>
#include <unistd.h>

#include "support/save_texts.h"
#include "support/virtual_display.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr long FUSE_MAGIC = 0x65735546;

// A folder served through FUSE, as a memory card or another system's disk often is: bindfs shows
// the files of another folder there, and lacks the rename that keeps the new name.
class FuseFolder {
 public:
  FuseFolder() : mServer({"bindfs", "-f", mBacking.Path(), mMount.Path()}) {
    const auto isMounted = [this] {
      struct statfs facts = {};
      return statfs(mMount.Path().c_str(), &facts) == 0 && facts.f_type == FUSE_MAGIC;
    };
    mIsMounted = Eventually([&] { return isMounted() || mServer.HasEnded(); }) && isMounted();
  }

  bool IsMounted() const { return mIsMounted; }
  std::string Errors() const { return mServer.Errors(); }
  const TempFolder& Folder() const { return mMount; }

 private:
  TempFolder mBacking, mMount;
  ChildProcess mServer;  // Unmounts as it ends, before the folders go.
  bool mIsMounted = false;
};

Json Record(const TempFolder& data, const char* file = "SaveData") {
  const auto text = engine::ReadFile(data.Path() / file);
  const Json saved = Json::parse(text.value_or("null"), nullptr, false);
  return saved.is_object() ? saved.value("user.data.save.key", Json()) : Json();
}

// Each later save failed there once a damaged file could not be set aside, and the player's best
// came back from an older copy at every launch after.
TEST(FuseFolder, SetsADamagedSaveAsideAndReadsItsCopy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may mount a FUSE file system here";
  if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "the machine has no FUSE";
  const FuseFolder fuse;
  if (!fuse.IsMounted()) GTEST_SKIP() << "bindfs cannot mount a folder: " << fuse.Errors();
  const TempFolder& data = fuse.Folder();
  const VirtualDisplay display({1024, 768});
  const auto playUntil = [&](const auto& isSaved) {
    ChildProcess program({KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()});
    EXPECT_TRUE(Eventually(isSaved)) << program.Errors();
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
  };
  playUntil([&] { return Record(data)["firstEnterGame"] == false; });

  Json best = Record(data);
  best.update({{"maxScore", 26}, {"lastLoginTimeStamp", 1}});
  data.Write("SaveData.bak", Json{{"user.data.save.key", best}}.dump());
  const std::string damaged = WithBitFlipped(engine::ReadFile(data.Path() / "SaveData").value(), 8);
  data.Write("SaveData", damaged);
  data.Write("SaveData.damaged-1", "an earlier one");
  playUntil([&] { return Record(data)["lastLoginTimeStamp"] > 1; });

  EXPECT_EQ(Record(data)["maxScore"], 26);
  EXPECT_EQ(Record(data, "SaveData.bak")["maxScore"], 26);
  EXPECT_EQ(engine::ReadFile(data.Path() / "SaveData.damaged-1"), "an earlier one");
  EXPECT_EQ(engine::ReadFile(data.Path() / "SaveData.damaged-2"), damaged);
}

}  // namespace
}  // namespace kelvadra
