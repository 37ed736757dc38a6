#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/engine_part.h"
#include "engine/storage/record_json.h"
#include "engine/storage/save_file.h"
#include "engine/storage/save_settings.h"
#include "engine/storage/save_writer.h"

namespace engine {

// Values by key, in files of the data folder. A file is read once, on first use. A save changes it
// in memory at once and on the disk a moment later, all or nothing, without holding up the frame.
// See record_json.h for what a value may be.
class SaveStore : public EnginePart<SaveStore> {
 public:
  explicit SaveStore(std::filesystem::path folder,
                     std::shared_ptr<FileOperations> disk = std::make_shared<FileOperations>());

  bool KeyExists(std::string_view key, const SaveSettings& settings = {});

  // Reads over what `value` holds. False, with nothing changed, when the key is missing or holds
  // something else.
  template <class T>
  bool Load(std::string_view key, T& value, const SaveSettings& settings = {}) {
    const SavedValue* stored = Find(key, settings);
    return stored && ReadJson((*stored)(), value);
  }

  template <class T>
  void Save(std::string_view key, const T& value, const SaveSettings& settings = {}) {
    static_assert(!std::ranges::borrowed_range<T>, "a saved value must own its contents");
    Put(
        key, [value] { return ToJson(value); }, settings);
  }

  // Waits for the disk, trying once more what failed before, and says whether everything is on it.
  // The engine calls it on pause and quit.
  bool Flush() { return mWriter.Flush(); }

 private:
  struct OpenFile {
    std::shared_ptr<const SaveFile> file;
    SaveContents contents;
  };

  OpenFile& Open(const SaveSettings& settings);
  const SavedValue* Find(std::string_view key, const SaveSettings& settings);
  void Put(std::string_view key, SavedValue value, const SaveSettings& settings);

  std::filesystem::path mFolder;
  std::shared_ptr<FileOperations> mDisk;
  std::map<std::filesystem::path, OpenFile> mFiles;
  SaveWriter mWriter;
};

inline SaveStore& Saves() { return SaveStore::Current(); }

}  // namespace engine
