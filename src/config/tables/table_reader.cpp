/*
 * Walks the bytes of a table file with one cursor that nested readers share, each within its own
 * bound. All reads end in ConsumeData, which checks the bound before it moves the cursor, so a
 * false length throws a TableError instead of reading outside the data.
 */
#include "config/tables/table_reader.h"

#include <algorithm>
#include <iterator>

#include "engine/core/strings.h"

namespace quilmo {
namespace {

// The bytes that one value takes, or 0 when that is not fixed by its type.
std::uint32_t FixedSize(FieldType type) {
  using enum FieldType;
  switch (type) {
    case Bool: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Float:
    case Enum: return 4;
    case Int64:
    case UInt64:
    case Double: return 8;
    default: return 0;
  }
}

// A list of plain values is written as one field for each of them. There is no list of doubles.
FieldType ValueType(FieldType type) {
  // A list of Int32 has the number 102 and becomes 2, which is Int32. Lists of structs (111) and
  // of doubles (112) lie above the range and come back unchanged.
  if (type < ListOf(FieldType::Int16) || type > ListOf(FieldType::Enum)) return type;
  return static_cast<FieldType>(static_cast<int>(type) - static_cast<int>(ListOf(FieldType::None)));
}

}  // namespace

TableReader::TableReader(std::string_view bytes) : TableReader(bytes, std::ssize(bytes)) {}

// The bound is cut to the length of the bytes, so passing the bound check also means that the data
// exists.
TableReader::TableReader(std::string_view bytes, std::int64_t bound)
    : _binaryReader(std::make_shared<Cursor>(Cursor{bytes})),
      _boundPos(std::min<std::int64_t>(bound, std::ssize(bytes))) {}

TableReader::TableReader(TableReader& parent, std::int64_t bound)
    : ConvertNewLine(parent.ConvertNewLine),
      _binaryReader(parent._binaryReader),
      _boundPos(std::min(bound, parent._boundPos)) {}

void TableReader::ReadHeader() {
  // The magic word is stored like any other text, as a four-byte length and then its letters.
  if (ConsumeData(ReadSize()) != MAGIC) throw TableError("Invalid quilmo file");
  std::uint32_t version = 0;
  ReadUInt32(version);
  if (version != FileVersion) throw TableError("Invalid quilmo version");
}

bool TableReader::ReadTag(std::uint32_t& tag) {
  if (!IsDataEnough(sizeof tag)) return false;
  ReadUInt32(tag);
  return true;
}

void TableReader::SkipFiled(std::uint32_t tag) {
  // The upper 16 bits hold the type and the lower 16 the column. For the tag 102 << 16 | 3 the
  // type becomes Int32, and four bytes are skipped.
  const FieldType type = ValueType(static_cast<FieldType>(tag >> 16));
  if (type == ListOf(FieldType::Struct)) {
    // Each struct has its size in front, so it can be passed over without knowing its fields.
    for (std::uint32_t count = ReadSize(); count > 0; --count) ConsumeData(ReadSize());
  } else if (type == FieldType::String) {
    ConsumeData(ReadSize());
  } else if (const std::uint32_t size = FixedSize(type)) {
    ConsumeData(size);
  } else {
    // With no known length the next tag cannot be found, so the read has to stop.
    throw TableError("Invalid tag type");
  }
}

// Compared instead of copied, because a bool must not be given a byte other than 0 or 1.
void TableReader::Read(bool& v) { v = ConsumeData(1).front() != 0; }

void TableReader::Read(std::string& v) {
  v = ConsumeData(ReadSize());
  if (ConvertNewLine) v = engine::Replaced(v, "\\n", "\n");
}

std::uint32_t TableReader::ReadSize() {
  std::uint32_t size = 0;
  ReadUInt32(size);
  return size;
}

bool TableReader::IsDataEnough(std::uint32_t size) const {
  // The sum is made in 64 bits, so even a size of 4294967295 cannot wrap round and seem to fit.
  return _binaryReader->position + size <= _boundPos;
}

void TableReader::ValidateDataBound(std::uint32_t size) const {
  if (!IsDataEnough(size)) throw TableError("Out of struct bound");
}

std::string_view TableReader::ConsumeData(std::uint32_t size) {
  ValidateDataBound(size);
  const std::string_view data = _binaryReader->bytes.substr(_binaryReader->position, size);
  _binaryReader->position += size;
  return data;
}

}  // namespace quilmo
