/*
 * Runs the level maker and judges what it writes, how well it meets a plan and which motif files
 * it refuses. MakeOneEvent copies the content to a temporary folder, cuts it down to one event,
 * makes the levels and returns the written files as text. Comparing those lists shows whether two
 * runs came out the same.
 */
#include "level_maker/level_maker.h"

#include <set>

#include <gmock/gmock.h>

#include "bot/adventure_game.h"
#include "bot/cooked_table.h"
#include "engine/core/files.h"
#include "level_maker/calibration.h"
#include "support/temp_folder.h"
#include "tables/layout_file.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Makes the first event of the real content alone, and gives its rows and layouts as they are
// written.
std::vector<std::string> MakeOneEvent(const MakerOptions& options) {
  const TempFolder folder;
  const std::filesystem::path real = KELVADRA_ROOT "/content", content = folder.Path();
  std::filesystem::copy(real / "tables", content / "tables");
  folder.Write("levels/motifs.txt", ReadFile(real / "levels/motifs.txt").value());
  // This must come after the copy, which fails on a file that already exists. It replaces the
  // copied events with a single one of 48 levels.
  folder.Write("tables/eventconfig.csv",
               "Id,KeepTime,LevelCounts,EventName,MedalStyle,EventID,ImageId\n"
               "1,600,48,UI_EVENT_NAME1,1 1 1,7,1\n");
  MakeLevels(content, options);

  TableSource source = LoadCheckedTables(content / "tables");
  CheckLayouts(source, content / "levels");
  // A fault in the made content fails the calling test but does not stop it, so all faults are
  // shown.
  for (const Fault& fault : source.Faults()) ADD_FAILURE() << fault.ToString();
  std::vector files{ReadFile(content / "tables/eventlevel.csv").value()};
  for (const Tab_Eventlevel& level : source.Tables().GetEventlevel()) {
    files.push_back(ReadFile(LayoutPath(content / "levels", level.TemplateID)).value());
  }
  return files;
}

TEST(LevelMaker, MakesSoundAndDifferentLevelsThatDependOnTheSeedAlone) {
  const std::vector<std::string> files = MakeOneEvent({.seed = 1, .tries = 1, .threads = 1});
  // One level table and 48 layouts make 49 texts, and a set of that size means that no two are
  // equal.
  EXPECT_EQ(std::set(files.begin(), files.end()).size(), 1u + 48);
  EXPECT_EQ(MakeOneEvent({.seed = 1, .tries = 1, .threads = 3}), files);
  EXPECT_NE(MakeOneEvent({.seed = 2, .tries = 1, .threads = 3}), files);
}

TEST(LevelMaker, CalibratesALevelToItsPlan) {
  const auto winsWhenPlanned = [](double winPercent) {
    Table table = CookedTable();
    const LevelPlan plan{.id = 1, .sets = 18, .winPercent = winPercent};
    const Tab_Eventlevel row = Calibrate(table, plan, {}, 20).row;
    // The calibrated row has to be in the table before the tries, because a game needs its level
    // to be a row of it.
    table.EventlevelById.Set(row);
    return TryLevel(table, row, {}, {}, 40).WinPercent();
  };
  // With 40 tries each win counts 2.5 percent, so this asks for at least 31 wins and the next
  // check allows at most 21.
  EXPECT_GT(winsWhenPlanned(95), 75);
  EXPECT_LT(winsWhenPlanned(30), 55);
}

TEST(LevelMaker, RefusesAMistakeInTheMotifsWithItsLine) {
  const std::pair<std::string_view, std::string_view> mistakes[] = {
      {"# Note\nheart\n", "motifs.txt:2: a heading must come first"},
      {"[pictures]\n", "motifs.txt:1: the heading is unknown"},
      {"[frames]\none two\n.........\n", "motifs.txt:3: 1 drawings under 2 names"},
      {"[frames]\none\n........\n", "motifs.txt:3: one is not nine cells wide"},
      {"[frames]\none\n....r....\n", "motifs.txt:3: one takes the letters abc"},
      {"[pictures 2]\none\n....R....\n", "motifs.txt:4: the last drawings are not finished"},
  };
  const TempFolder folder;
  for (const auto& [text, report] : mistakes) {
    const std::filesystem::path file = folder.Write("motifs.txt", text);
    EXPECT_THAT([&] { ReadMotifs(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(report)));
  }
}

}  // namespace
}  // namespace kelvadra
