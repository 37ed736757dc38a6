#pragma once

#include <deque>
#include <string>

#include "engine/host/audio_device.h"

namespace platform {

// A sound that was started, with the settings that it has now.
struct PlayedSound {
  std::string name;
  engine::VoiceSettings settings;
  bool isStopped = false;
};

// A silent device that remembers what it was asked to play.
class RecordingAudio final : public engine::AudioDevice {
 public:
  const std::deque<PlayedSound>& Played() const { return mPlayed; }

  engine::Seconds Measure(std::string_view encoded) const override;
  std::unique_ptr<engine::Voice> Play(std::shared_ptr<const engine::AudioClip> clip,
                                      const engine::VoiceSettings& settings) override;

 private:
  std::deque<PlayedSound> mPlayed;
};

}  // namespace platform
