/*
 * Fills each record type through TableReader::ReadColumns, which matches the tags of a row against
 * the record's Columns(). The bodies stand here because that template needs the whole reader,
 * while records.h has only its forward declaration.
 */
#include "config/tables/records.h"

#include "config/tables/table_reader.h"

namespace OrvantelTable {

void Tab_Blockcombination::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }
void Tab_Blockgenarrayconfig::Deserialize(quilmo::TableReader& reader) {
  reader.ReadColumns(*this);
}
void Tab_Blockgenconfig::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }
void Tab_Eventconfig::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }
void Tab_Eventgenconfig::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }
void Tab_Eventlevel::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }
void Tab_I18n::Deserialize(quilmo::TableReader& reader) { reader.ReadColumns(*this); }

}  // namespace OrvantelTable
