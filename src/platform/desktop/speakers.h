#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/mixer.h"

namespace platform {

AudioOutput OpenDefaultOutput();

// The desktop's sound. A thread of its own opens the device, decodes and talks to the mixer, so
// that neither the launch nor a frame waits for any of that.
class Speakers final : public engine::AudioDevice {
 public:
  explicit Speakers(std::function<AudioOutput()> open = OpenDefaultOutput);

  engine::Seconds Measure(std::string_view encoded) const override;
  std::unique_ptr<engine::Voice> Play(engine::AudioClipPtr clip,
                                      const engine::VoiceSettings& settings) override;

 private:
  class RemoteVoice;

  // With a clip it starts the voice, with settings alone it changes it, and with neither stops it.
  struct Order {
    Mixer::VoiceId voice;
    std::optional<engine::VoiceSettings> settings;
    engine::AudioClipPtr clip;
  };

  void Post(Order order);
  void Serve(Mixer& mixer, const std::stop_token& stop);
  static void CarryOut(Mixer& mixer, const Order& order);

  Mixer::VoiceId mLastVoice = 0;
  std::mutex mMutex;
  std::condition_variable_any mHasOrders;
  std::vector<Order> mOrders;
  std::jthread mThread;
};

}  // namespace platform
