/*
 * Reads a text file of letter drawings into the three groups of Motifs. Read hands each line to
 * Take, which goes first by mRowsLeft and then by the line's first character. A heading picks the
 * list to fill and the letters allowed, a line of names appends empty drawings to that list, and
 * the nine lines after it fill those drawings side by side. The first mistake throws, so a caller
 * gets the whole file or nothing.
 */
#include "level_maker/motifs.h"

#include <cctype>
#include <iterator>
#include <span>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "tables/csv.h"

namespace kelvadra {
namespace {

using Words = std::vector<std::string>;

// Takes the file a line at a time: a heading, a line of names, or a row of each drawing named.
class MotifReader {
 public:
  explicit MotifReader(std::filesystem::path file) : mFile(std::move(file)) {}

  Motifs Read() && {
    const std::optional<std::string> text = ReadFile(mFile);
    if (!text) Refuse("cannot be read");
    std::istringstream lines(*text);
    // The count moves on after Take, so a refusal inside it names the line being read.
    for (std::string line; std::getline(lines, line); ++mLine) Take(line);
    if (mRowsLeft > 0) Refuse("the last drawings are not finished");
    return std::move(mMotifs);
  }

 private:
  void Take(const std::string& line) {
    std::istringstream stream(line);
    const Words words{std::istream_iterator<std::string>(stream), {}};
    // Open drawings go before all else: a blank line or a # line among their rows is taken as a
    // row and refused.
    if (mRowsLeft > 0) return TakeRows(words);
    if (words.empty() || line.starts_with('#')) return;
    if (line.starts_with('[')) return TakeHeading(words);
    TakeNames(words);
  }

  void TakeHeading(const Words& words) {
    // For "[pictures 12]" the last word is "12]"; the extraction reads 12 and stops at the
    // bracket.
    if (int event = 0; words[0] == "[pictures" && std::istringstream(words.back()) >> event) {
      // A map keeps its values in place as it grows, so the pointer stays valid. A repeated event
      // adds to its earlier list.
      mSection = &mMotifs.picturesByEvent[event];
      mLetters = COLOR_LETTERS;
    } else if (words[0] == "[centres]" || words[0] == "[frames]") {
      mSection = words[0] == "[centres]" ? &mMotifs.centres : &mMotifs.frames;
      mLetters = INK_LETTERS;
    } else {
      Refuse("the heading is unknown");
    }
  }

  void TakeNames(const Words& names) {
    if (!mSection) Refuse("a heading must come first");
    for (const std::string& name : names) mSection->push_back({name});
    // Taken after the last push_back, because growing the vector would leave the span dangling.
    mStrip = std::span(*mSection).last(names.size());
    mRowsLeft = GridMatrix::SIDE;
  }

  void TakeRows(const Words& rows) {
    if (rows.size() != mStrip.size()) {
      Refuse(fmt::format("{} drawings under {} names", rows.size(), mStrip.size()));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) AddRow(mStrip[i], rows[i]);
    --mRowsLeft;
  }

  void AddRow(Motif& motif, const std::string& row) const {
    if (row.size() != GridMatrix::SIDE) Refuse(motif.name + " is not nine cells wide");
    for (const unsigned char letter : row) {
      // A capital passes for its small letter but is stored as written.
      if (letter == EMPTY_LETTER || mLetters.find(std::tolower(letter)) != mLetters.npos) continue;
      Refuse(fmt::format("{} takes the letters {}", motif.name, mLetters));
    }
    // Nine rows of nine make the 81 letters that At indexes.
    motif.letters += row;
  }

  [[noreturn]] void Refuse(std::string message) const {
    throw std::runtime_error(Fault{mFile, mLine, std::move(message)}.ToString());
  }

  std::filesystem::path mFile;
  int mLine = 1;
  Motifs mMotifs;
  std::vector<Motif>* mSection = nullptr;
  std::string_view mLetters;
  std::span<Motif> mStrip;
  int mRowsLeft = 0;
};

}  // namespace

GridMatrix Motif::Drawn() const {
  GridMatrix cells;
  for (const Vec2i cell : ~GridMatrix()) {
    if (At(cell) != EMPTY_LETTER) cells.Set(cell.y, cell.x);
  }
  return cells;
}

Motifs ReadMotifs(const std::filesystem::path& file) { return MotifReader(file).Read(); }

}  // namespace kelvadra
