/*
 * Checks the way from CSV files to the game's table, and the faults reported on that way.
 * SoundFiles gives a set of files without a fault, Load writes it to a folder and reads it back
 * through the checks, and Report turns the faults into lines. Most tests spoil one spot of the
 * sound files and expect exactly one fault, which proves that a mistake sets off no further
 * reports. The last test runs the exporter itself as a child process.
 */
#include <gmock/gmock.h>

#include "config/tables/table_reader.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "tables/table_checks.h"
#include "tables/table_writer.h"

namespace kelvadra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Files = std::map<std::string, std::string>;

// A small set of tables that passes every check.
Files SoundFiles() {
  // Level 7001 is the one gem level, with 10 of gem 8 and 6 of gem 13 to collect. The loop below
  // adds 47 score levels, which makes the 48 that LevelCounts promises.
  std::string levels =
      "Id,TemplateID,TargetType,Target,TargetCount,DiffParam,TargetPercent,SimpleNum\n"
      "7001,1,2,8 13,10 6,5 5 5,30 60,2 4\n";
  for (int id = 7002; id <= 7048; ++id) levels += fmt::format("{},2,1,,900,5 5,50,\n", id);
  return {
      {"blockcombination",
       "\xEF\xBB\xBF# Comment, \"\r\n\r\nId, Block1, Block2, Block3\r\n3, 102, 102, 102\r\n12, "
       "304, 304, 5\r\n"},
      {"blockgenarrayconfig",
       "Id,BestScoreRange,ControlType,CurScoreRange,CurFillRateRange,CombinArray1,ArrayPower\n"
       "9,0 -1,1,0 500,0 100, \"12,3 3\" ,10 0 0\n"
       "2,0 -1,1,500 -1,0 40,3,1\n"
       "3,0 -1,1,400 -1,40 100,3,1\n"
       "4,0 2000,2,0 -1,0 100,3,1\n"
       "5,2000 -1,2,0 -1,0 100,3,1\n"
       "6,0 -1,3,0 -1,0 100,3,1\n"
       "7,0 -1,4,0 -1,0 100,3,1\n"},
      {"blockgenconfig", "Id\n"},
      {"eventconfig",
       "Id,KeepTime,LevelCounts,EventName,MedalStyle,EventID,ImageId\n1,600,48,NAME,1 2 3,7,4\n"},
      {"eventgenconfig",
       "Id,EventFilling,ControlType,CurFillRateRange,CombinConfig1,ConfigPower\n"
       "1,5,101,0 100,12 3,1\n2,5,102,0 100,3,1\n3,5,103,0 100,3,1\n"},
      {"eventlevel", levels},
      {"i18n",
       "Id,En,De,Fr,Es,Pt,It,Ja,Ko\n"
       "NAME,\"Say \"\"hi\"\",\\nthen\",de,fr,es,pt,it,星,ko\n"
       "LEVEL,%n%,de %n%,%n% 100%,%n%,%n%,%n%,%n%,%n%\n"},
  };
}

TableSource Load(const Files& files) {
  const TempFolder folder;
  for (const auto& [name, text] : files) folder.Write(name + ".csv", text);
  return LoadCheckedTables(folder.Path());
}

std::vector<std::string> Report(const TableSource& source) {
  std::vector<std::string> lines;
  for (const Fault& fault : source.Faults()) lines.push_back(fault.ToString());
  return lines;
}

