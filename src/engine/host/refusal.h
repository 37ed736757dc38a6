#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The reasons to stop that a player can meet and put right. A device tells each in the player's
// language, with what to do; anything else it tells as the program's own line.
enum class RefusalKind {
  Other,             // `detail` is the whole reason.
  FolderUnwritable,  // The data folder cannot be written.
  FolderInUse,       // Another instance of the game owns the data folder.
  FileUnreadable,    // A file of the data folder cannot be read, and is not damaged either.
  PathTooLong,       // The data folder's path leaves no room for the names of its files.
};

// Why the program cannot go on: the kind, the file or folder concerned and the system's own words.
struct Refusal {
  RefusalKind kind = RefusalKind::Other;
  std::filesystem::path path;
  std::string detail;

  // In English, for the standard error stream and the log.
  std::string Line() const;
};

}  // namespace engine
