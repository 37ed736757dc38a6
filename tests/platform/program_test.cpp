#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/options.h"
#include "support/saved_player.h"
#include "support/virtual_display.h"

namespace kelvadra {
namespace {

using testing::HasSubstr;

// Without a display, as a refusal shows no box then and ends at once.
void ExpectRefusal(std::vector<std::string> command, int exitCode, const std::string& why) {
  SCOPED_TRACE(testing::PrintToString(command));
  command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
  ChildProcess program(command);
  EXPECT_EQ(program.Wait(), exitCode);
  EXPECT_THAT(program.Errors(), testing::MatchesRegex("kelvadra: [^\n]+\n"));
  EXPECT_THAT(program.Errors(), HasSubstr(why));
}

TEST(Options, AreReadInBothForms) {
  const std::string_view line[] = {"--data-dir",        "a=b",    "--size=405x720",
                                   "--config=c=d.json", "--log",  "--dev",
                                   "--from-reminder",   "--seed", "18446744073709551615"};
  const Options options = ParseOptions(line);
  EXPECT_EQ(options.device.dataFolder, "a=b");
  EXPECT_EQ(options.device.screenSize, engine::Vec2i(405, 720));
  EXPECT_EQ(options.device.seed, UINT64_MAX);
  EXPECT_EQ(options.launch.configFile, "c=d.json");
  EXPECT_TRUE(options.launch.log && options.launch.dev && options.launch.fromReminder);
}

TEST(Program, RefusesABadOptionInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--log=yes"}, "--log takes no value"},
      {{"--config"}, "--config needs a value"},
      {{"--data-dir", "--log"}, "--data-dir needs a value"},
      {{"--size", "540"}, "'540'"},
      {{"--size", "540x0"}, "'540x0'"},
      {{"--size", "540x960x2"}, "'540x960x2'"},
      {{"--seed", "-1"}, "'-1'"},
      {{"--seed", "18446744073709551616"}, "--seed"},
  };
  for (auto [command, why] : cases) {
    command.insert(command.begin(), KELVADRA_PROGRAM);
    ExpectRefusal(command, 2, why);
  }
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
  for (const auto& [option, answer] :
       {std::pair{"--help", "--data-dir DIR"}, {"--version", "Kelvadra " KELVADRA_VERSION "\n"}}) {
    ChildProcess program({"env", "-i", KELVADRA_PROGRAM, option});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(answer));
  }
}

TEST(Program, SaysInOneLineWhatTheDeviceLacks) {
  const TempFolder folder;
  const std::string data = "--data-dir=" + folder.Path().string();
  ExpectRefusal({"env", "-i", KELVADRA_PROGRAM, data}, 1, "no display");
  ExpectRefusal({KELVADRA_PROGRAM, "--data-dir=/proc"}, 1, "cannot write to the data folder /proc");
  ExpectRefusal({KELVADRA_PROGRAM, "--data-dir", folder.Write("file", "") / "saves"}, 1,
                "cannot write to the data folder");
  // Long enough for the folder, but not for the names of the saves' copies in it.
  std::filesystem::path deep = folder.Path();
  while (deep.native().size() < 4070) deep /= std::string(200, 'd');
  deep = deep.native().substr(0, 4070);
  ExpectRefusal({KELVADRA_PROGRAM, "--data-dir", deep}, 1,
                "the path of the data folder is too long");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / std::string(200, 'd')));
  std::filesystem::copy(KELVADRA_PROGRAM, folder.Path() / "kelvadra");
  ExpectRefusal({folder.Path() / "kelvadra", data}, 1, "assets are missing");
}

std::optional<VirtualDisplay> DisplayForABox() {
  try {
    return std::make_optional<VirtualDisplay>(engine::Vec2i{800, 600});
  } catch (const std::runtime_error& error) {
    return std::nullopt;
  }
}

