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
// A file that may not be read stops the application, and nothing is written after it.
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

  // Reads over what `value` holds, as Load does, and has `repair` put right what no version of the
  // game writes: it puts the fresh value into each such field and says whether it found one. A
  // value that needed it, or that held something of another type, is damaged. It comes from the
  // last good copy when that holds it whole, and goes back to the file either way, so that the next
  // save cannot carry the damage over the copy.
  template <class T, class Repair>
  bool Load(std::string_view key, T& value, const SaveSettings& settings, Repair repair) {
    const T fresh = value;
    const SavedValue* stored = Find(key, settings);
    if (!stored) return false;
    if (ReadWhole(*stored, value, repair)) return true;
    std::optional<T> copy = Recover(key, fresh, settings, repair);
    if (copy) value = std::move(*copy);
    Save(key, value, settings);
    return true;
  }

  // For a value found damaged: the value from the last good copy of the file, as it was when the
  // file was first read, when the copy holds it whole and `repair` finds nothing in it to put right
  // (the same question that Load asks). Either way the damage is logged, and a value that has no
  // such copy counts as lost.
  template <class T, class Repair>
  std::optional<T> Recover(std::string_view key, T fresh, const SaveSettings& settings,
                           Repair repair) {
    const SavedValue* kept = FindInCopy(key, settings);
    bool isWhole = true;
    const bool isKept = kept && ReadJson((*kept)(), fresh, isWhole) && isWhole && !repair(fresh);
    ReportDamage(key, settings, isKept);
    return isKept ? std::optional(std::move(fresh)) : std::nullopt;
  }

  template <class T>
  void Save(std::string_view key, const T& value, const SaveSettings& settings = {}) {
    static_assert(!std::ranges::borrowed_range<T>, "a saved value must own its contents");
    Put(
        key, [value] { return ToJson(value); }, settings);
  }

  // Waits for the disk, for at most `longest` when given, trying once more what failed before, and
  // says whether everything is on it. The engine calls it on pause, briefly, and on quit.
  bool Flush(std::optional<Seconds> longest = std::nullopt) { return mWriter.Flush(longest); }

  // Each file whose last write failed, and why.
  SaveWriter::Failures Failing() const { return mWriter.Failing(); }

  // Whether some of the player's data could not be read: a file or a value was damaged, and no good
  // copy held it.
  bool HasLostData() const { return mHasLostData; }

  // Told, on the writer's thread and under its lock, when a save first fails, and when saving works
  // again. The watcher may only post to the main thread.
  void WatchFailures(std::function<void(bool isFailing)> watcher) {
    mWriter.Watch(std::move(watcher));
  }

 private:
  struct OpenFile {
    std::shared_ptr<const SaveFile> file;
    SaveContents contents;
  };

  template <class T, class Repair>
  static bool ReadWhole(const SavedValue& stored, T& value, Repair& repair) {
    bool isWhole = true;
    const bool fits = ReadJson(stored(), value, isWhole);
    const bool wasRepaired = repair(value);
    return fits && isWhole && !wasRepaired;
  }

  OpenFile& Open(const SaveSettings& settings);
  const SavedValue* Find(std::string_view key, const SaveSettings& settings);
  const SavedValue* FindInCopy(std::string_view key, const SaveSettings& settings);
  void ReportDamage(std::string_view key, const SaveSettings& settings, bool isRestored);
  void Put(std::string_view key, SavedValue value, const SaveSettings& settings);

  std::filesystem::path mFolder;
  std::shared_ptr<FileOperations> mDisk;
  std::map<std::filesystem::path, OpenFile> mFiles;
  bool mHasLostData = false;
  bool mHasRefused = false;
  SaveWriter mWriter;
};

inline SaveStore& Saves() { return SaveStore::Current(); }

}  // namespace engine
