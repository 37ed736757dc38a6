/*
 * Keeps save files open in memory and looks up their values by key. Find, FindInCopy and Put go
 * through Open, which reads a file on its first use and afterwards returns the cached entry. Put
 * changes that entry and queues a copy of its contents for the writer. A refusal of one file stops
 * the queueing for all of them.
 */
#include "engine/storage/save_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace engine {

SaveStore::SaveStore(std::filesystem::path folder, std::shared_ptr<FileOperations> disk)
    : mFolder(std::move(folder)), mDisk(std::move(disk)) {}

bool SaveStore::KeyExists(std::string_view key, const SaveSettings& settings) {
  return Find(key, settings) != nullptr;
}

SaveStore::OpenFile& SaveStore::Open(const SaveSettings& settings) {
  // Files are told apart by path alone, so the password matters only in the call that first opens
  // one.
  OpenFile& open = mFiles[settings.path];
  if (open.file) return open;
  const auto file = std::make_shared<SaveFile>(mFolder / settings.path, settings.password, *mDisk);
  open = {file, file->Read()};
  mHasLostData = mHasLostData || file->HasLost();
  mHasRefused = mHasRefused || file->Refused();
  // A store on its own, in a tool or a test, has nobody to tell and only leaves the files alone.
  if (file->Refused() && Application::Exists()) App().Fail(*file->Refused());
  if (file->WasRecovered() && !mHasRefused) {
    mWriter.Queue(open.file, open.contents, settings.canWait);
  }
  return open;
}

const SavedValue* SaveStore::Find(std::string_view key, const SaveSettings& settings) {
  const SaveContents& contents = Open(settings).contents;
  const auto found = contents.find(key);
  // The map shares ownership of the value; a Put under the same key may destroy it, so this
  // pointer must not be kept across one.
  return found == contents.end() ? nullptr : found->second.get();
}

const SavedValue* SaveStore::FindInCopy(std::string_view key, const SaveSettings& settings) {
  const SaveContents& copy = Open(settings).file->Copy();
  const auto found = copy.find(key);
  return found == copy.end() ? nullptr : found->second.get();
}

void SaveStore::ReportDamage(std::string_view key, const SaveSettings& settings, bool isRestored) {
  mHasLostData = mHasLostData || !isRestored;
  WriteLog(LogLevel::Warning, fmt::format("{} in {} is damaged; {}", key, settings.path.string(),
                                          isRestored ? "it comes from the last good copy"
                                                     : "what is damaged in it starts afresh"));
}

void SaveStore::Put(std::string_view key, SavedValue value, const SaveSettings& settings) {
  OpenFile& open = Open(settings);
  // A new object takes the old one's place, since contents queued earlier may still share that
  // with the writer's thread.
  open.contents[std::string(key)] = std::make_shared<const SavedValue>(std::move(value));
  // The program is stopping for the player to give a file back, and changes nothing meanwhile.
  if (!mHasRefused) mWriter.Queue(open.file, open.contents, settings.canWait);
}

}  // namespace engine
