#include "platform/desktop/speakers.h"

#include "platform/sound/sound_file.h"

namespace platform {

using namespace engine;

namespace {

// Waking a device takes a moment, so it stays awake through the short silences of a game.
constexpr auto SILENCE_BEFORE_SLEEP = 2s;

}  // namespace

class Speakers::RemoteVoice final : public Voice {
 public:
  RemoteVoice(Speakers& speakers, Mixer::VoiceId id) : mSpeakers(speakers), mId(id) {}
  ~RemoteVoice() override { mSpeakers.Post({mId}); }

  void Change(const VoiceSettings& settings) override { mSpeakers.Post({mId, settings}); }

 private:
  Speakers& mSpeakers;
  Mixer::VoiceId mId;
};

AudioOutput OpenDefaultOutput() { return {alcOpenDevice(nullptr)}; }

Speakers::Speakers(std::function<AudioOutput()> open)
    : mThread([this, open = std::move(open)](const std::stop_token& stop) {
        Mixer mixer(open());
        Serve(mixer, stop);
      }) {}

Seconds Speakers::Measure(std::string_view encoded) const { return MeasureSound(encoded); }

std::unique_ptr<Voice> Speakers::Play(AudioClipPtr clip, const VoiceSettings& settings) {
  Post({++mLastVoice, settings, std::move(clip)});
  return std::make_unique<RemoteVoice>(*this, mLastVoice);
}

void Speakers::Post(Order order) {
  const std::scoped_lock lock(mMutex);
  mOrders.push_back(std::move(order));
  mHasOrders.notify_one();
}

void Speakers::Serve(Mixer& mixer, const std::stop_token& stop) {
  const auto hasOrders = [this] { return !mOrders.empty(); };
  std::vector<Order> orders;
  while (!stop.stop_requested()) {
    const bool wasSilent = !mixer.Sweep();
    {
      std::unique_lock lock(mMutex);
      if (mixer.IsAwake()) {
        mHasOrders.wait_for(lock, stop, SILENCE_BEFORE_SLEEP, hasOrders);
      } else {
        mHasOrders.wait(lock, stop, hasOrders);
      }
      orders.swap(mOrders);
    }
    if (wasSilent && orders.empty()) mixer.Sleep();
    for (const Order& order : orders) CarryOut(mixer, order);
    orders.clear();
  }
}

void Speakers::CarryOut(Mixer& mixer, const Order& order) {
  if (order.clip) {
    mixer.Start(order.voice, order.clip, *order.settings);
  } else if (order.settings) {
    mixer.Change(order.voice, *order.settings);
  } else {
    mixer.Stop(order.voice);
  }
}

}  // namespace platform