TEST(TableExporter, GameReadsWhatTheFilesSay) {
  const TableSource source = Load(SoundFiles());
  // Stops here on a fault, as the comparisons below make sense only for tables that passed.
  ASSERT_THAT(Report(source), ElementsAre());
  const std::string bytes = WriteTable(source.Tables());
  quilmo::TableReader reader(bytes);
  Table table;
  table.Deserialize(reader);

  // The row with Id 9 stands first in its file although its Id is the highest, so this also shows
  // that the order of the file is kept.
  const Tab_Blockgenarrayconfig& first = *table.GetBlockgenarrayconfig().begin();
  EXPECT_THAT(first.BestScoreRange, ElementsAre(0, -1));
  EXPECT_THAT(first.CombinArray1, ElementsAre("12,3", "3"));
  // The file has no column CombinArray2, and a column left out is read as an empty list.
  EXPECT_THAT(first.CombinArray2, ElementsAre());
  EXPECT_EQ(table.GetBlockcombinationByID(12)->Block3, 5);
  // The file holds doubled quotes and a backslash followed by n, which must arrive as plain quotes
  // and a real line break.
  EXPECT_EQ(table.GetI18nByID("NAME")->En, "Say \"hi\",\nthen");
  EXPECT_EQ(table.GetI18nByID("NAME")->Ja, "星");
  // Writing the table that was read back must give the same bytes, so a value lost or changed
  // between writer and reader shows up even if no line above looks at it.
  EXPECT_EQ(WriteTable(table), bytes);
}

TEST(TableExporter, RefusesEachMistakeOnceWithItsFileAndLine) {
  // The number 4294967301 is 2^32 + 5, so cutting it to 32 bits would give the sound value 5 and
  // hide the mistake. The coverage rows show how ranges work: the upper end is left out, and -1
  // means no upper end. When "40 100" becomes "41 100", fill 40 at score 500 is lost, because "0
  // 40" stops before 40 and "0 500" before 500. A "#" at the start of a row makes it a comment,
  // which is how a row goes missing.
  const struct {
    std::string file, sound, broken, report;
  } mistakes[] = {
      {"blockcombination", "Block3", "Block2", "blockcombination.csv:3: the column 'Block2'"},
      {"blockcombination", "304, 5", "304", "blockcombination.csv:5: 3 cells"},
      {"blockcombination", "304, 5", "304, 5x",
       "blockcombination.csv:5: Block3 takes whole numbers"},
      {"blockcombination", "304, 5", "304, 4294967301",
       "blockcombination.csv:5: Block3 takes whole"},
      {"blockcombination", "12,", "3,", "blockcombination.csv:5: the Id 3 is taken by line 4"},
      {"blockcombination", "304, 5", "304, 204", "blockcombination.csv:5: 304/304/204"},
      {"blockgenarrayconfig", "3 3\"", "3 3", "blockgenarrayconfig.csv:2: a quote"},
      {"blockgenarrayconfig", "12,3 3", "12,8 3",
       "blockgenarrayconfig.csv:2: there is no combination 8"},
      {"blockgenarrayconfig", "12,3 3", "12, 3", "blockgenarrayconfig.csv:2: '12,' is not"},
      {"blockgenarrayconfig", "10 0 0", "10 0 5", "blockgenarrayconfig.csv:2: list 3 has a weight"},
      {"blockgenarrayconfig", "10 0 0", "0 0 0",
       "blockgenarrayconfig.csv:2: needs up to 3 weights"},
      {"blockgenarrayconfig", "0 500", "500", "blockgenarrayconfig.csv:2: a range of scores"},
      {"blockgenarrayconfig", "40 100", "40 -1", "blockgenarrayconfig.csv:4: CurFillRateRange"},
      {"blockgenarrayconfig", "40 100", "41 100",
       "config.csv:1: no row covers type 1, best score 0, score 500, fill 40"},
      {"blockgenarrayconfig", "500 -1", "501 -1", "type 1, best score 0, score 500, fill 0"},
      {"blockgenarrayconfig", "2000 -1", "2000 9000", "type 2, best score 9000, score 0, fill 0"},
      {"blockgenarrayconfig", "-1,4,", "-1,3,", "type 4, best score 0, score 0, fill 0"},
      {"eventgenconfig", "12 3", "13 3", "eventgenconfig.csv:2: there is no combination 13"},
      {"eventgenconfig", "103", "3", "eventgenconfig.csv:4: ControlType"},
      {"eventgenconfig", "102,0 100", "102,0 90",
       "eventlevel.csv:2: no row of eventgenconfig covers filling 5, type 102, fill 90"},
      {"eventconfig", "1,600", "2,600", "eventconfig.csv:2: the Ids must run from 1 to 1"},
      {"eventconfig", "1,600", "#", "eventconfig.csv:1: there is no event"},
      {"eventconfig", ",48,", ",40,", "eventconfig.csv:2: LevelCounts"},
      {"eventconfig", "NAME", "NAMES", "eventconfig.csv:2: there is no text 'NAMES'"},
      {"eventconfig", "1 2 3", "1 2", "eventconfig.csv:2: MedalStyle"},
      {"eventlevel", "7048", "#", "eventconfig.csv:2: there is no level 7048"},
      {"eventlevel", "7002", "7049,1,1,,9,5 5,50,\n7002",
       "eventlevel.csv:3: no event has this level"},
      {"eventlevel", "7001,1,2", "7001,1,3", "eventlevel.csv:2: TargetType"},
      {"eventlevel", "8 13", "7 13", "eventlevel.csv:2: Target must"},
      {"eventlevel", "8 13", "8 8", "eventlevel.csv:2: Target must"},
      {"eventlevel", "8 13,10 6", "8 9 10 11 12 13,1 1 1 1 1 1", "eventlevel.csv:2: Target must"},
      {"eventlevel", "10 6", "10", "eventlevel.csv:2: TargetCount must"},
      {"eventlevel", "10 6", "10 0", "eventlevel.csv:2: every TargetCount"},
      {"eventlevel", "900", "", "eventlevel.csv:3: TargetCount must"},
      {"eventlevel", "5 5 5", "5 5", "eventlevel.csv:2: DiffParam"},
      {"eventlevel", "30 60", "60 30", "eventlevel.csv:2: TargetPercent"},
      {"eventlevel", "2 4", "4 2", "eventlevel.csv:2: SimpleNum"},
      {"i18n", ",ko", ",", "i18n.csv:2: NAME has no text in Ko"},
      {"i18n", ",ko", ",\\n", "i18n.csv:2: NAME has no text in Ko"},
      {"i18n", "%n% 100%", "100%", "i18n.csv:3: LEVEL has [%n%] in En but [] in Fr"},
      {"i18n", "de %n%", "de %n", "i18n.csv:3: LEVEL has [%n%] in En but [] in De"},
  };
  for (const auto& [file, sound, broken, report] : mistakes) {
    Files files = SoundFiles();
    // Only the first match is replaced, so each text must be long enough to hit the intended spot.
    // A text that is not in the file makes replace throw.
    files[file].replace(files[file].find(sound), sound.size(), broken);
    EXPECT_THAT(Report(Load(files)), ElementsAre(HasSubstr(report)));
  }
}

