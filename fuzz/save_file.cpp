#include "save_checks.h"

// A save file as it lies in the data folder: the user's records and the boards.
KELVADRA_FUZZ_TARGET(bytes) { fuzzing::ReadAndWriteBack(bytes, {"SaveData", {}}); }
