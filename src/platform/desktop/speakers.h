#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/mixer.h"

namespace platform {

AudioOutput OpenDefaultOutput();

// Whether the speakers have ended without their thread, which a sound server that stopped answering
// holds inside the sound library. The library's own clean-up at the process's exit would then trip
// over what that thread holds (OpenAL Soft 1.24 aborts), so the program must end without it.
bool IsSoundThreadLeftBehind();

// The desktop's sound. A thread of its own opens the device, decodes and talks to the mixer, so
// that neither the launch nor a frame waits for any of that. A device that is lost, as when the
// sound server ends, is opened again.
class Speakers final : public engine::AudioDevice {
 public:
  explicit Speakers(std::function<AudioOutput()> open = OpenDefaultOutput);
  Speakers(const Speakers&) = delete;
  ~Speakers() override;

  engine::Seconds Measure(std::string_view encoded) const override;
  std::unique_ptr<engine::Voice> Play(engine::AudioClipPtr clip,
                                      const engine::VoiceSettings& settings) override;

 private:
  class RemoteVoice;
  struct Line;

  // With a clip it starts the voice, with settings alone it changes it, and with neither stops it.
  struct Order {
    Mixer::VoiceId voice;
    std::optional<engine::VoiceSettings> settings;
    engine::AudioClipPtr clip;
  };

  void Post(Order order);

  Mixer::VoiceId mLastVoice = 0;
  std::shared_ptr<Line> mLine;
  std::jthread mThread;
};

}  // namespace platform
