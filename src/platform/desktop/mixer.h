#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/host/audio_device.h"

namespace platform {

// An open OpenAL device, null without a sound card, and what its context has to be made with.
struct AudioOutput {
  ALCdevice* device = nullptr;
  std::vector<ALCint> attributes;
};

// Plays voices on an OpenAL device, which it takes over. Any call may be slow.
class Mixer {
 public:
  using VoiceId = std::uint64_t;

  explicit Mixer(AudioOutput output);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  void Start(VoiceId id, const engine::AudioClipPtr& clip, const engine::VoiceSettings& settings);

  // Neither minds a voice that has ended.
  void Change(VoiceId id, const engine::VoiceSettings& settings);
  void Stop(VoiceId id);

  // Frees what has ended and returns whether anything still sounds.
  bool Sweep();

  // A device mixes silence as busily as sound unless it is put to sleep. Sound wakes it again.
  void Sleep();
  bool IsAwake() const { return mIsAwake; }

  bool HasDevice() const { return mDevice != nullptr; }

  // Whether the device has gone, as when the sound server ended. Its voices have stopped then, and
  // it never comes back: only a device opened anew plays.
  bool IsLost() const;

 private:
  struct Source {
    ALuint name;
    engine::AudioClipPtr clip;
  };

  ALuint BufferOf(const engine::AudioClipPtr& clip);
  void Wake();

  ALCdevice* mDevice;
  ALCcontext* mContext = nullptr;
  bool mIsAwake = false;
  std::map<VoiceId, Source> mSources;
  std::map<std::weak_ptr<const engine::AudioClip>, ALuint, std::owner_less<>> mBuffers;
};

}  // namespace platform