// Level 7001 collects the gems 8 and 13 on layout 1, and the score levels share layout 2.
TEST(TableExporter, RefusesEachMistakeInALayoutOnceWithItsFileAndLine) {
  // Row n of the board is on line n + 1. Row 1, column 9 and box 1 each lack one filled cell, so a
  // single change below can fill any of them. The two cells of -1 lie so that every other cell
  // still has a row, column or box without one.
  const std::string sound = R"({"LevelGridData": [
      1, 1, 1, 1, 0, 1, 1, 1, 1,
      2, 2, 2, 0, 0, 0, 0, 0, 3,
      2, 2, 0, 0, 0, 0, 0, 0, 3,
      0, 0, 0, 0, 0, 0, 0, 0, 3,
      0, 0, 0, 0,-1, 0, 0, 0, 3,
      0, 0, 0, 0, 0, 0, 0, 0, 3,
      0, 0, 0, 7, 0, 0, 0, 0, 3,
      0,-1, 0, 0, 0, 0, 0, 0, 3,
      4, 0, 0, 0, 0, 0, 0, 5, 0
  ]})";
  const auto check = [&](std::string_view file, std::string_view from, std::string_view to) {
    const TempFolder folder;
    for (const char* name : {"1.json", "2.json"}) folder.Write(name, sound);
    folder.Write(file, std::string(sound).replace(sound.find(from), from.size(), to));
    TableSource source = Load(SoundFiles());
    CheckLayouts(source, folder.Path());
    return Report(source);
  };
  // Gem 13 is a target of level 7001, so it may lie on that level's layout, while gem 9 is refused
  // below.
  EXPECT_THAT(check("1.json", "7", "13"), ElementsAre());

  // The number 4294967297 would become a valid 1 if it were cut to 32 bits. Putting -1 in place of
  // the 7 shuts in the cell at row 5, column 4: its row and box hold the -1 in the middle, and its
  // column holds the new one. Rows 7 and 8 then have such cells too, yet one fault is expected for
  // the layout.
  const struct {
    std::string file, sound, broken, report;
  } mistakes[] = {
      {"2.json", "7,", "7", "2.json:8: this is not JSON"},
      {"2.json", "Grid", "", "2.json:1: must hold the list LevelGridData"},
      {"2.json", "7,", "", "2.json:1: 80 cells, not 81"},
      {"2.json", "4", "14", "2.json:10: a cell is from -1 to 13, not 14"},
      {"2.json", "-1", "-2", "2.json:6: a cell is from -1 to 13, not -2"},
      {"2.json", "7", "4294967297", "2.json:8: a cell is from"},
      {"2.json", "7", "7.5", "2.json:8: a cell is from"},
      {"2.json", "1, 0, 1", "1, 1, 1", "2.json:2: row 1 is full"},
      {"2.json", "5, 0", "5, 3", "2.json:2: column 9 is full"},
      {"2.json", "2, 2, 0, 0, 0, 0, 0, 0", "2, 2, 2, 0, 0, 0, 0, 0", "2.json:2: box 1 is full"},
      {"2.json", "7", "-1", "2.json:6: the cell in column 4 can never be cleared"},
      {"1.json", "7", "9", "1.json:8: the gem 9 is no target of level 7001"},
  };
  for (const auto& [file, from, to, report] : mistakes) {
    EXPECT_THAT(check(file, from, to), ElementsAre(HasSubstr(report)));
  }
  // Layout 2 serves all the score levels, so this asks only that the fault for level 7002 is among
  // those reported.
  EXPECT_THAT(check("2.json", "7", "8"), Contains(HasSubstr("gem 8 is no target of level 7002")));
}

