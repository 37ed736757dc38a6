/*
 * Plans the levels of each event, gives them boards and calibrated rows, and saves both. A Level
 * is filled in that order, since the composition follows from the plan and the calibration from
 * the two together. Saving starts only when every level is finished, so an exception before then
 * leaves the old files as they were.
 */
#include "level_maker/level_maker.h"

#include <sstream>

#include "bot/parallel.h"
#include "engine/core/files.h"
#include "level_maker/calibration.h"
#include "tables/layout_file.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

constexpr std::string_view LINE_FORMAT = "{:6}{:12}{:12}{:16}{:16}{:11}{:15}{}\n";

// A pattern that is won this many points less often than planned is drawn again, a few times at
// most.
constexpr double TOLERANCE = 6;
// Not counting the first drawing, so a level is composed at most five times.
constexpr int MOST_REDRAWS = 4;

struct Level {
  LevelPlan plan;
  Composition composition;
  Calibration calibration;
};

// Only a shortfall counts: with 50 planned, 43 asks for a new pattern, while 44 or 70 stands. A
// picture from the motifs is kept whatever its result.
bool NeedsAnotherPattern(const Level& level) {
  return level.composition.isPattern &&
         level.calibration.winPercent < level.plan.winPercent - TOLERANCE;
}

void ComposeAndCalibrate(std::span<Level> levels, Composer composer, const Table& table,
                         const MakerOptions& options) {
  // These point into `levels`, which therefore must not grow or move meanwhile.
  std::vector<Level*> open;
  for (Level& level : levels) open.push_back(&level);
  for (int round = 0; round <= MOST_REDRAWS; ++round) {
    // Composing stays on one thread, because each call draws on the composer's random numbers and
    // on the patterns made before. The order of calls thus decides the boards, and the number of
    // threads does not.
    for (Level* level : open) level->composition = composer.Compose(level->plan);
    ForEachInParallel(open, options.threads, [&](Level* level) {
      level->calibration = Calibrate(table, level->plan, level->composition, options.tries);
    });
    // A level still short after the last round keeps its latest pattern and calibration.
    std::erase_if(open, [](const Level* level) { return !NeedsAnotherPattern(*level); });
  }
}

// The levels' rows may be missing or out of date, so only the deals have to be sound.
Table ReadTables(const std::filesystem::path& folder) {
  TableSource source(folder);
  // The deals are checked only once the tables themselves have no faults.
  if (source.Faults().empty()) CheckGeneration(source);
  if (!source.Faults().empty()) throw std::runtime_error(source.Faults().front().ToString());
  return source.Tables();
}

// The comment with which a table's file explains its columns.
std::string HeadOf(const std::filesystem::path& file) {
  std::istringstream lines(ReadFile(file).value_or(""));
  std::string head;
  // Stops at the first line without a #, which in a file made here is the line of column names.
  // The event comments further down are thus not taken into the head.
  for (std::string line; std::getline(lines, line) && line.starts_with('#');) head += line + '\n';
  return head;
}

std::string LineOf(const Tab_Eventlevel& row) {
  const auto cell = [](const std::vector<int>& list) {
    // Spaces part the values in a cell and a comma ends it, so 25 and 80 become "25 80,".
    return fmt::format("{},", fmt::join(list, " "));
  };
  return fmt::format(LINE_FORMAT, cell({row.Id}), cell({row.TemplateID}), cell({row.TargetType}),
                     cell(row.Target), cell(row.TargetCount), cell(row.DiffParam),
                     cell(row.TargetPercent), fmt::join(row.SimpleNum, " "));
}

std::string RowsOf(std::span<const Level> levels) {
  std::string text = fmt::format(LINE_FORMAT, "Id,", "TemplateID,", "TargetType,", "Target,",
                                 "TargetCount,", "DiffParam,", "TargetPercent,", "SimpleNum");
  for (const Level& level : levels) {
    if (level.plan.number == 1) text += fmt::format("\n# Event {}\n", level.plan.eventId);
    text += LineOf(level.calibration.row);
  }
  return text;
}

void Save(const std::filesystem::path& file, std::string_view text) {
  if (!WriteFile(file, text)) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace

void MakeLevels(const std::filesystem::path& content, const MakerOptions& options) {
  const Table table = ReadTables(content / "tables");
  std::vector<Level> levels;
  for (const Tab_Eventconfig& event : table.GetEventconfig()) {
    for (int number = 1; number <= event.LevelCounts; ++number) {
      levels.push_back({PlanLevel(event, number)});
    }
  }
  ComposeAndCalibrate(levels, Composer(ReadMotifs(content / "levels/motifs.txt"), options.seed),
                      table, options);

  for (const Level& level : levels) {
    Save(LayoutPath(content / "levels", level.calibration.row.TemplateID),
         WriteLayout(level.composition.board));
  }
  const std::filesystem::path rows = content / "tables/eventlevel.csv";
  // The old head is read while the arguments are built, before Save overwrites the same file.
  Save(rows, HeadOf(rows) + RowsOf(levels));
}

}  // namespace kelvadra
