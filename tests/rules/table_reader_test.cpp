/*
 * Spells out table files byte by byte, loads them through TableReader into a Table and checks the
 * rows or the error text that come out. Small helpers write numbers, sized strings, records and
 * blocks, and HEADER and SAMPLE are put together from them. Load and FailureOf turn a load into a
 * text, empty for success, so one comparison covers good and damaged files alike. Later tests cut
 * files short or overwrite random bytes, from fixed seeds.
 */
#include "config/tables/table_reader.h"

#include <set>

#include <gmock/gmock.h>

#include "config/res.h"
#include "config/tables/table.h"
#include "engine/core/files.h"
#include "engine/core/random.h"

namespace kelvadra {
namespace {

using quilmo::TableReader;
using testing::ElementsAre;
using testing::Field;

// The files here are spelt out by hand, so that the exporter cannot share a mistake with the
// reader.
std::string U32(std::uint32_t n) {
  // Lowest byte first: 0x00020000 becomes 00 00 02 00. The braces make a string of exactly four
  // characters, zeros included.
  return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
          static_cast<char>(n >> 24)};
}
std::string Sized(const std::string& bytes) { return U32(bytes.size()) + bytes; }
// A field is a tag, with the type in the upper 16 bits and the column in the lower, and then its
// value. Here that is type 2, a four-byte number, in column 0.
std::string Id(int id) { return U32(0x00020000) + U32(id); }

std::string Block(const std::string& name, const std::vector<std::string>& records) {
  // Tag type 111, then the name, the number of records and the records, each behind its own
  // length. An empty record is thus four zero bytes.
  std::string bytes = U32(0x006F0000) + Sized(name) + U32(records.size());
  for (const std::string& record : records) bytes += Sized(record);
  return bytes;
}

const std::string HEADER = Sized("QUILMO") + U32(4);

// HEADER has to stand above this, since both strings are built at start-up in the order of the
// file. 0x00660003 is type 102 in column 3 and adds one element to a list; it appears twice in the
// first record, with another column between.
const std::string SAMPLE =
    HEADER +
    Block("eventlevel", {Id(2005) + U32(0x00660003) + U32(12) + U32(0x00020001) + U32(17) +
                             U32(0x00660003) + U32(-1),
                         ""}) +
    Block("weather", {Id(1), Id(2)}) +
    Block("blockgenarrayconfig",
          {Id(9), Id(4), Id(9) + U32(0x006C0005) + Sized("12,7") + U32(0x006C0005) + Sized("3")}) +
    Block("i18n", {U32(0x00080000) + Sized("KEY") + U32(0x00080006) + Sized("星\\n")});

// The message of the failure, or an empty text. The bytes are copied into a block of exactly their
// size, so that the sanitizer sees a read past the end.
std::string Load(std::string_view bytes, Table& table) {
  const std::vector<char> exact(bytes.begin(), bytes.end());
  TableReader reader(std::string_view(exact.data(), exact.size()));
  try {
    // Rows that were read before an error stay in `table`, which the test of a damaged block
    // relies on.
    table.Deserialize(reader);
    return "";
  } catch (const quilmo::TableError& error) {
    return error.what();
  }
}

std::string FailureOf(std::string_view bytes) {
  Table table;
  return Load(bytes, table);
}

TEST(TableReader, FillsTheRecordsByColumn) {
  Table table;
  // Three bytes after the last block are too few for a tag, and the load still counts as a
  // success.
  ASSERT_EQ(Load(SAMPLE + "end", table), "");
  ASSERT_THAT(table.GetEventlevel(),
              ElementsAre(Field(&Tab_Eventlevel::Id, 2005), Field(&Tab_Eventlevel::Id, 0)));
  EXPECT_EQ(table.GetEventlevelByID(2005)->TemplateID, 17);
  EXPECT_THAT(table.GetEventlevelByID(2005)->Target, ElementsAre(12, -1));
  EXPECT_EQ(table.GetEventlevelByID(2006), nullptr);
  EXPECT_EQ(table.GetI18nByID("KEY")->Ja, "星\\n");
}

TEST(TableReader, RepeatedIdKeepsItsPlaceAndTakesTheLaterRecord) {
  using Row = Tab_Blockgenarrayconfig;
  Table table;
  Load(SAMPLE, table);
  // The ids come in as 9, 4, 9. The second 9 replaces the content of the first row, so two rows
  // remain, with 9 still ahead of 4.
  EXPECT_THAT(table.GetBlockgenarrayconfig(),
              ElementsAre(Field(&Row::CombinArray1, ElementsAre("12,7", "3")), Field(&Row::Id, 4)));
}

TEST(TableReader, PassesOverUnknownFieldsOfEveryType) {
  const auto bytes = [](int count) { return std::string(count, '\x7F'); };
  const std::map<std::uint32_t, std::string> values{
      {1, bytes(2)},        {2, bytes(4)},      {3, bytes(8)},
      {4, bytes(2)},        {5, bytes(4)},      {6, bytes(8)},
      {7, bytes(4)},        {8, Sized("text")}, {9, bytes(1)},
      {10, bytes(4)},       {12, bytes(8)},     {101, bytes(2)},
      {108, Sized("text")}, {110, bytes(4)},    {111, U32(2) + Sized(Id(5)) + Sized("")}};
  for (const auto& [type, value] : values) {
    // The same field goes ahead of the first block and also ahead of the id inside a record. A
    // reader that skipped the wrong number of bytes would lose its place and not find id 7.
    const std::string field = U32(type << 16 | 40) + value;
    Table table;
    EXPECT_EQ(Load(HEADER + field + Block("eventconfig", {field + Id(7)}), table), "") << type;
    EXPECT_NE(table.GetEventconfigByID(7), nullptr) << type;
  }
}

TEST(TableReader, ResumesAtTheEndOfARecordWithSpareBytes) {
  Table table;
  // The first record is 11 bytes long, of which the id takes 8. The next one is found from that
  // length, not from where reading stopped.
  EXPECT_EQ(Load(HEADER + Block("eventconfig", {Id(1) + "xyz", Id(2)}), table), "");
  EXPECT_NE(table.GetEventconfigByID(2), nullptr);
}

TEST(TableReader, NamesWhatIsWrong) {
  const std::string texts = HEADER + U32(0x006F0000) + Sized("i18n");
  // Two cases have a length that overruns its own record while the next record still follows: KEY
  // claims 4 characters with 3 left, and the inner record claims 12 bytes with 8 left. A check
  // against the end of the file alone would let both through.
  const std::pair<std::string, std::string_view> cases[] = {
      {HEADER, ""},
      {Sized("QUILMA") + U32(4), "Invalid quilmo file"},
      {Sized("QUILMOS") + U32(4), "Invalid quilmo file"},
      {Sized("QUILMO") + U32(3), "Invalid quilmo version"},
      {U32(0xFFFFFFFF) + "QUILMO", "Out of struct bound"},
      {texts + U32(0xFFFFFFFF), "Out of struct bound"},
      {texts + U32(1) + U32(9) + Id(1), "Out of struct bound"},
      {HEADER + Block("i18n", {U32(0x00080000) + U32(4) + "KEY", Id(1)}), "Out of struct bound"},
      {HEADER + Block("eventconfig", {U32(111 << 16 | 40) + U32(1) + U32(12) + Id(5), Id(7)}),
       "Out of struct bound"},
      {HEADER + Block("i18n", {U32(0) + U32(0)}), "Invalid tag type"},
      {HEADER + Block("i18n", {U32(11 << 16) + U32(0)}), "Invalid tag type"},
      {HEADER + Block("i18n", {U32(112 << 16) + Id(0)}), "Invalid tag type"},
  };
  for (const auto& [bytes, message] : cases)
    EXPECT_EQ(FailureOf(bytes), message) << testing::PrintToString(bytes);
}

TEST(TableReader, KeepsTheBlocksBeforeADamagedOne) {
  Table table;
  EXPECT_EQ(Load(SAMPLE.substr(0, SAMPLE.size() - 1), table), "Out of struct bound");
  EXPECT_NE(table.GetEventlevelByID(2005), nullptr);
}

TEST(TableReader, DamagedFileLoadsOrFailsWithAFixedMessage) {
  std::set<std::string> outcomes;
  for (std::size_t size = 0; size < SAMPLE.size(); ++size)
    outcomes.insert(FailureOf(SAMPLE.substr(0, size)));
  // A set is sorted, so the expected texts stand in that order. The empty one comes from cuts
  // between blocks.
  EXPECT_THAT(outcomes, ElementsAre("", "Out of struct bound"));

  Random random(1);
  for (int round = 0; round < 10'000; ++round) {
    std::string bytes = SAMPLE;
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
      bytes[random.Range(0, bytes.size())] = static_cast<char>(random.Next());
    }
    outcomes.insert(FailureOf(bytes));
  }
  EXPECT_THAT(outcomes, ElementsAre("", "Invalid quilmo file", "Invalid quilmo version",
                                    "Invalid tag type", "Out of struct bound"));
}

