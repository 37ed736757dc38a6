/*
 * Gives each voice an OpenAL source, and each clip one buffer that all its voices share. Start
 * makes both and leaves the settings and the playing to Change; Sweep later frees the sources that
 * have stopped and the buffers whose clips are gone. Without a context no source is ever made, so
 * the other calls find nothing to do.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <utility>

#include <AL/alext.h>

#include "platform/sound/sound_file.h"

namespace platform {

using namespace engine;

namespace {

ALint StateOf(ALuint source) {
  // Stays as it is when the query fails, so such a source counts as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

Mixer::Mixer(AudioOutput output) : mDevice(output.device) {
  if (!mDevice) return;
  // The clips are mixed already, and must not be filtered as if they came from a place in a room.
  output.attributes.insert(output.attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  mContext = alcCreateContext(mDevice, output.attributes.data());
  mIsAwake = mContext && alcMakeContextCurrent(mContext);
}

// Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source, and
// the context goes before its device.
Mixer::~Mixer() {
  if (mContext) {
    while (!mSources.empty()) Stop(mSources.begin()->first);
    for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
  }
  if (mDevice) alcCloseDevice(mDevice);
}

void Mixer::Start(VoiceId id, const AudioClipPtr& clip, const VoiceSettings& settings) {
  if (!mContext) return;
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  mSources.emplace(id, Source{source, clip});
  Change(id, settings);
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
  const auto found = mSources.find(id);
  if (found == mSources.end()) return;
  const ALuint source = found->second.name;
  alSourcef(source, AL_GAIN, settings.volume);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loops);
  if (settings.isPaused) {
    // A source that has played to its end is left alone, so a late change of volume does not start
    // it again.
    alSourcePause(source);
  } else if (const ALint state = StateOf(source); state == AL_INITIAL || state == AL_PAUSED) {
    Wake();
    alSourcePlay(source);
  }
}

void Mixer::Stop(VoiceId id) {
  if (const auto source = mSources.extract(id)) alDeleteSources(1, &source.mapped().name);
}

bool Mixer::Sweep() {
  for (auto next = mSources.begin(); next != mSources.end();) {
    // Steps on before Stop erases the entry, which would invalidate the iterator.
    const auto& [id, source] = *next++;
    if (StateOf(source.name) == AL_STOPPED) Stop(id);
  }
  // Each source holds its clip, so a clip can expire only once its last source is gone; hence
  // sources are swept first.
  std::erase_if(mBuffers, [](const auto& entry) {
    const bool isUnused = entry.first.expired();
    if (isUnused) alDeleteBuffers(1, &entry.second);
    return isUnused;
  });
  // Paused voices do not count as sounding.
  return std::ranges::any_of(
      mSources, [](const auto& entry) { return StateOf(entry.second.name) == AL_PLAYING; });
}

bool Mixer::IsLost() const {
  if (!mDevice || !alcIsExtensionPresent(mDevice, "ALC_EXT_disconnect")) return false;
  ALCint isConnected = ALC_TRUE;
  alcGetIntegerv(mDevice, ALC_CONNECTED, 1, &isConnected);
  return isConnected == ALC_FALSE;
}

void Mixer::Sleep() {
  // With no context mIsAwake is false from the start, so a null device is never paused.
  if (std::exchange(mIsAwake, false)) alcDevicePauseSOFT(mDevice);
}

void Mixer::Wake() {
  if (!std::exchange(mIsAwake, true)) alcDeviceResumeSOFT(mDevice);
}

ALuint Mixer::BufferOf(const AudioClipPtr& clip) {
  const auto [entry, isNew] = mBuffers.try_emplace(clip);
  if (isNew) {
    const auto [channels, sampleRate, samples] = DecodeSound(clip->Encoded());
    // The size is in bytes: 2,000 samples of 16 bits make 4,000.
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 sampleRate);
  }
  return entry->second;
}

}  // namespace platform
