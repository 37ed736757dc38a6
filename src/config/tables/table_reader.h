#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/tables/columns.h"

namespace quilmo {

// Every failure of a read, with one of four fixed messages.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A record that can fill itself from a reader.
template <class T>
concept ITableSerializable = requires(T record, TableReader& reader) {
  record.Deserialize(reader);
};

// What a read can fill: one value, or a list to which it appends one.
template <class Target, class T>
concept ValueOrList = std::is_same_v<Target, T> || std::is_same_v<Target, std::vector<T>>;

// Reads the table file, never past its bound. The bytes must outlive the reader.
class TableReader {
 public:
  static constexpr std::uint32_t FileVersion = 4;

  explicit TableReader(std::string_view bytes);
  TableReader(std::string_view bytes, std::int64_t bound);

  // Shares the parent's position. It never reaches further than the parent does.
  TableReader(TableReader& parent, std::int64_t bound);

  void ReadHeader();

  // False when no tag fits before the bound, which is how every field loop ends.
  bool ReadTag(std::uint32_t& tag);

  void ReadInt16(ValueOrList<std::int16_t> auto& v) { Read(v); }
  void ReadInt32(ValueOrList<std::int32_t> auto& v) { Read(v); }
  void ReadInt64(ValueOrList<std::int64_t> auto& v) { Read(v); }
  void ReadUInt16(ValueOrList<std::uint16_t> auto& v) { Read(v); }
  void ReadUInt32(ValueOrList<std::uint32_t> auto& v) { Read(v); }
  void ReadUInt64(ValueOrList<std::uint64_t> auto& v) { Read(v); }
  void ReadFloat(ValueOrList<float> auto& v) { Read(v); }
  void ReadDouble(double& v) { Read(v); }
  void ReadBool(ValueOrList<bool> auto& v) { Read(v); }
  void ReadString(ValueOrList<std::string> auto& v) { Read(v); }
  void ReadEnum(auto& v) { Read(v); }

  template <ITableSerializable T>
  void ReadStruct(T& v) {
    const std::uint32_t size = ReadSize();
    ValidateDataBound(size);
    const std::int64_t end = _binaryReader->position + size;
    TableReader fields(*this, end);
    v = T{};
    v.Deserialize(fields);
    _binaryReader->position = end;
  }

  // Nothing is reserved: a false count must run into the bound, not into the allocator.
  template <ITableSerializable T>
  void ReadStruct(std::vector<T>& v) {
    for (std::uint32_t count = ReadSize(); count > 0; --count) ReadStruct(v.emplace_back());
  }

  // The field loop of a record that describes its columns. Unknown fields are passed over.
  void ReadColumns(auto& record) {
    for (std::uint32_t tag = 0; ReadTag(tag);) {
      bool isKnown = false;
      ForEachColumn(record, [&](std::string_view, std::uint32_t columnTag, auto& value) {
        if (columnTag != tag) return;
        isKnown = true;
        Read(value);
      });
      if (!isKnown) SkipFiled(tag);
    }
  }

  void SkipFiled(std::uint32_t tag);

  // Turns each backslash followed by n in a text into a line break.
  bool ConvertNewLine = false;

 private:
  struct Cursor {
    std::string_view bytes;
    std::int64_t position = 0;
  };

  template <class T>
  void Read(T& v) {
    static_assert(std::endian::native == std::endian::little);
    if constexpr (std::is_enum_v<T>) {
      std::int32_t number = 0;
      Read(number);
      v = static_cast<T>(number);
    } else {
      std::memcpy(&v, ConsumeData(sizeof v).data(), sizeof v);
    }
  }

  template <class T>
  void Read(std::vector<T>& v) {
    T element{};
    Read(element);
    v.push_back(std::move(element));
  }

  void Read(bool& v);
  void Read(std::string& v);
  std::uint32_t ReadSize();

  bool IsDataEnough(std::uint32_t size) const;
  void ValidateDataBound(std::uint32_t size) const;
  std::string_view ConsumeData(std::uint32_t size);

  std::shared_ptr<Cursor> _binaryReader;
  std::int64_t _boundPos;
};

}  // namespace quilmo
