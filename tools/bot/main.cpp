/*
 * Runs the bot from the command line: the first argument picks the mode, the rest are read as
 * option pairs, and the report is played and printed. The exit code is 0 after a report, 2 with
 * the usage text when the arguments make no sense, and 1 for an exception, whose message goes to
 * stderr.
 */
#include <fmt/core.h>

#include "bot/cooked_table.h"
#include "bot/options.h"
#include "bot/reports.h"

namespace kelvadra {
namespace {

constexpr std::string_view USAGE =
    "usage: kelvadra-bot classic [--games N] [--seed N]\n"
    "       kelvadra-bot adventure [--tries N] [--seed N] [--threads N]\n"
    "Plays on the content of this build: N classic games for each kind of casual player and a "
    "tenth\n"
    "as many for each careful one, or N tries at every level for each kind of player.\n";

// False when the arguments make no sense.
bool Report(std::string_view mode, std::span<char*> arguments) {
  ReportOptions options;
  // Each mode knows its own names only, so "classic --tries 5" ends in the usage text.
  if (mode == "classic" &&
      ParseOptions(arguments, {{"--games", &options.games}, {"--seed", &options.seed}})) {
    ReportClassic(CookedTable(), options);
    return true;
  }
  if (mode == "adventure" && ParseOptions(arguments, {{"--tries", &options.tries},
                                                      {"--seed", &options.seed},
                                                      {"--threads", &options.threads}})) {
    ReportAdventure(CookedTable(), options);
    return true;
  }
  return false;
}

}  // namespace
}  // namespace kelvadra

int main(int argc, char** argv) try {
  if (argc >= 2 && kelvadra::Report(argv[1], std::span(argv, argc).subspan(2))) return 0;
  fmt::print(stderr, "{}", kelvadra::USAGE);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
