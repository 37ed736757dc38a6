#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace kelvadra {

// Decodes the pictures of the loading page while the window opens, which takes about as long.
class FirstPictures {
 public:
  // A file that cannot be read is left to the asset store, which reports it.
  explicit FirstPictures(const std::filesystem::path& assetFolder);

  // Gives them to the running engine's asset store, before anything asks it for them.
  void Register() const;

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> mPictures;
};

}  // namespace kelvadra