// A player who starts the game from a desktop menu never sees the standard error stream, and may
// not read English.
TEST(Program, ShowsARefusalToStartInABoxUntilItIsClosed) {
  std::optional<VirtualDisplay> display = DisplayForABox();
  if (!display) GTEST_SKIP() << "the box needs a display, and there is none";
  const TempFolder folder;
  const std::string missing = folder.Path() / "missing.json";
  const std::string unwritable = "cannot write to the data folder /proc";
  const struct {
    std::string language;
    std::vector<std::string> options;
    std::string title, line;
  } cases[] = {
      {"en_GB.UTF-8", {"--data-dir=/proc"}, "Your progress can’t be saved", unwritable},
      {"de_DE.UTF-8", {"--data-dir=/proc"}, "Dein Fortschritt kann nicht", unwritable},
      {"ja_JP.UTF-8",
       {"--data-dir=/proc"},
       "データフォルダーに進行状況を保存できません",
       unwritable},
      {"fr_FR.UTF-8",
       {"--data-dir", folder.Path(), "--config", missing},
       "configuration file " + missing + ": it cannot be read",
       "configuration file " + missing},
  };
  for (const auto& [language, options, title, line] : cases) {
    SCOPED_TRACE(title);
    std::vector<std::string> command{"env", "LANGUAGE=", "LANG=" + language, KELVADRA_PROGRAM};
    command.insert(command.end(), options.begin(), options.end());
    ChildProcess program(command);
    const auto box = display->FindWindowTitled("^Kelvadra: " + title);
    ASSERT_TRUE(box) << program.Errors();
    EXPECT_FALSE(program.HasEnded());
    display->Do({"key", "--window", *box, "Return"});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Errors(), HasSubstr(line));
  }
}

// The box's text is in UTF-8, which a locale such as C cannot draw: its lines ended at the first
// curly apostrophe. Each locale draws the box as a UTF-8 one does, on a screen that shows it alone.
TEST(Program, ShowsTheWholeRefusalInAnyLocale) {
  std::optional<VirtualDisplay> display = DisplayForABox();
  if (!display) GTEST_SKIP() << "the box needs a display, and there is none";
  const auto boxIn = [&](const std::vector<std::string>& locale) {
    std::vector<std::string> command{"env", "-i", std::string("DISPLAY=") + getenv("DISPLAY")};
    command.insert(command.end(), locale.begin(), locale.end());
    command.insert(command.end(), {KELVADRA_PROGRAM, "--data-dir=/proc"});
    return std::make_unique<ChildProcess>(command);
  };
  // A busy machine may draw the box in steps that each stand for a moment, so the box is taken as
  // drawn once it has stood for a second.
  const auto isStill = [&](std::vector<engine::Pixel>& picture) {
    picture = display->Screenshot().pixels;
    for (int look = 0; look < 5; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (display->Screenshot().pixels != picture) return false;
    }
    return display->HasWindowTitled("^Kelvadra: ");
  };
  std::vector<engine::Pixel> utf8;
  {
    const auto program = boxIn({"LANG=C.UTF-8"});
    ASSERT_TRUE(Eventually([&] { return isStill(utf8); })) << program->Errors();
  }
  ASSERT_TRUE(Eventually([&] { return !display->HasWindowTitled("^Kelvadra: "); }));
  for (const auto& locale : {std::vector<std::string>{"LANG=C"}, {"LC_ALL=POSIX"}, {}}) {
    SCOPED_TRACE(testing::PrintToString(locale));
    const auto program = boxIn(locale);
    std::vector<engine::Pixel> picture;
    EXPECT_TRUE(Eventually([&] { return isStill(picture) && picture == utf8; }));
    program->Signal(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return !display->HasWindowTitled("^Kelvadra: "); }));
  }
}

// SDL shows the box from a process of its own, which must not be left behind.
TEST(Program, TakesItsRefusalBoxAlongWhenItEnds) {
  std::optional<VirtualDisplay> display = DisplayForABox();
  if (!display) GTEST_SKIP() << "the box needs a display, and there is none";
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    ChildProcess program({KELVADRA_PROGRAM, "--data-dir=/proc"});
    ASSERT_TRUE(display->FindWindowTitled("^Kelvadra: "));
    program.Signal(signal);
    EXPECT_EQ(program.Wait(), -signal);
    EXPECT_TRUE(Eventually([&] { return !display->HasWindowTitled("^Kelvadra: "); }));
  }
}

