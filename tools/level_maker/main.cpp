/*
 * Reads the command line and hands it to MakeLevels, ending with 2 on wrong usage and 1 on a
 * failure.
 */
#include <fmt/core.h>

#include "bot/options.h"
#include "level_maker/level_maker.h"

namespace {

constexpr std::string_view USAGE =
    "usage: kelvadra-levels CONTENT_FOLDER [--seed N] [--tries N] [--threads N]\n"
    "Replaces every layout and every row of eventlevel.csv, changes made by hand included.\n";

}  // namespace

int main(int argc, char** argv) try {
  kelvadra::MakerOptions options;
  // The count is tested first, as argv[1] and subspan(2) need two arguments. A leading dash means
  // that the folder was left out.
  if (argc < 2 || argv[1][0] == '-' ||
      !kelvadra::ParseOptions(std::span(argv, argc).subspan(2),
                              {{"--seed", &options.seed},
                               {"--tries", &options.tries},
                               {"--threads", &options.threads}})) {
    fmt::print(stderr, "{}", USAGE);
    return 2;
  }
  kelvadra::MakeLevels(argv[1], options);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
