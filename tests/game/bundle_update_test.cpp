/*
 * Checks how bundle version lists are read and how bundles are downloaded, retried and refused,
 * with a local server in place of the real one. `Download` queues names, starts the update and
 * runs frames until the manager reports an end, which the fixture notes in `ends`, while progress
 * goes to `progress`. Because transfers take real time, tests wait for a condition and not for a
 * fixed number of frames. Two tests drive the download queue directly and use replies that stall,
 * which keeps its places occupied for as long as they need.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/core/files.h"
#include "foundation/log_manager.h"
#include "resources/update/asset_bundle_manager.h"
#include "resources/update/asset_bundle_version_manager.h"
#include "resources/update/download_file_manager.h"
#include "support/captured_log.h"
#include "support/eventually.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Both bundles contain "b", so the map from asset to bundle depends on which entry counts.
constexpr char LIST[] = R"([{"bundleName": "old", "hashValue": "1", "assets": ["a", "b"]},
                            {"bundleName": "new", "hashValue": "2", "assets": ["b"]}])";

struct BundleUpdate : testing::Test {
  BundleUpdate() {
    shipped.Write("manifest.json",
                  R"({"files": ["versions.txt", "otaversion.json", "inpackageversion.json"]})");
    update.onDownloadCompleted = [this] { ends.emplace_back("completed"); };
    update.onDownloadFail = [this] { ends.emplace_back("failed"); };
    update.onDownloadProgress = [this](float fraction) { progress.push_back(fraction); };
  }

  // The network runs by the real clock, not by the host's.
  bool FramesUntil(const std::function<bool()>& condition) {
    // Each poll runs a frame before it looks, since the engine's side of a download moves on in
    // frames.
    return Eventually([&] {
      test.Frames();
      return condition();
    });
  }

  void Download(const LoopbackServer& server, const std::vector<std::string>& names) {
    update.downloadURL = server.Url();
    update.DownloadPkg() = {};
    for (const std::string& name : names) update.DownloadPkg().AddOneAsset(name, 1);
    // Ends noted by an earlier download are cleared, so that the wait below cannot be satisfied by
    // them.
    ends.clear();
    update.DownLoad();
    // A failed assertion here leaves just this helper, and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(FramesUntil([&] { return !ends.empty(); }));
  }

  static auto Bundle(const std::string& name) {
    return ReadFile(AssetStore::BundleFolder() / name);
  }

  CapturedLog log;
  TempFolder shipped;
  // The engine takes the path of `shipped`, so that folder must be declared, and thus built,
  // before it.
  TestEngine test{{}, shipped.Path()};
  AssetBundleVersionManager& update = AssetBundleVersionManager::Instance();
  std::vector<std::string> ends;
  std::vector<float> progress;
};

// A list that cannot be understood is no reason to stop: the lists after it are still read.
TEST_F(BundleUpdate, ReadsTheNewestCopyOfEachListOrElseItsDefault) {
  OrvantelLog::enabled = true;
  // Neither downloaded text is valid JSON, and no shipped copy exists yet. The version falls back
  // to "1" and the downloaded list stays empty, with one log line for each, while the shipped list
  // is still read.
  test.folder.Write("AssetBundles/Linux/versions.txt", "version 2");
  test.folder.Write("AssetBundles/Linux/otaversion.json", "[{");
  shipped.Write("inpackageversion.json", LIST);
  StartRoutine(update.Init());
  EXPECT_EQ(update.localVersion, "1");
  EXPECT_THAT(update.bundleFamiliesOta, IsEmpty());
  EXPECT_EQ(update.bundleFamiliesInPackage.size(), 2u);
  EXPECT_THAT(log.lines,
              ElementsAre(HasSubstr("read asset fail : "), HasSubstr("read asset fail : ")));

  shipped.Write("versions.txt", R"("2")");
  // Both copies of the version can be read now, and the downloaded "3" must win over the shipped
  // "2".
  test.folder.Write("AssetBundles/Linux/versions.txt", R"("3")");
  test.folder.Write("AssetBundles/Linux/otaversion.json", LIST);
  StartRoutine(update.Init());
  EXPECT_EQ(update.localVersion, "3");
  EXPECT_FALSE(update.bundleFamiliesInPackage.at(1).Contains("a"));
  // "a" is listed under the old bundle alone. "b" is in both, and the later entry takes it.
  EXPECT_THAT(update.RetrieveAsset2BundleList(), ElementsAre(Pair("a", "old"), Pair("b", "new")));
  EXPECT_TRUE(update.CheckNeedUpdate());
  update.SimServerVersion();
  EXPECT_FALSE(update.CheckNeedUpdate());
}

TEST_F(BundleUpdate, FetchesAListFromTheWeb) {
  OrvantelLog::enabled = true;
  const LoopbackServer server({{"/list", {.body = LIST}}});
  // `missing` starts with one entry so that its emptying shows the failed fetch has ended. An
  // empty list would look the same before and after.
  VersionList found, missing(1);
  StartRoutine(LoadVersionList({Source::Kind::Web, server.Url("/list")}, found));
  StartRoutine(LoadVersionList({Source::Kind::Web, server.Url("/none")}, missing));
  ASSERT_TRUE(FramesUntil([&] { return found.size() == 2 && missing.empty(); }));
  EXPECT_THAT(log.lines, ElementsAre("read asset fail : " + server.Url("/none")));
}

TEST_F(BundleUpdate, TheOlderReaderHasItsOwnFolders) {
  shipped.Write("inpackageversion.json", LIST);
  // This reader finds its downloaded list under ota/, while the tests above put theirs in
  // AssetBundles/Linux/.
  test.folder.Write("ota/otaversion.json", R"([{"bundleName": "only"}])");
  auto& reader = Scene::Current().CreateNode("reader").Add<AssetBundleManager>();
  test.Frames();
  reader.LoadLocalBundleFamilyOtaVersion();
  EXPECT_EQ(reader.bundleFamiliesInPackage.size(), 2u);
  EXPECT_EQ(reader.bundleFamiliesOta.at(0).bundleName, "only");
}

TEST_F(BundleUpdate, DownloadsEveryBundleWithRisingProgress) {
  // The name is escaped for the address, with a space as %20 and a question mark as %3F, but its
  // slash still separates folders. On disk the file keeps the plain name.
  std::map<std::string, LoopbackServer::Reply> replies{{"/Linux/ui/a%20b%3F", {"odd"}}};
  std::vector<std::string> names{"ui/a b?"};
  // Nine more bundles make ten, more than the six that may run together, so the queue has to
  // refill its places.
  for (char name = 'a'; name < 'j'; ++name) {
    names.emplace_back(1, name);
    replies["/Linux/" + names.back()].body = std::string(50000, name);
  }
  Download(LoopbackServer(replies), names);
  // A few more frames would bring out a second report of completion.
  test.Frames(3);
  EXPECT_THAT(ends, ElementsAre("completed"));
  EXPECT_EQ(Bundle("ui/a b?"), "odd");
  EXPECT_EQ(Bundle("i"), std::string(50000, 'i'));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(BundleUpdate, RunsAtMostSixDownloadsAndFillsHalfTheFreePlacesInAFrame) {
  // The server sends one byte of two and then stalls, so a download that has started keeps its
  // place.
  const LoopbackServer server({{"/slow", {.body = "ab", .cutAfter = 1, .stalls = true}}});
  DownloadFileManager& downloads = *DownloadFileManager::Instance();
  downloads.onDownloadProgress = update.onDownloadProgress;
  for (int task = 0; task < 12; ++task) {
    downloads.AddTask({server.Url("/slow"), test.folder.Path() / std::to_string(task)});
  }
  // Every running download reports once a frame.
  for (const std::size_t running : {0, 3, 5, 6, 6}) {
    progress.clear();
    test.Frames();
    EXPECT_EQ(progress.size(), running);
  }
  downloads.Reset();
  test.Frames();
  EXPECT_THAT(progress, testing::Each(testing::Le(1)));
}

TEST_F(BundleUpdate, StartsTasksInTurnAndSendsAFailedOneToTheBackOfTheQueue) {
  const LoopbackServer server({{"/slow", {.body = "ab", .cutAfter = 1, .stalls = true}}});
  DownloadFileManager& downloads = *DownloadFileManager::Instance();
  int failures = 0;
  // The failing task is queued first, so it gets a place before the slow ones have taken them all.
  downloads.AddTask({server.Url("/refused"), test.folder.Path() / "refused", [&] { ++failures; }});
  for (int task = 0; task < 6; ++task) {
    downloads.AddTask({server.Url("/slow"), test.folder.Path() / std::to_string(task)});
  }
  ASSERT_TRUE(FramesUntil([&] { return failures == 1; }));

  // The six slow downloads take every place, so the refused one waits behind them for good.
  downloads.onDownloadProgress = update.onDownloadProgress;
  ASSERT_TRUE(FramesUntil([&] {
    // Cleared before each frame, so the size afterwards is the number of downloads running in that
    // frame.
    progress.clear();
    test.Frames();
    return std::ssize(progress) == DownloadFileManager::MaxParallelQuantity;
  }));
  // Forty waits of 5 ms give a second attempt about 200 ms of real time to fail, which would raise
  // the count.
  for (int frame = 0; frame < 40; ++frame) {
    test.Frames();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(failures, 1);
  downloads.Reset();
}

TEST_F(BundleUpdate, ThreeFailuresStopTheQueueUntilItIsRetried) {
  OrvantelLog::enabled = true;
  const LoopbackServer server({{"/Linux/late", {.body = "at last"}}});
  // A file where its folder should be makes the download fail for as long as it is there.
  const auto obstacle = test.folder.Write("AssetBundles", "");
  Download(server, {"late"});
  test.Frames(5);
  EXPECT_THAT(ends, ElementsAre("failed"));
  const auto error = HasSubstr("download [" + server.Url("/Linux/late") + "] error : ");
  // The one task is tried three times, and each try leaves a line, but the failure is reported to
  // the caller once. The five extra frames show that no fourth try follows.
  EXPECT_THAT(log.lines, ElementsAre(error, error, error));

  // The obstacle must go before the retry, or the attempts would fail again for the same reason.
  std::filesystem::remove(obstacle);
  update.RetryDownloadWhenFailed();
  // `ends` is not cleared here, so the completion comes second, after the earlier failure.
  ASSERT_TRUE(FramesUntil([&] { return ends.size() == 2; }));
  EXPECT_EQ(ends.back(), "completed");
  EXPECT_EQ(Bundle("late"), "at last");
}

TEST_F(BundleUpdate, AFailedDownloadLeavesTheGoodFile) {
  // The connection breaks after "half", 4 of the 10 bytes. The other name is not served at all.
  // Neither case may replace or shorten the file already in place.
  const LoopbackServer server({{"/Linux/cut", {.body = "half of it", .cutAfter = 4}}});
  for (const std::string name : {"cut", "refused"}) {
    test.folder.Write("AssetBundles/Linux/" + name, "good");
    Download(server, {name});
    EXPECT_THAT(ends, ElementsAre("failed"));
    EXPECT_EQ(Bundle(name), "good");
  }
}

TEST_F(BundleUpdate, ANameThatLeadsOutsideTheBundleFolderFailsTheWholeUpdate) {
  const LoopbackServer server({{"/Linux/fine", {"fine"}}, {"/evil", {"evil"}}});
  // The names climb out directly, climb out through a folder, are absolute, or name no file. The
  // length of 6 keeps the zero byte inside the last one; without it the string would end at "fine"
  // and be a valid name.
  const std::string names[] = {"../evil", "a/../../evil", test.folder.Path() / "evil", "..", "",
                               "a/",      {"fine\0x", 6}};
  for (const std::string& name : names) {
    Download(server, {"fine", name});
    EXPECT_THAT(ends, ElementsAre("failed")) << name;
    // Even the good bundle must not have been fetched: the names are checked before anything is
    // written, so the folder does not exist.
    EXPECT_FALSE(std::filesystem::exists(test.folder.Path() / "AssetBundles")) << name;
  }
}

}  // namespace
}  // namespace kelvadra
