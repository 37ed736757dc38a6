/*
 * Parses arbitrary bytes as a level layout and, if they are accepted, writes the grid out as JSON
 * and parses that again, expecting an equal grid. Refused input ends the run quietly.
 */
#include "engine/storage/record_json.h"
#include "fuzzing.h"
#include "puzzle/adventure/level_parser.h"

using Vostrel::Scripts::Game::LevelParser;

// A level's layout, as the level table names it.
KELVADRA_FUZZ_TARGET(bytes) {
  const auto level = LevelParser::ParseLayout(bytes);
  if (!level) return;
  const std::string written = engine::Json{{"LevelGridData", level->LevelGridData}}.dump();
  const auto again = LevelParser::ParseLayout(written);
  fuzzing::Expect(again && again->LevelGridData == level->LevelGridData,
                  "a layout that is read is read the same when written again");
}
