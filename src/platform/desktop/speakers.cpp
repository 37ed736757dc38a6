#include "platform/desktop/speakers.h"

#include <atomic>

#include "platform/sound/sound_file.h"

namespace platform {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Waking a device takes a moment, so it stays awake through the short silences of a game.
constexpr auto SILENCE_BEFORE_SLEEP = 2s;

// How often a lost device is looked for again, and so how soon sound comes back.
constexpr auto LOOK_FOR_DEVICE = 1s;

// A sound server that stops answering holds the thread inside the library for as long as it stops,
// and the quit must not wait for that.
constexpr auto LONGEST_WAIT_AT_QUIT = 2s;

std::atomic<bool> soundThreadLeftBehind = false;

}  // namespace

// What both threads share. The sound thread holds it too, since it may outlive the speakers.
struct Speakers::Line {
  void Serve(const std::function<AudioOutput()>& open, const std::stop_token& stop);
  void CarryOut(Mixer& mixer, const Order& order);
  void Reopen(std::optional<Mixer>& mixer, const std::function<AudioOutput()>& open);

  std::mutex mutex;
  std::condition_variable_any hasOrders;
  std::vector<Order> orders;
  bool hasEnded = false;
  std::condition_variable_any ended;

  // The voices that loop, such as the music, to be started again on a device opened anew. Those
  // that end by themselves are over by then.
  std::map<Mixer::VoiceId, Order> loops;
};

class Speakers::RemoteVoice final : public Voice {
 public:
  RemoteVoice(Speakers& speakers, Mixer::VoiceId id) : mSpeakers(speakers), mId(id) {}
  ~RemoteVoice() override { mSpeakers.Post({mId}); }

  void Change(const VoiceSettings& settings) override { mSpeakers.Post({mId, settings}); }

 private:
  Speakers& mSpeakers;
  Mixer::VoiceId mId;
};

bool IsSoundThreadLeftBehind() { return soundThreadLeftBehind; }

AudioOutput OpenDefaultOutput() { return {alcOpenDevice(nullptr)}; }

Speakers::Speakers(std::function<AudioOutput()> open)
    : mLine(std::make_shared<Line>()),
      mThread([line = mLine, open = std::move(open)](const std::stop_token& stop) {
        line->Serve(open, stop);
        const std::scoped_lock lock(line->mutex);
        line->hasEnded = true;
        line->ended.notify_all();
      }) {}

// The thread is left to the end of the process where it does not come back in time.
Speakers::~Speakers() {
  mThread.request_stop();
  std::unique_lock lock(mLine->mutex);
  const bool hasEnded =
      mLine->ended.wait_for(lock, LONGEST_WAIT_AT_QUIT, [this] { return mLine->hasEnded; });
  lock.unlock();
  if (hasEnded) return;
  mThread.detach();
  soundThreadLeftBehind = true;
}

Seconds Speakers::Measure(std::string_view encoded) const { return MeasureSound(encoded); }

std::unique_ptr<Voice> Speakers::Play(AudioClipPtr clip, const VoiceSettings& settings) {
  Post({++mLastVoice, settings, std::move(clip)});
  return std::make_unique<RemoteVoice>(*this, mLastVoice);
}

void Speakers::Post(Order order) {
  const std::scoped_lock lock(mLine->mutex);
  mLine->orders.push_back(std::move(order));
  mLine->hasOrders.notify_one();
}

void Speakers::Line::Serve(const std::function<AudioOutput()>& open, const std::stop_token& stop) {
  std::optional<Mixer> mixer(std::in_place, open());
  bool isLost = false;
  auto lastSound = Clock::now(), lastLook = Clock::now();
  std::vector<Order> served;
  while (!stop.stop_requested()) {
    isLost = mixer->IsLost() || (isLost && !mixer->HasDevice());
    if (isLost && Clock::now() - lastLook >= LOOK_FOR_DEVICE) {
      Reopen(mixer, open);
      lastLook = Clock::now();
    }
    if (mixer->Sweep()) lastSound = Clock::now();
    if (Clock::now() - lastSound >= SILENCE_BEFORE_SLEEP) mixer->Sleep();
    {
      std::unique_lock lock(mutex);
      // A device may be lost while it sleeps, so it is looked at now and then.
      hasOrders.wait_for(lock, stop, LOOK_FOR_DEVICE, [this] { return !orders.empty(); });
      served.swap(orders);
    }
    for (const Order& order : served) CarryOut(*mixer, order);
    served.clear();
  }
}

void Speakers::Line::CarryOut(Mixer& mixer, const Order& order) {
  if (order.clip) {
    mixer.Start(order.voice, order.clip, *order.settings);
    if (order.settings->loops) loops[order.voice] = order;
  } else if (order.settings) {
    mixer.Change(order.voice, *order.settings);
    const auto loop = loops.find(order.voice);
    if (loop != loops.end() && order.settings->loops) loop->second.settings = order.settings;
    if (loop != loops.end() && !order.settings->loops) loops.erase(loop);
  } else {
    mixer.Stop(order.voice);
    loops.erase(order.voice);
  }
}

// The old device goes first: a sound server may take one stream of a program at a time.
void Speakers::Line::Reopen(std::optional<Mixer>& mixer, const std::function<AudioOutput()>& open) {
  mixer.reset();
  mixer.emplace(open());
  for (const auto& [voice, loop] : loops) mixer->Start(voice, loop.clip, *loop.settings);
}

}  // namespace platform
