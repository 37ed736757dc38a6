#include "platform/desktop/speakers.h"

#include <algorithm>
#include <future>

#include <AL/alext.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "platform/sound/sound_file.h"
#include "support/eventually.h"
#include "support/tone.h"

namespace platform {
namespace {

using namespace engine;

constexpr int RATE = 32000;

struct Heard {
  float peak = 0;
  float hertz = 0;

  bool IsSilence() const { return peak < 0.001f; }
};

// A device that mixes into memory, and only when it is listened to.
class Loopback {
 public:
  AudioOutput Output() const {
    return {mDevice,
            {ALC_FREQUENCY, RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
             ALC_FLOAT_SOFT}};
  }

  // A change is faded in, so only the second half of the time is measured.
  Heard Listen(Seconds time = 0.2s) const {
    std::vector<float> samples(static_cast<std::size_t>(time.count() * RATE));
    alcRenderSamplesSOFT(mDevice, samples.data(), static_cast<ALCsizei>(samples.size()));
    Heard heard;
    for (std::size_t index = samples.size() / 2; index < samples.size(); ++index) {
      heard.peak = std::max(heard.peak, std::abs(samples[index]));
      if (samples[index - 1] < 0 && samples[index] >= 0) heard.hertz += 2 / time.count();
    }
    return heard;
  }

 private:
  ALCdevice* mDevice = alcLoopbackOpenDeviceSOFT(nullptr);
};

TEST(Mixer, FollowsVolumeAndPitch) {
  const Loopback device;
  Mixer mixer(device.Output());
  mixer.Start(1, Tone(0.1s, 500), {.loops = true});
  const Heard plain = device.Listen();
  EXPECT_GT(plain.peak, 0.25f);
  EXPECT_NEAR(plain.hertz, 500, 15);

  mixer.Change(1, {.volume = 0.5f, .pitch = 2, .loops = true});
  const Heard changed = device.Listen();
  EXPECT_NEAR(changed.peak / plain.peak, 0.5f, 0.03f);
  EXPECT_NEAR(changed.hertz, 1000, 15);
}

TEST(Mixer, GoesOnWhereItPausedAndNeverRestartsWhatHasEnded) {
  const Loopback device;
  Mixer mixer(device.Output());
  mixer.Start(1, Tone(0.5s), {.isPaused = true});
  EXPECT_TRUE(device.Listen().IsSilence());
  mixer.Change(1, {});
  EXPECT_FALSE(device.Listen().IsSilence());
  EXPECT_TRUE(mixer.Sweep());

  mixer.Change(1, {.isPaused = true});
  EXPECT_TRUE(device.Listen(1s).IsSilence());
  EXPECT_FALSE(mixer.Sweep()) << "a paused voice must let the device sleep";
  mixer.Sleep();

  mixer.Change(1, {});
  EXPECT_TRUE(mixer.IsAwake());
  EXPECT_FALSE(device.Listen().IsSilence());
  // The 0.3 s left have ended well before the half that is measured. OpenAL Soft 1.24 fades a pause
  // out, and a voice resumed after one rings on for about 50 ms at a fifth of its level.
  EXPECT_TRUE(device.Listen(0.4s).IsSilence());
  mixer.Change(1, {.volume = 0.9f});
  EXPECT_TRUE(device.Listen().IsSilence());
}

TEST(Speakers, PlayOnceASlowDeviceHasOpenedAndStopWithTheVoice) {
  const Loopback device;
  std::promise<void> mayOpen;
  Speakers speakers([&] {
    mayOpen.get_future().wait();
    return device.Output();
  });
  auto voice = speakers.Play(Tone(0.1s), {.loops = true});
  mayOpen.set_value();
  ASSERT_TRUE(Eventually([] { return alcGetCurrentContext() != nullptr; }));
  EXPECT_TRUE(Eventually([&] { return !device.Listen().IsSilence(); }));

  voice->Change({.pitch = 2, .loops = true});
  EXPECT_TRUE(Eventually([&] { return std::abs(device.Listen().hertz - 2000) < 15; }));
  voice.reset();
  EXPECT_TRUE(Eventually([&] { return device.Listen().IsSilence(); }));
}

// A sound server that stops answering holds the thread inside the library. The speakers go without
// it, and it ends by itself once the call returns, with nothing of theirs left to touch.
TEST(Speakers, GoWithoutWaitingForADeviceThatNeverOpens) {
  const auto mayOpen = std::make_shared<std::promise<void>>();
  {
    Speakers speakers([mayOpen] {
      mayOpen->get_future().wait();
      return AudioOutput{};
    });
    auto voice = speakers.Play(Tone(0.1s), {.loops = true});
  }
  mayOpen->set_value();
}

TEST(Mixer, TakesEveryCallWithoutASoundCard) {
  Mixer mixer({});
  mixer.Start(1, Tone(1s), {});
  mixer.Change(1, {.volume = 0.5f});
  EXPECT_FALSE(mixer.Sweep());
  EXPECT_FALSE(mixer.IsAwake());
  mixer.Stop(1);
}

TEST(SoundFile, EveryClipOfTheGameDecodesToTheLengthThatItsHeadGives) {
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KELVADRA_ASSETS)) {
    if (entry.path().extension() != ".wav" && entry.path().extension() != ".mp3") continue;
    const std::string bytes = ReadFile(entry.path()).value();
    const auto [channels, sampleRate, samples] = DecodeSound(bytes);
    ASSERT_FALSE(samples.empty()) << entry;
    EXPECT_NEAR(MeasureSound(bytes).count(), 1.0 * samples.size() / channels / sampleRate, 0.001)
        << entry;
    ++clips;
  }
  EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace platform
