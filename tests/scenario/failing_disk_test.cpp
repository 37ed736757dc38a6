#include <gmock/gmock.h>

#include "config/i18n.h"
#include "engine/core/files.h"
#include "engine/storage/save_store.h"
#include "player/device.h"
#include "player/given.h"
#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

// Whether the floating message comes up within three seconds; once it has, it is waited out.
bool IsToldOfFailingSaves(Player& player) {
  const std::string message = I18N::T("UI_COMMON_SAVEFAIL");
  for (int frame = 0; frame < 180; ++frame, player.Wait(1.0s / 60)) {
    if (!player.Reads(message)) continue;
    player.WaitUntil([&] { return !player.Reads(message); }, "the message to go");
    return true;
  }
  return false;
}

std::string FileBytes(const std::filesystem::path& file) { return ReadFile(file).value_or(""); }

class FailingDisk : public testing::TestWithParam<std::errc> {};

TEST_P(FailingDisk, ToldOnceKeepsTheLastGoodFilesWholeAndSavesTheNewestOnceThereIsRoom) {
  Device device(Given::ReturningPlayer);
  const std::filesystem::path boards = device.facts.dataFolder / "GameSaveSetting";
  const auto newest = device.Run([&](Player& player) {
    player.StartClassic();
    player.PlayMoves(2);
    player.StayAway(1s);
    const std::string saved = FileBytes(boards);
    EXPECT_FALSE(IsToldOfFailingSaves(player));

    player.host.SetDiskFault(std::make_error_code(GetParam()));
    player.PlayMoves(2);
    player.StayAway(1s);
    EXPECT_TRUE(IsToldOfFailingSaves(player));
    EXPECT_EQ(FileBytes(boards), saved) << "a failed save tears nothing";
    player.PlayMoves(1);
    player.StayAway(1s);
    EXPECT_FALSE(IsToldOfFailingSaves(player)) << "once is enough";

    player.host.SetDiskFault({});
    player.StayAway(1s);
    EXPECT_NE(FileBytes(boards), saved);
    EXPECT_FALSE(IsToldOfFailingSaves(player));
    player.host.SetDiskFault(std::make_error_code(GetParam()));
    player.StayAway(1s);
    EXPECT_TRUE(IsToldOfFailingSaves(player)) << "told again once saving worked in between";
    player.host.SetDiskFault({});
    player.PlayMoves(1);
    return SettledGame(player);
  });
  EXPECT_EQ(device.Run([](Player& player) {
    player.StartClassic();
    return SettledGame(player);
  }),
            newest);
}

// The failure is reported while the loading page is still up, before there are windows to tell it.
TEST_P(FailingDisk, FromTheStartIsToldOnceTheHomePageShows) {
  Device device([] {
    Given::ReturningPlayer();
    auto& host = dynamic_cast<platform::HeadlessHost&>(App().GetHost());
    host.SetDiskFault(std::make_error_code(GetParam()));
    User().SetMaxScore(1);
    Saves().Flush();
  });
  device.Run([](Player& player) {
    player.WaitFor(WindowName::HOME_PAGE_UI);
    EXPECT_TRUE(IsToldOfFailingSaves(player));
  });
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, FailingDisk,
                         testing::Values(std::errc::no_space_on_device,
                                         std::errc::read_only_file_system));

}  // namespace
}  // namespace kelvadra
