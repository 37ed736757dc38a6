#include "config/tables/table.h"

#include "config/tables/table_reader.h"
#include "fuzzing.h"

// The table file. Its reader may refuse it, but only with one of its own messages.
KELVADRA_FUZZ_TARGET(bytes) {
  OrvantelTable::Table table;
  quilmo::TableReader reader(bytes);
  try {
    table.Deserialize(reader);
  } catch (const quilmo::TableError&) {
  }
}
