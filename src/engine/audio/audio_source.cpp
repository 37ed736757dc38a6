#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/host/application.h"

namespace engine {

namespace {

constexpr float MIN_PITCH = 0.01f;

// A device starts a little late, so a one-shot keeps its voice for this long after its end.
constexpr Seconds DEVICE_LAG = 1s;

}  // namespace

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetPitch(float pitch) {
  mPitch = std::max(pitch, MIN_PITCH);
  Refresh();
}

void AudioSource::SetLoop(bool loops) {
  mLoops = loops;
  Refresh();
}

void AudioSource::SetMute(bool muted) {
  mIsMuted = muted;
  Refresh();
}

void AudioSource::Play() {
  std::erase_if(mSounds, [](const Sound& sound) { return !sound.isOneShot; });
  Start(clip, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot) {
  std::erase_if(mSounds, [](const Sound& sound) {
    return sound.isOneShot && sound.Position() > sound.length + DEVICE_LAG;
  });
  Start(shot, true);
}

bool AudioSource::IsPlaying() const { return !std::ranges::all_of(mSounds, &Sound::HasEnded); }

Seconds AudioSource::Sound::Position() const {
  const Seconds position = markPosition + (App().GameTime() - markTime) * settings.pitch;
  return settings.loops ? Seconds(std::fmod(position.count(), length.count())) : position;
}

void AudioSource::Start(const AudioClipPtr& sound, bool isOneShot) {
  if (!sound || sound->Length() == 0s) return;
  const VoiceSettings settings = Settings(isOneShot);
  mSounds.push_back({App().GetHost().Audio().Play(sound, settings), isOneShot, settings,
                     sound->Length(), App().GameTime()});
}

VoiceSettings AudioSource::Settings(bool isOneShot) const {
  return {mIsMuted ? 0 : mVolume, mPitch, mLoops && !isOneShot, App().IsPaused()};
}

void AudioSource::Refresh() {
  for (Sound& sound : mSounds) {
    const VoiceSettings settings = Settings(sound.isOneShot);
    if (sound.HasEnded() || settings == sound.settings) continue;
    sound.markPosition = sound.Position();
    sound.markTime = App().GameTime();
    sound.settings = settings;
    sound.voice->Change(settings);
  }
}

Tween VolumeTo(const Handle<AudioSource>& source, float volume, Seconds duration) {
  return ValueTo<float>(
      source, [source] { return source->Volume(); },
      [source](float value) { source->SetVolume(value); }, volume, duration);
}

}  // namespace engine
