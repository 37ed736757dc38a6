/*
 * Checks that a folder of assets and a zip packed from it give the same answer for the same path:
 * the exact bytes of a file, or nothing. The fixture writes the files and packs them, and the
 * tests open their own readers on the result.
 */
#include <gmock/gmock.h>

#include "platform/device_error.h"
#include "platform/headless/asset_archive.h"
#include "support/child_process.h"

namespace platform {
namespace {

// A folder and the zip of it answer alike, so that a game that runs from one runs from the other.
class AssetSources : public testing::Test {
 protected:
  AssetSources() {
    // The length is given because the text begins with a zero byte, where a C string would end.
    root.Write("assets/Assets/Sub/a.bin", {"\0\x89PNG", 5});
    root.Write("assets/empty.txt", "");
    // This file exists, so the paths that lead to it test a refusal and not a mere absence.
    root.Write("beside.txt", "not an asset");
    // Packing from inside the folder names the entries relative to it, as the folder's own paths
    // are.
    ChildProcess pack(
        {"env", "-C", Folder(), KELVADRA_CMAKE, "-E", "tar", "cf", Zip(), "--format=zip", "."});
    EXPECT_EQ(pack.Wait(), 0) << pack.Errors();
  }

  std::string Folder() const { return root.Path() / "assets"; }
  std::string Zip() const { return root.Path() / "assets.zip"; }

  TempFolder root;
};

TEST_F(AssetSources, GiveTheBytesOfAPathBelowThemAndNothingElse) {
  const AssetFolder folder(Folder());
  const AssetArchive archive(Zip());
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Assets/Sub/a.bin", std::string("\0\x89PNG", 5)},
      {"empty.txt", ""},
      {"missing.txt", std::nullopt},
      {"Assets/Sub", std::nullopt},
      {"", std::nullopt},
      {"Assets/../empty.txt", std::nullopt},
      {"../beside.txt", std::nullopt},
      {root.Path() / "beside.txt", std::nullopt},
  };
  for (const auto& [path, bytes] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(folder.Read(path), bytes);
    EXPECT_EQ(archive.Read(path), bytes);
  }
}

TEST_F(AssetSources, AnArchiveThatIsNoZipIsRefused) {
  EXPECT_THROW(AssetArchive(root.Path() / "beside.txt"), DeviceError);
  EXPECT_THROW(AssetArchive(root.Path() / "missing.zip"), DeviceError);
}

}  // namespace
}  // namespace platform
