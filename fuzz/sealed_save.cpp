#include "engine/storage/save_cipher.h"
#include "save_checks.h"

// An encrypted save file after its cipher, which no changed byte passes: the bytes are the text
// that the cipher gives.
KELVADRA_FUZZ_TARGET(bytes) {
  constexpr std::string_view PASSWORD = "a-sixteen-letter";
  const std::optional<std::string> sealed = engine::Seal(bytes, PASSWORD);
  fuzzing::Expect(sealed && engine::Unseal(*sealed, PASSWORD) == bytes,
                  "the cipher gives back its text");
  fuzzing::ReadAndWriteBack(*sealed, {"SenstiveData", std::string(PASSWORD)});
}
