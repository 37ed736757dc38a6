/*
 * Turns the command line into Options by way of one table, which serves both the parser and the
 * help text. ParseOptions finds the entry for an argument, settles its value and calls the entry's
 * read function, which stores the result or throws OptionError. A new entry in the table is thus
 * parsed and listed without further code.
 */
#include "app/options.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace kelvadra {

namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;

// A part that is no number counts as 0, which is below the smallest side, so the one range check
// refuses it too.
void ReadSize(Options& options, std::string_view text) {
  const std::size_t cross = text.find('x');
  const int width = engine::ParseNumber<int>(text.substr(0, cross)).value_or(0);
  // Without a cross, npos + 1 would wrap to 0 and read the whole text again, so that "540" would
  // pass as 540x540.
  const int height =
      cross == text.npos ? 0 : engine::ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
    throw OptionError(fmt::format("--size needs WxH with sides from {} to {}, not '{}'",
                                  SMALLEST_SIDE, LARGEST_SIDE, text));
  }
  options.device.screenSize = {width, height};
}

void ReadSeed(Options& options, std::string_view text) {
  options.device.seed = engine::ParseNumber<std::uint64_t>(text);
  if (!options.device.seed) {
    throw OptionError(fmt::format("--seed needs a whole number from 0 up, not '{}'", text));
  }
}

void ReadDataFolder(Options& options, std::string_view text) { options.device.dataFolder = text; }
void ReadConfigFile(Options& options, std::string_view text) { options.launch.configFile = text; }

// The flag is a template argument, so that each instance is a plain function that fits
// Option::read.
template <bool LaunchSettings::*flag>
void Raise(Options& options, std::string_view /*text*/) {
  options.launch.*flag = true;
}

template <bool Options::*flag>
void Raise(Options& options, std::string_view /*text*/) {
  options.*flag = true;
}

struct Option {
  std::string_view name;
  std::string_view valueName;  // Empty for an option without a value.
  void (*read)(Options&, std::string_view);
  std::string_view help;
};

constexpr Option OPTIONS[] = {
    {"--data-dir", "DIR", ReadDataFolder, "keep saves in DIR instead of the user's data folder"},
    {"--size", "WxH", ReadSize, "give the screen this size in pixels, such as 540x960"},
    {"--seed", "N", ReadSeed, "start the random numbers from N, to repeat a game"},
    {"--config", "FILE", ReadConfigFile, "read the configuration from FILE"},
    {"--log", "", Raise<&LaunchSettings::log>, "write the game's log to the standard error stream"},
    {"--dev", "", Raise<&LaunchSettings::dev>, "switch the developer console on"},
    {"--from-reminder", "", Raise<&LaunchSettings::fromReminder>,
     "start as if opened from a reminder"},
    {"--help", "", Raise<&Options::help>, "show this text"},
    {"--version", "", Raise<&Options::version>, "show the version"},
};

const Option& FindOption(std::string_view name) {
  const auto* found = std::ranges::find(OPTIONS, name, &Option::name);
  if (found == std::end(OPTIONS)) throw OptionError(fmt::format("unknown option '{}'", name));
  return *found;
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view argument = *next++;
    const std::size_t equals = argument.find('=');
    // Without an equals sign the length is npos, which takes the whole argument as the name.
    const Option& option = FindOption(argument.substr(0, equals));
    const bool takesValue = !option.valueName.empty();
    std::string_view value;
    if (equals != argument.npos) {
      if (!takesValue) throw OptionError(fmt::format("{} takes no value", option.name));
      value = argument.substr(equals + 1);
    } else if (takesValue && next != arguments.end() && !next->starts_with("--")) {
      // An argument that starts with two dashes is left alone, so "--size --log" reports that
      // --size lacks its value. Such a value can still follow an equals sign.
      value = *next++;
    }
    if (takesValue && value.empty()) {
      throw OptionError(fmt::format("{} needs a value, {}", option.name, option.valueName));
    }
    option.read(options, value);
  }
  return options;
}

std::string Usage() {
  std::string text = "Usage: kelvadra [OPTION]...\nA block-placement puzzle on a 9 x 9 board.\n\n";
  for (const Option& option : OPTIONS) {
    const std::string form = fmt::format("{} {}", option.name, option.valueName);
    // "--data-dir DIR" has 14 characters and gets 4 spaces. A form of 18 or more would run
    // straight into its help.
    text += fmt::format("  {:<18}{}\n", form, option.help);
  }
  return text;
}

}  // namespace kelvadra
