#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Commands that can be typed, by name.
class CommandTable {
 public:
  // Takes a function or a lambda whose parameters are each an int or a std::string.
  void Register(std::string name, auto command) {
    Add(std::move(name), std::function(std::move(command)));
  }

  // Runs a name followed by its arguments, with spaces between them. Returns what was wrong with
  // the line, which is nothing when the command ran.
  std::vector<std::string> Run(std::string_view line) const;

 private:
  using Argument = std::variant<int, std::string>;

  struct Command {
    std::vector<Argument> parameters;  // One value of each type.
    std::function<void(std::span<const Argument>)> run;
  };

  template <class... Args>
  void Add(std::string name, std::function<void(Args...)> command) {
    const auto run = [command](std::span<const Argument> arguments) {
      [&]<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
        command(std::get<std::decay_t<Args>>(arguments[INDEX])...);
      }
      (std::index_sequence_for<Args...>());
    };
    mCommands[std::move(name)] = {{Argument(std::decay_t<Args>())...}, run};
  }

  static std::string Usage(std::string name, const Command& command);

  std::map<std::string, Command> mCommands;
};

}  // namespace engine
