/*
 * Turns a refusal into one line of English, choosing the wording by its kind and filling in the
 * path and detail.
 */
#include "engine/host/refusal.h"

#include <fmt/format.h>

namespace engine {

std::string Refusal::Line() const {
  switch (kind) {
    case RefusalKind::Other: return detail;
    case RefusalKind::FolderUnwritable:
      // Without a path the colon follows "folder" directly, leaving no stray space.
      return fmt::format("cannot write to the data folder{}: {}",
                         path.empty() ? "" : " " + path.string(), detail);
    case RefusalKind::FolderInUse:
      return fmt::format("the data folder {} is in use by another instance of the game",
                         path.string());
    case RefusalKind::FileUnreadable:
      return fmt::format("cannot read {}: {}", path.string(), detail);
    case RefusalKind::PathTooLong:
      return fmt::format("the path of the data folder is too long: {}", path.string());
  }
  // Reached only when the kind holds no named value.
  return detail;
}

}  // namespace engine