TEST(Program, RunsFromItsInstalledPrefixAndQuitsCleanlyOnASignal) {
  const VirtualDisplay display({1024, 768});
  const TempFolder prefix, home;
  ChildProcess install(
      {KELVADRA_CMAKE, "--install", KELVADRA_ASSETS "/..", "--prefix", prefix.Path()});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();

  for (const int signal : {SIGINT, SIGTERM}) {
    ChildProcess program({"env", "-C", "/", "XDG_DATA_HOME=" + home.Path().string(),
                          prefix.Path() / "bin/kelvadra"});
    EXPECT_THAT(display.Do("getwindowgeometry " + display.FindWindow()), HasSubstr("387x688"));
    program.Signal(signal);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
  }
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "kelvadra/DeviceId"));
}

// The base-directory rules take a relative XDG_DATA_HOME for none.
TEST(Program, KeepsItsDataUnderTheHomeFolderWhenTheDataHomeIsRelative) {
  const VirtualDisplay display({1024, 768});
  const TempFolder start, home;
  ChildProcess program({"env", "-C", start.Path(), "HOME=" + home.Path().string(),
                        "XDG_DATA_HOME=saves", KELVADRA_PROGRAM});
  display.FindWindow();
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  EXPECT_TRUE(std::filesystem::exists(home.Path() / ".local/share/kelvadra/DeviceId"));
  EXPECT_TRUE(std::filesystem::is_empty(start.Path()));
}

TEST(Program, KeepsThePlayersRecordsFromOneLaunchToTheNext) {
  const VirtualDisplay display({1024, 768});
  const TempFolder data;
  const auto record = [&] {
    const auto text = engine::ReadFile(data.Path() / "SaveData");
    return nlohmann::json::parse(text.value_or("null"))["user.data.save.key"];
  };
  const auto playUntil = [&](const auto& isSaved) {
    ChildProcess program({KELVADRA_PROGRAM, "--data-dir", data.Path()});
    EXPECT_TRUE(Eventually(isSaved)) << program.Errors();
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
  };

  // Only the main-scene start clears this flag.
  playUntil([&] { return record()["firstEnterGame"] == false; });

  nlohmann::json edited = record();
  edited.update({{"maxScore", 2480}, {"lastLoginTimeStamp", 1}});
  data.Write("SaveData", nlohmann::json{{"user.data.save.key", edited}}.dump());
  playUntil([&] { return record()["lastLoginTimeStamp"] != 1; });
  EXPECT_EQ(record()["maxScore"], 2480);
}

// Every file under the folder, by its path from there, with its bytes.
std::map<std::filesystem::path, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().lexically_relative(folder)] = engine::ReadFile(entry.path()).value_or("");
  }
  return files;
}

// Once the first launch's records are in.
bool HasStarted(const TempFolder& data) { return KnowsThePlayer(data.Path() / "SaveData"); }

TEST(Program, LeavesTheDataFolderToTheInstanceThatOwnsIt) {
  const VirtualDisplay display({1024, 768});
  const TempFolder data;
  ChildProcess first({KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()});
  // The launch ends with its analytics event, and the saves' thread may still be writing then.
  std::map<std::filesystem::path, std::string> before;
  const auto isSettled = [&] {
    const auto last = FilesIn(data.Path());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    before = FilesIn(data.Path());
    return before == last &&
           before["outbox/analytics.jsonl"].find("GameLaunch") != std::string::npos;
  };
  ASSERT_TRUE(Eventually(isSettled)) << first.Errors();

  ChildProcess second({"env", "LANGUAGE=", "LANG=en_GB.UTF-8", KELVADRA_PROGRAM, "--size=180x320",
                       "--data-dir", data.Path()});
  const auto box = display.FindWindowTitled("^Kelvadra: The game is already open");
  ASSERT_TRUE(box) << second.Errors();
  display.Do({"key", "--window", *box, "Return"});
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), HasSubstr("is in use by another instance of the game"));
  EXPECT_EQ(FilesIn(data.Path()), before);

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
}

