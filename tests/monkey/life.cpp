#include "monkey/life.h"

#include <sys/wait.h>
#include <unistd.h>

#include "config/languages.h"
#include "frame/game_facade.h"
#include "monkey/monkey.h"
#include "support/vandal.h"

namespace kelvadra {
namespace {

constexpr Vec2i SCREEN_SIZES[] = {{1080, 1920}, {540, 960}, {1080, 2400}, {1536, 2048}};
// The game's languages, and one that it does not know.
const auto LANGUAGE_CODES = [] {
  std::vector<std::string> codes;
  for (const Language& language : LANGUAGES) codes.emplace_back(language.code);
  codes.emplace_back("xx");
  return codes;
}();
constexpr std::pair<int, int> EVENT_LEVELS[] = {{1, 1},  {1, 2},  {1, 48}, {2, 20},
                                                {2, 47}, {3, 72}, {4, 120}};

// A launch that takes longer than this is taken to hang.
constexpr unsigned MOST_REAL_SECONDS = 1200;

// A device on which the adventure is open, often just before a medal, and advertisements play.
void MakeVeteran(Random& random) {
  const auto [event, level] = Pick(random, EVENT_LEVELS);
  UserProxy& user = User();
  user.SetFirstEnterGame(false);
  user.SetGuideEnd(random.Unit() < 0.85);
  user.SetPopGDPR(random.Unit() < 0.85);
  user.SetCanAdsShow(random.Unit() < 0.8);
  user.SetMaxScore(Pick(random, std::array{0, 300, 1500}));
  user.SetEventEnabled(true);
  user.SetCurEventId(event);
  user.SetCurEventLevel(level);
}

void PlayLaunch(DeviceFacts facts, bool isFirst, Seconds end, Ledger& ledger, bool isTraced) {
  Random random(facts.seed);
  SetLogSink(CheckLogLine);
  TestGame game(TestGame::Until::Launched, std::move(facts),
                {.log = !ledger.memory.hasDamagedFiles, .fromReminder = random.Unit() < 0.1});
  game.host.SetWallClock(ledger.memory.wallClock);
  if (isFirst && random.Unit() < 0.7) {
    game.RunUntil(TestGame::Until::UserDataLoaded);
    MakeVeteran(random);
  }
  Monkey(game, ledger, random.Next(), isTraced).Play(end);
  ledger.memory.wallClock = game.host.WallClock();
}

// The game's managers last as long as their process. Leaving through `exit` lets a leak checker
// have its say.
bool InOwnProcess(const Action& launch) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    alarm(MOST_REAL_SECONDS);
    launch();
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) fmt::print(stderr, "FAULT: {}\n", strsignal(WTERMSIG(status)));
  return status == 0;
}

}  // namespace

bool PlayLife(std::uint64_t seed, Ledger& ledger, bool isTraced) {
  Random random(seed);
  const TempFolder data;
  DeviceFacts facts{.screenSize = Pick(random, SCREEN_SIZES),
                    .unsafeMargins = {.top = Pick(random, std::array{0.f, 0.f, 60.f})},
                    .language = Pick(random, LANGUAGE_CODES),
                    .dataFolder = data.Path()};
  const bool isVandalised = random.Unit() < 0.2;
  ledger.memory = {.wallClock = platform::HeadlessHost::START};

  const Seconds end = ledger.tally.gameTime + LIFE_LENGTH;
  for (bool isFirst = true; ledger.tally.gameTime < end; isFirst = false) {
    if (isTraced) fmt::print(stderr, "launch\n");
    ++ledger.tally.launches;
    facts.seed = random.Next();
    if (!InOwnProcess([&] { PlayLaunch(facts, isFirst, end, ledger, isTraced); })) return false;
    ledger.memory.wallClock += Pick(random, std::array{0h, 0h, 1h, 30h, 400h});
    if (!isVandalised) continue;

    // Whatever was in the files may now be lost, but the game must go on. It may complain.
    Vandal vandal(random.Next());
    for (const char* file : {"SaveData", "GameSaveSetting", "GoogleAdsTaichiData", "Reminders"}) {
      vandal.Damage(data.Path() / file);
    }
    ledger.memory = {
        .wallClock = ledger.memory.wallClock, .hasDamagedFiles = true, .bestScore = INT_MIN};
  }
  return true;
}

}  // namespace kelvadra
