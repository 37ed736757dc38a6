#include "engine/storage/save_file.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/save_cipher.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Writing a value out recurses, so a file nested deeper than any record counts as damaged.
constexpr int MAX_DEPTH = 32;

// A save holds a few kilobytes; one that is far longer is damaged, and is not read into memory.
constexpr std::size_t LARGEST_FILE = 1024 * 1024;

// A file ends in a digest of every byte before it, so that a change anywhere shows:
// {"key":value,...,"sha256":"64 hex digits"}. A file without one was written by hand or by an
// earlier version, and is taken as it is.
constexpr std::string_view MARK_KEY = "sha256";
constexpr std::string_view MARK_NAME_END = R"(":")";
constexpr std::string_view MARK_CLOSING = "\"}\n";
constexpr std::size_t DIGEST_DIGITS = 64;

std::string MarkOpening() { return fmt::format("\"{}{}", MARK_KEY, MARK_NAME_END); }

std::string Digest(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
  std::string digits;
  for (unsigned int i = 0; i < size; ++i) digits += fmt::format("{:02x}", digest[i]);
  return digits;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The part of a marked file that its digest covers, and the digits, found by the shape of the end
// whatever the name before the digits: a change to the name must not turn the file into one
// without a mark.
struct Mark {
  std::string_view covered;
  std::string_view digits;
};

std::optional<Mark> FindMark(std::string_view text) {
  const std::size_t tail = DIGEST_DIGITS + MARK_CLOSING.size();
  if (text.size() < tail || !text.ends_with(MARK_CLOSING)) return std::nullopt;
  const Mark mark{text.substr(0, text.size() - tail),
                  text.substr(text.size() - tail, DIGEST_DIGITS)};
  if (!mark.covered.ends_with(MARK_NAME_END) || !std::ranges::all_of(mark.digits, IsHexDigit)) {
    return std::nullopt;
  }
  return mark;
}

bool IsIntact(const Mark& mark) {
  return mark.covered.ends_with(MarkOpening()) && mark.digits == Digest(mark.covered);
}

std::optional<Json> ParseObject(const std::string& text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    isTooDeep = isTooDeep || depth > MAX_DEPTH;
    return true;
  };
  Json object = Json::parse(text, watchDepth, false);
  if (isTooDeep || !object.is_object()) return std::nullopt;
  return object;
}

SaveContents ContentsOf(Json object) {
  SaveContents contents;
  for (auto& [key, value] : object.items()) {
    contents[key] = std::make_shared<const SavedValue>([json = std::move(value)] { return json; });
  }
  return contents;
}

std::string Print(const SaveContents& contents) {
  Json object = Json::object();
  for (const auto& [key, value] : contents) object[key] = (*value)();
  object.erase(MARK_KEY);
  std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
  text.pop_back();  // The closing brace comes after the mark.
  text += object.empty() ? "" : ",";
  text += MarkOpening();
  text += Digest(text);
  text += MARK_CLOSING;
  return text;
}

}  // namespace

struct SaveFile::Reading {
  // How far what the file holds can be trusted.
  enum class Check {
    Missing,
    Passed,    // Its digest or its cipher vouches for every byte.
    Unmarked,  // Parses, but nothing vouches for it: only the readers' rules can tell damage.
    Damaged,
    Refused,  // The system would not let it be read.
  };

  Check check = Check::Missing;
  std::optional<Json> object;  // What parses, even of a damaged file.
  decltype(FileBytes::modified) time;
  bool isFile = true;
  std::error_code error;  // Why it was refused.
};

SaveContents SaveFile::Read() {
  using Check = Reading::Check;
  Reading file = Take(mPath);
  // The copy was written with the same bytes, so it has nothing to add to a file that passes.
  if (file.check == Check::Passed) return ContentsOf(std::move(*file.object));
  Reading copy = file.check == Check::Refused ? Reading() : Take(CopyPath());
  if (file.check == Check::Refused) Refuse(mPath, file.error);
  if (copy.check == Check::Refused) Refuse(CopyPath(), copy.error);
  if (mRefusal) return {};
  if (file.check == Check::Damaged) SetAside(mPath, file);
  if (copy.check == Check::Damaged) SetAside(CopyPath(), copy);
  return mRefusal ? SaveContents() : Choose(file, copy);
}

