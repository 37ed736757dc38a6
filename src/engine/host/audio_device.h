#pragma once

#include <memory>
#include <string_view>

#include "engine/core/basics.h"

namespace engine {

class AudioClip;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  bool isPaused = false;

  bool operator==(const VoiceSettings&) const = default;
};

// One playing of a clip. It falls silent when it is destroyed, which must be before its device is.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Change(const VoiceSettings& settings) = 0;
};

// What a device must provide for sound. It never tells how far a clip has played: the engine keeps
// that time itself, so the game runs the same with or without a sound card.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // How long a sound file plays; zero when it cannot be decoded.
  virtual Seconds Measure(std::string_view encoded) const = 0;

  virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip,
                                      const VoiceSettings& settings) = 0;
};

}  // namespace engine
