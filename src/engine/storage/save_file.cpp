#include "engine/storage/save_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/save_cipher.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Writing a value out recurses, so a file nested deeper than any record counts as damaged.
constexpr int MAX_DEPTH = 32;

std::optional<SaveContents> Parse(const std::string& text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    isTooDeep = isTooDeep || depth > MAX_DEPTH;
    return true;
  };
  Json object = Json::parse(text, watchDepth, false);
  if (isTooDeep || !object.is_object()) return std::nullopt;
  SaveContents contents;
  for (auto& [key, value] : object.items()) {
    contents[key] = std::make_shared<const SavedValue>([json = std::move(value)] { return json; });
  }
  return contents;
}

std::string Print(const SaveContents& contents) {
  Json object = Json::object();
  for (const auto& [key, value] : contents) object[key] = (*value)();
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool IsMissing(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

}  // namespace

SaveContents SaveFile::Read() {
  if (auto contents = ReadOrSetAside(mPath)) return *std::move(contents);
  auto copy = ReadOrSetAside(CopyPath());
  mWasRecovered = copy.has_value();
  return std::move(copy).value_or(SaveContents());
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
