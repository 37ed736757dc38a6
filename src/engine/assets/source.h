#pragma once

#include <string>

namespace engine {

// Where some bytes are to be found, as the caller says: the shape of a path cannot tell an asset
// from a file.
struct Source {
  enum class Kind {
    Asset,       // By its path, through the asset store.
    DataFolder,  // A file, by its path below the data folder.
    Web,         // By its address.
  };

  Kind kind;
  std::string path;
};

}  // namespace engine
