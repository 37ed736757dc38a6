/*
 * Splits a typed line into words, looks up the first as a command and converts the rest to the
 * types its function takes. The command runs only after every argument has been converted;
 * otherwise the answer explains the mistake and shows the usage.
 */
#include "engine/console/command_table.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::vector<std::string> Words(std::string_view line) {
  // Reading by words treats a run of whitespace as one gap, so a blank line yields no words.
  std::istringstream stream{std::string(line)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

std::vector<std::string> CommandTable::Run(std::string_view line) const {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return {};

  const auto found = mCommands.find(words[0]);
  if (found == mCommands.end()) {
    std::vector answer{fmt::format("Unknown command \"{}\". The commands are:", words[0])};
    for (const auto& [name, command] : mCommands) answer.push_back("  " + Usage(name, command));
    return answer;
  }

  const auto& [name, command] = *found;
  const std::string usage = "Usage: " + Usage(name, command);
  // A copy of the sample values, whose types say what each word must become. A slot must keep its
  // type, because the stored function reads it with std::get. For a string and an int, "give sword
  // 3" fills in "sword" and 3.
  std::vector<Argument> arguments = command.parameters;
  if (words.size() != arguments.size() + 1) return {"Wrong number of arguments.", usage};
  for (auto word = words.begin(); Argument & argument : arguments) {
    ++word;
    if (int* number = std::get_if<int>(&argument); !number) {
      argument = *word;
    } else if (const auto parsed = ParseNumber<int>(*word)) {
      *number = *parsed;
    } else {
      return {fmt::format("\"{}\" is not a whole number.", *word), usage};
    }
  }
  command.run(arguments);
  return {};
}

std::string CommandTable::Usage(std::string name, const Command& command) {
  for (const Argument& parameter : command.parameters) {
    name += std::holds_alternative<int>(parameter) ? " <number>" : " <word>";
  }
  return name;
}

}  // namespace engine
