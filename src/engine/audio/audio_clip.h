#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/basics.h"

namespace engine {

// A sound as the bytes of its file. The device decodes it when it is first played.
class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, std::string encoded)
      : mName(std::move(name)), mEncoded(std::move(encoded)) {}

  const std::string& Name() const { return mName; }
  std::string_view Encoded() const { return mEncoded; }

  // Zero when the device cannot decode the clip.
  Seconds Length() const;

 private:
  std::string mName;
  std::string mEncoded;
  mutable std::optional<Seconds> mLength;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
