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

// A file ends in a digest of every byte before it, so that a change anywhere shows:
// {"key":value,...,"sha256":"64 hex digits"}. A file without one was written by hand or by an
// earlier version, and is taken as it is.
constexpr std::string_view MARK_KEY = "sha256";
constexpr std::string_view MARK_OPENING = R"("sha256":")";
constexpr std::string_view MARK_CLOSING = "\"}\n";
constexpr std::size_t DIGEST_DIGITS = 64;

std::string Digest(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
  std::string digits;
  for (unsigned int i = 0; i < size; ++i) digits += fmt::format("{:02x}", digest[i]);
  return digits;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Ends as a marked file does, whatever the name before the digits: a change to the name must not
// turn the file into one without a mark.
bool LooksMarked(std::string_view text) {
  const std::size_t tail = DIGEST_DIGITS + MARK_CLOSING.size();
  return text.size() > tail + 2 && text.ends_with(MARK_CLOSING) &&
         text.substr(text.size() - tail - 3, 3) == R"(":")" &&
         std::ranges::all_of(text.substr(text.size() - tail, DIGEST_DIGITS), IsHexDigit);
}

bool IsMarkIntact(std::string_view text) {
  const std::size_t opening = text.rfind(MARK_OPENING);
  if (opening == std::string_view::npos) return false;
  const std::size_t digits = opening + MARK_OPENING.size();
  return text.size() == digits + DIGEST_DIGITS + MARK_CLOSING.size() &&
         text.ends_with(MARK_CLOSING) &&
         text.substr(digits, DIGEST_DIGITS) == Digest(text.substr(0, digits));
}

std::optional<SaveContents> Parse(const std::string& text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    isTooDeep = isTooDeep || depth > MAX_DEPTH;
    return true;
  };
  Json object = Json::parse(text, watchDepth, false);
  if (isTooDeep || !object.is_object()) return std::nullopt;
  const bool isMarked = object.erase(MARK_KEY) > 0 || LooksMarked(text);
  if (isMarked && !IsMarkIntact(text)) return std::nullopt;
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
  text += MARK_OPENING;
  text += Digest(text);
  text += MARK_CLOSING;
  return text;
}

bool IsMissing(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

}  // namespace

SaveContents SaveFile::Read() {
  std::optional<SaveContents> contents = ReadOrSetAside(mPath);
  mCopy = ReadOrSetAside(CopyPath()).value_or(SaveContents());
  mWasRecovered = !contents && !mCopy.empty();
  return std::move(contents).value_or(mCopy);
}

std::optional<SaveContents> SaveFile::ReadOrSetAside(const Path& path) {
  if (IsMissing(path)) return std::nullopt;
  const std::optional<std::string> bytes = ReadFile(path);
  std::optional<SaveContents> contents = bytes ? Decode(*bytes) : std::nullopt;
  if (!contents) SetAside(path);
  return contents;
}

std::optional<SaveContents> SaveFile::Decode(const std::string& bytes) const {
  const std::optional<std::string> text = mPassword ? Unseal(bytes, *mPassword) : bytes;
  return text ? Parse(*text) : std::nullopt;
}

void SaveFile::SetAside(const Path& path) {
  Path aside;
  std::error_code ignored;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, ignored); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  const std::error_code error = mDisk.Rename(path, aside);
  if (error) mObstacle = error;
  WriteLog(LogLevel::Warning, fmt::format("{} cannot be read; it is kept as {}", path.string(),
                                          error ? "it is" : aside.filename().string()));
}

bool SaveFile::Write(const SaveContents& contents) const {
  const std::string text = Print(contents);
  const std::optional<std::string> bytes = mPassword ? Seal(text, *mPassword) : text;
  std::error_code error = bytes ? mObstacle : std::make_error_code(std::errc::not_supported);
  if (!error) error = Replace(mPath, *bytes);
  if (!error) error = Replace(CopyPath(), *bytes);
  if (!error) error = mDisk.Sync(mPath.parent_path());
  if (error) {
    WriteLog(LogLevel::Error, fmt::format("cannot save {}: {}", mPath.string(), error.message()));
  }
  return !error;
}

// The new bytes take the name only once all of them are on the disk.
std::error_code SaveFile::Replace(const Path& path, std::string_view bytes) const {
  const Path draft = Path(path) += ".tmp";
  std::error_code error = mDisk.Write(draft, bytes);
  if (!error) error = mDisk.Sync(draft);
  if (!error) error = mDisk.Rename(draft, path);
  std::error_code ignored;
  if (error) std::filesystem::remove(draft, ignored);
  return error;
}

}  // namespace engine
