#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "frame/game_facade.h"
#include "player/player.h"
#include "support/saved_player.h"
#include "support/screen_look.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;

const Vec2i SCREEN{405, 720};
constexpr std::uint64_t SEED = 5;

bool IsOnPath(const std::string& program) {
  ChildProcess search({"sh", "-c", "command -v " + program});
  return search.Wait() == 0;
}

// The game as a player who installed the package gets it: unpacked into a folder of its own, far
// from the build and its assets, with a data folder that no launch has seen.
class UnpackedPackage : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(KELVADRA_PACKAGE)) {
      GTEST_SKIP() << "there is no package: scripts/package makes " KELVADRA_PACKAGE;
    }
    // An old package would pass or fail for code that is no longer there.
    if (fs::last_write_time(KELVADRA_PACKAGE) < fs::last_write_time(KELVADRA_PROGRAM)) {
      GTEST_SKIP() << "the package is older than the program: scripts/package makes it again";
    }
    if (!IsOnPath("Xvfb")) GTEST_SKIP() << "there is no Xvfb to give the program a display";
    ChildProcess unpack({"dpkg-deb", "--extract", KELVADRA_PACKAGE, root.Path()});
    ASSERT_EQ(unpack.Wait(), 0) << unpack.Errors();
    display.emplace(SCREEN);
  }

  ChildProcess Launch() const {
    return ChildProcess({"env", "-C", "/", "-u", "LC_ALL", "-u", "LANGUAGE", "LANG=en_US.UTF-8",
                         "XDG_DATA_HOME=" + home.Path().string(),
                         root.Path() / "usr/games/kelvadra", "--size",
                         fmt::format("{}x{}", SCREEN.x, SCREEN.y), "--seed", std::to_string(SEED)});
  }

  static void Quit(ChildProcess& program) {
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
  }

  // The first main-scene start marks the player as no longer new, and saves that at once.
  bool KnowsThePlayer() const { return ::KnowsThePlayer(home.Path() / "kelvadra/SaveData"); }

  const TempFolder root, home;
  std::optional<VirtualDisplay> display;
};

// A grid over the whole screen, so that a missing picture or font anywhere shows.
Look HomePage() {
  Player twin([] { User().SetFirstEnterGame(false); }, {.screenSize = SCREEN, .seed = SEED});
  twin.WaitFor(WindowName::HOME_PAGE_UI);
  twin.Wait(2s);
  std::vector<Vec2i> points;
  for (int x = 20; x < SCREEN.x; x += 40) {
    for (int y = 20; y < SCREEN.y; y += 40) points.push_back({x, y});
  }
  return LookOf(twin.host.Screenshot(), points);
}

TEST_F(UnpackedPackage, ShowsTheHomePageFromItsInstalledPlaceAndQuitsOnSigterm) {
  // A new player goes straight into the tutorial; the launch after that opens the home page.
  ChildProcess first = Launch();
  EXPECT_TRUE(Eventually([&] { return KnowsThePlayer() || first.HasEnded(); }));
  Quit(first);
  ASSERT_TRUE(KnowsThePlayer()) << first.Errors();

  ChildProcess second = Launch();
  EXPECT_TRUE(ComesToShow(*display, HomePage())) << second.Errors();
  Quit(second);
}

}  // namespace
}  // namespace kelvadra
