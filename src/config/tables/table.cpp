/*
 * Reads a table file as a header and then tagged blocks, giving each block to the rows whose
 * TABLE_NAME it carries and passing over the rest.
 */
#include "config/tables/table.h"

#include "config/tables/table_reader.h"

namespace OrvantelTable {
namespace {

void ReadBlock(Table& table, quilmo::TableReader& reader) {
  std::string name;
  reader.ReadString(name);
  bool isKnown = false;
  ForEachTable(table, [&]<class Record>(Rows<Record>& rows) {
    if (name != Record::TABLE_NAME) return;
    isKnown = true;
    // Rows are stored only once the whole block has been read, so a fault halfway adds none of
    // them.
    std::vector<Record> records;
    reader.ReadStruct(records);
    for (Record& record : records) rows.Set(std::move(record));
  });
  // The name is already consumed, so what remains is a plain list of structs, which TABLE_TAG
  // tells SkipFiled how to pass over.
  if (!isKnown) reader.SkipFiled(quilmo::TABLE_TAG);
}

}  // namespace

void Table::Deserialize(quilmo::TableReader& reader) {
  reader.ReadHeader();
  for (std::uint32_t tag = 0; reader.ReadTag(tag);) {
    if (tag == quilmo::TABLE_TAG) {
      ReadBlock(*this, reader);
    } else {
      reader.SkipFiled(tag);
    }
  }
}

void Table::ResetData() { *this = {}; }

}  // namespace OrvantelTable