// One run as root leaves files that only root may read. The player's next run must not take them
// for damage and start afresh: it says which file, and leaves everything as it was.
TEST(Program, RefusesAFileOfTheDataFolderThatItMayNotReadAndMovesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the data folder to another user";
  const passwd* player = getpwnam("nobody");
  if (!player) GTEST_SKIP() << "there is no user 'nobody' to play as";
  const VirtualDisplay display({1024, 768});
  for (const char* name : {"SaveData", "DeviceId", "InstanceLock"}) {
    SCOPED_TRACE(name);
    const TempFolder data;
    ASSERT_EQ(chown(data.Path().c_str(), player->pw_uid, player->pw_gid), 0);
    const std::filesystem::path rootsFile =
        data.Write(name, R"({"user.data.save.key":{"maxScore":413}})");
    std::filesystem::permissions(
        rootsFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto before = FilesIn(data.Path());

    ChildProcess program({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env",
                          "LANGUAGE=", "LANG=en_GB.UTF-8", "HOME=" + data.Path().string(),
                          KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()});
    const auto box = display.FindWindowTitled("^Kelvadra: A file in the data folder can’t be read");
    ASSERT_TRUE(box) << program.Errors();
    display.Do({"key", "--window", *box, "Return"});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Errors(),
                HasSubstr("cannot read " + rootsFile.string() + ": Permission denied"));
    EXPECT_EQ(FilesIn(data.Path())[name], before.at(name));
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
    }
  }
}

// A closed terminal sends SIGHUP. The quit writes the ad revenue as it writes the board.
TEST(Program, EndsOnEachQuitSignalWithItsDataSaved) {
  const VirtualDisplay display({1024, 768});
  for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const TempFolder data;
    ChildProcess program({KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()});
    ASSERT_TRUE(Eventually([&] { return HasStarted(data); })) << program.Errors();
    program.Signal(signal);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "GoogleAdsTaichiData"));
  }
}

// The engine's notes on the graphics device are part of the log, which only --log asks for.
TEST(Program, WritesItsLogOnlyWhenAskedTo) {
  const VirtualDisplay display({1024, 768});
  for (const bool log : {false, true}) {
    SCOPED_TRACE(log ? "with --log" : "without --log");
    const TempFolder data;
    std::vector<std::string> command{KELVADRA_PROGRAM, "--size=180x320", "--data-dir", data.Path()};
    if (log) command.emplace_back("--log");
    ChildProcess program(command);
    ASSERT_TRUE(Eventually([&] { return HasStarted(data); })) << program.Errors();
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
    EXPECT_EQ(program.Errors().find("[info] graphics: ") != std::string::npos, log)
        << program.Errors();
  }
}

// Nothing that someone else planted at a name may take a write elsewhere or hold the start up. The
// program stops for want of a display only after it has its device id.
TEST(Program, SetsAsideWhatIsNotAFileOfItsOwnInTheDataFolder) {
  namespace fs = std::filesystem;
  const TempFolder data, outside;
  const fs::path target = outside.Write("target", "someone else's");
  const struct {
    const char* what;
    const char* name;
    std::function<void(const fs::path&)> plant;
  } cases[] = {
      {"a link", "DeviceId", [&](const fs::path& at) { fs::create_symlink(target, at); }},
      {"a pipe", "DeviceId", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a folder", "DeviceId", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
      {"a link", "InstanceLock", [&](const fs::path& at) { fs::create_symlink(target, at); }},
  };
  for (const auto& [what, name, plant] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", what, name));
    const fs::path planted = data.Path() / name;
    plant(planted);
    // A reader, so that a write to the pipe would not wait for ever.
    const int reader = open(planted.c_str(), O_RDONLY | O_NONBLOCK);
    ExpectRefusal({KELVADRA_PROGRAM, "--data-dir", data.Path()}, 1, "no display");
    if (reader >= 0) close(reader);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(planted)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(planted.string() + ".damaged-1")));
    EXPECT_THAT(engine::ReadFile(data.Path() / "DeviceId").value_or(""),
                testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(engine::ReadFile(target), "someone else's");
    fs::remove_all(data.Path());
    fs::create_directory(data.Path());
  }
}

}  // namespace
}  // namespace kelvadra
