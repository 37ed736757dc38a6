#pragma once

#include <memory>

#include "platform/assets/asset_source.h"

struct zip;

namespace platform {

// Every asset from one zip file, as a phone keeps them inside its package.
class AssetArchive final : public AssetSource {
 public:
  // Throws DeviceError when the file is not a zip that can be read.
  explicit AssetArchive(const std::filesystem::path& file);

  std::optional<std::string> Read(const std::filesystem::path& path) const override;

 private:
  std::unique_ptr<zip, void (*)(zip*)> mArchive;
};

}  // namespace platform