TEST(TableExporter, RefusesALevelWithoutItsLayout) {
  TableSource source = Load(SoundFiles());
  // The temporary folder lasts until the end of this statement, so the check sees a folder that
  // exists but is empty.
  CheckLayouts(source, TempFolder().Path());
  EXPECT_THAT(Report(source), Contains(HasSubstr("eventlevel.csv:2: there is no layout 1.json")));
}

TEST(TableExporter, RefusesAMissingFile) {
  Files files = SoundFiles();
  files.erase("i18n");
  // The event's name can't be found without the texts, but the missing file must remain the only
  // fault.
  EXPECT_THAT(Report(Load(files)), ElementsAre(HasSubstr("i18n.csv:1: cannot be read")));
}

// The build runs the exporter, and a fault must stop it before the game gets a table.
TEST(TableExporter, FailsTheBuildAndWritesNoTable) {
  Files files = SoundFiles();
  files["i18n"] += "EMPTY,,,,,,,,\n";
  const TempFolder content, out;
  for (const auto& [name, text] : files) content.Write("tables/" + name + ".csv", text);
  ChildProcess exporter({KELVADRA_TABLES, content.Path(), out.Path() / "Table.bytes"});
  // Waiting comes first, so that the checks below see what the finished exporter has left.
  EXPECT_EQ(exporter.Wait(), 1);
  EXPECT_THAT(exporter.Errors(), HasSubstr("i18n.csv:4: EMPTY has no text in En"));
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "Table.bytes"));
}

}  // namespace
}  // namespace kelvadra
