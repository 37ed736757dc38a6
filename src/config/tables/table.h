/*
 * Gathers the seven tables in one value, each as Rows keyed by the record's Id. Deserialize finds
 * the table for a block by walking ForEachTable and comparing names. Readers then either look up
 * one record, as a pointer that may be null, or take a whole table by reference to go through it
 * in stored order.
 */
#pragma once

#include <string_view>

#include "config/tables/records.h"
#include "config/tables/rows.h"

namespace OrvantelTable {

// All the configuration tables. A lookup gives null for an id that its table lacks.
struct Table {
  Rows<Tab_Blockcombination> BlockcombinationById;
  Rows<Tab_Blockgenarrayconfig> BlockgenarrayconfigById;
  Rows<Tab_Blockgenconfig> BlockgenconfigById;
  Rows<Tab_Eventconfig> EventconfigById;
  Rows<Tab_Eventgenconfig> EventgenconfigById;
  Rows<Tab_Eventlevel> EventlevelById;
  // The only table here keyed by text; the other six use an int.
  Rows<Tab_I18n> I18nById;

  // Reads a whole table file. When it throws quilmo::TableError, the earlier tables stay stored.
  void Deserialize(quilmo::TableReader& reader);
  // Leaves every table empty. References to the Rows stay good, but pointers to records do not.
  // Deserialize does not call this: it adds to the rows already stored and replaces those with the
  // same Id.
  void ResetData();

  const Tab_Blockcombination* GetBlockcombinationByID(int id) const {
    return BlockcombinationById.Find(id);
  }
  const Tab_Blockgenarrayconfig* GetBlockgenarrayconfigByID(int id) const {
    return BlockgenarrayconfigById.Find(id);
  }
  const Tab_Blockgenconfig* GetBlockgenconfigByID(int id) const {
    return BlockgenconfigById.Find(id);
  }
  const Tab_Eventconfig* GetEventconfigByID(int id) const { return EventconfigById.Find(id); }
  const Tab_Eventgenconfig* GetEventgenconfigByID(int id) const {
    return EventgenconfigById.Find(id);
  }
  const Tab_Eventlevel* GetEventlevelByID(int id) const { return EventlevelById.Find(id); }
  const Tab_I18n* GetI18nByID(std::string_view id) const { return I18nById.Find(id); }

  const Rows<Tab_Blockcombination>& GetBlockcombination() const { return BlockcombinationById; }
  const Rows<Tab_Blockgenarrayconfig>& GetBlockgenarrayconfig() const {
    return BlockgenarrayconfigById;
  }
  const Rows<Tab_Blockgenconfig>& GetBlockgenconfig() const { return BlockgenconfigById; }
  const Rows<Tab_Eventconfig>& GetEventconfig() const { return EventconfigById; }
  const Rows<Tab_Eventgenconfig>& GetEventgenconfig() const { return EventgenconfigById; }
  const Rows<Tab_Eventlevel>& GetEventlevel() const { return EventlevelById; }
  const Rows<Tab_I18n>& GetI18n() const { return I18nById; }
};

// Calls `visit` with the rows of each of the seven tables.
void ForEachTable(auto& table, auto visit) {
  // A new table needs a line here as well as a member above. Without it, Deserialize takes the
  // table's block for an unknown one and skips it without an error.
  visit(table.BlockcombinationById);
  visit(table.BlockgenarrayconfigById);
  visit(table.BlockgenconfigById);
  visit(table.EventconfigById);
  visit(table.EventgenconfigById);
  visit(table.EventlevelById);
  visit(table.I18nById);
}

}  // namespace OrvantelTable