SaveContents SaveFile::Choose(Reading& file, Reading& copy) {
  using Check = Reading::Check;
  const bool isCopyGood = copy.check == Check::Passed || copy.check == Check::Unmarked;
  if (isCopyGood) mCopy = ContentsOf(*copy.object);
  if (file.check == Check::Unmarked) return ContentsOf(std::move(*file.object));
  mWasRecovered = isCopyGood || file.object || copy.object;
  if (isCopyGood) return mCopy;
  mHasLost = file.check == Check::Damaged || copy.check == Check::Damaged;
  // Neither passes: a file that was cut short keeps nothing, but one with a changed bit keeps all
  // but the value or the name that holds the bit.
  const bool isFileNewer = file.object && (!copy.object || file.time >= copy.time);
  Reading& remains = isFileNewer ? file : copy;
  return remains.object ? ContentsOf(std::move(*remains.object)) : SaveContents();
}

SaveFile::Reading SaveFile::Take(const Path& path) const {
  using Check = Reading::Check;
  FileBytes read = mDisk.Read(path, LARGEST_FILE);
  switch (read.obstacle) {
    case ReadObstacle::None: break;
    case ReadObstacle::Missing: return {};
    case ReadObstacle::NotAFile: return {.check = Check::Damaged, .isFile = false};
    case ReadObstacle::TooLarge: return {.check = Check::Damaged};
    case ReadObstacle::Unreadable: return {.check = Check::Refused, .error = read.error};
  }
  Reading reading{.check = Check::Damaged, .time = read.modified};
  const std::optional<std::string> text = mPassword ? Unseal(*read.bytes, *mPassword) : read.bytes;
  if (text) reading.object = ParseObject(*text);
  if (!reading.object) return reading;
  const std::optional<Mark> mark = FindMark(*text);
  const bool hasDigest = reading.object->erase(MARK_KEY) > 0;
  if (!mark && !hasDigest) reading.check = Check::Unmarked;
  if (mark && IsIntact(*mark)) reading.check = Check::Passed;
  return reading;
}

void SaveFile::SetAside(const Path& path, const Reading& reading) {
  const std::error_code error = mDisk.SetAside(path);
  if (error) mObstacle = error;
  WriteLog(LogLevel::Warning, fmt::format("{} cannot be read; it is {}", path.string(),
                                          error ? "left where it is" : "set aside as damaged"));
  // What is not a file cannot be read in place either.
  if (error && !reading.isFile) Refuse(path, error);
}

// Unreadable is not damage: the player can give the file back to themselves, so it stays as it is.
void SaveFile::Refuse(const Path& path, std::error_code error) {
  mObstacle = error;
  if (!mRefusal) mRefusal = Refusal{RefusalKind::FileUnreadable, path, error.message()};
}

std::error_code SaveFile::Write(const SaveContents& contents) const {
  const std::string text = Print(contents);
  const std::optional<std::string> bytes = mPassword ? Seal(text, *mPassword) : text;
  std::error_code error = bytes ? mObstacle : std::make_error_code(std::errc::not_supported);
  if (!error) error = Replace(mPath, *bytes);
  if (!error) error = Replace(CopyPath(), *bytes);
  if (!error) error = mDisk.Sync(mPath.parent_path());
  if (error) {
    WriteLog(LogLevel::Error, fmt::format("cannot save {}: {}", mPath.string(), error.message()));
  }
  return error;
}

// The new bytes take the name only once all of them are on the disk.
std::error_code SaveFile::Replace(const Path& path, std::string_view bytes) const {
  const Path draft = Path(path) += ".tmp";
  std::error_code error = mDisk.Write(draft, bytes);
  if (!error) error = mDisk.Sync(draft);
  if (!error) error = mDisk.Rename(draft, path);
  if (error) mDisk.Remove(draft);
  return error;
}

}  // namespace engine
