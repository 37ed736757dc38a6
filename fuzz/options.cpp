#include "app/options.h"

#include <vector>

#include "fuzzing.h"

// The command line, one argument to a line. A wrong one is told, never anything worse.
KELVADRA_FUZZ_TARGET(bytes) {
  std::vector<std::string_view> arguments;
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    arguments.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  try {
    kelvadra::ParseOptions(arguments);
  } catch (const kelvadra::OptionError&) {
  }
}
