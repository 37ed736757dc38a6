/*
 * Packs all tables into one string of bytes: the magic, the version, then for each table a tag,
 * its name, the number of rows and the rows themselves. Fields carry tags, so a reader can tell
 * them apart without a fixed order.
 */
#include "tables/table_writer.h"

#include "config/tables/table_reader.h"

namespace kelvadra {
namespace {

void Put(std::string& bytes, std::uint32_t number) {
  // Writes four bytes, the lowest first, on any machine: 258 becomes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

// A text and a record are both written as their size and then their bytes.
void Put(std::string& bytes, std::string_view data) {
  Put(bytes, data.size());
  bytes += data;
}

template <class T>
void PutField(std::string& bytes, std::uint32_t tag, const T& value) {
  Put(bytes, tag);
  Put(bytes, value);
}

template <class T>
void PutField(std::string& bytes, std::uint32_t tag, const std::vector<T>& list) {
  // Repeats the tag before each element, so three elements make three fields and an empty list
  // leaves no bytes.
  for (const T& element : list) PutField(bytes, tag, element);
}

std::string FieldsOf(const auto& record) {
  // Gathered apart from the output, as the size of a record has to be written before its bytes.
  std::string bytes;
  quilmo::ForEachColumn(record, [&](std::string_view, std::uint32_t tag, const auto& value) {
    PutField(bytes, tag, value);
  });
  return bytes;
}

}  // namespace

std::string WriteTable(const Table& table) {
  std::string bytes;
  Put(bytes, quilmo::MAGIC);
  Put(bytes, quilmo::TableReader::FileVersion);
  ForEachTable(table, [&]<class Record>(const Rows<Record>& rows) {
    PutField(bytes, quilmo::TABLE_TAG, Record::TABLE_NAME);
    Put(bytes, rows.size());
    for (const Record& record : rows) Put(bytes, FieldsOf(record));
  });
  return bytes;
}

}  // namespace kelvadra
