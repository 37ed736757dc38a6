#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/asset_source.h"

namespace engine {
struct Sprite;
}

namespace kelvadra {

// Decodes the pictures of the loading page while the window opens, which takes about as long.
class FirstPictures {
 public:
  // The host is not there yet, so they are read from the same assets beside it. One that cannot be
  // read is left to the asset store, which reports it.
  explicit FirstPictures(const platform::AssetSource& assets);

  // Gives them to the running engine's asset store, before anything asks it for them.
  void Register() const;

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> mPictures;
};

}  // namespace kelvadra
