#include "config/configuration.h"

#include "fuzzing.h"
#include "support/temp_folder.h"

// The file of --config: whatever it holds, the game takes it or says in one line what is wrong.
KELVADRA_FUZZ_TARGET(bytes) {
  static const TempFolder folder;
  const std::filesystem::path file = folder.Write("config.json", bytes);
  const std::optional<std::string> fault = kelvadra::LoadConfiguration(file);
  fuzzing::Expect(!fault || fault->find('\n') == std::string::npos, "a fault is told in one line");
}