// Every table and column of the game, with its real counts and lengths, rather than a sample.
TEST(TableReader, TheShippedFileCutOrGarbledLoadsOrFailsWithAFixedMessage) {
  const std::string shipped = ReadFile(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE).value();
  ASSERT_EQ(FailureOf(shipped), "");
  // Unlike the exact list in the test above, this does not ask that each message turns up.
  const auto isFixed = testing::AnyOf("", "Invalid quilmo file", "Invalid quilmo version",
                                      "Invalid tag type", "Out of struct bound");
  Random random(2);
  for (int round = 0; round < 300; ++round) {
    const std::size_t size = random.Range(0, shipped.size());
    ASSERT_THAT(FailureOf(std::string_view(shipped).substr(0, size)), isFixed) << size;
  }
  for (int round = 0; round < 600; ++round) {
    std::string bytes = shipped;
    for (int changes = random.Range(1, 8); changes > 0; --changes) {
      bytes[random.Range(0, bytes.size())] = static_cast<char>(random.Next());
    }
    ASSERT_THAT(FailureOf(bytes), isFixed) << round;
  }
}

TEST(TableReader, ReadsTheTypesThatNoTableUses) {
  // FE FF is -2 as a 16-bit number. The low half of the double comes first, so 0 and 0x3FF80000
  // make 0x3FF8000000000000, which is 1.5.
  const std::string bytes =
      "\xFE\xFF" + U32(0) + U32(0x3FF80000) + "\x02" + U32(99) + Sized("a\\nb");
  TableReader file(bytes);
  file.ConvertNewLine = true;
  // The inner reader is promised 8 bytes more than exist, yet the last ReadInt16 must fail: the
  // real end of the bytes counts. It also takes over ConvertNewLine, which is set on the outer
  // reader beforehand.
  TableReader reader(file, std::ssize(bytes) + 8);
  std::int16_t small = 0;
  double real = 0;
  std::vector<bool> flags{false};
  quilmo::FieldType unnamed{};
  std::string text;
  reader.ReadInt16(small);
  reader.ReadDouble(real);
  reader.ReadBool(flags);
  reader.ReadEnum(unnamed);
  reader.ReadString(text);
  EXPECT_EQ(std::tuple(small, real, static_cast<int>(unnamed), text),
            std::tuple(-2, 1.5, 99, "a\nb"));
  EXPECT_THAT(flags, ElementsAre(false, true));
  EXPECT_THROW(reader.ReadInt16(small), quilmo::TableError);
}

}  // namespace
}  // namespace kelvadra
