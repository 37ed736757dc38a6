#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/host/audio_device.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

// Plays a clip. Whether it is playing follows game time, so sound waits while the application is
// paused. Hiding or disabling the source stops it.
class AudioSource final : public Component {
 public:
  // What Play starts; changing it leaves the running sound alone.
  AudioClipPtr clip;

  float Volume() const { return mVolume; }
  void SetVolume(float volume);

  // The speed of playing, which is kept above zero.
  float Pitch() const { return mPitch; }
  void SetPitch(float pitch);

  bool Loops() const { return mLoops; }
  void SetLoop(bool loops);

  bool IsMuted() const { return mIsMuted; }
  void SetMute(bool muted);

  // Starts the clip from its beginning. Without one it only stops what Play started before.
  void Play();

  // Plays a clip once, over whatever else the source plays.
  void PlayOneShot(const AudioClipPtr& shot);

  void Stop() { mSounds.clear(); }
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool /*paused*/) override { Refresh(); }

 private:
  struct Sound {
    Seconds Position() const;
    bool HasEnded() const { return !settings.loops && Position() >= length; }

    std::unique_ptr<Voice> voice;
    bool isOneShot;
    VoiceSettings settings;
    Seconds length;

    // The place in the clip at the game time when the settings last changed.
    Seconds markTime;
    Seconds markPosition{};
  };

  void Start(const AudioClipPtr& sound, bool isOneShot);
  VoiceSettings Settings(bool isOneShot) const;
  void Refresh();

  float mVolume = 1;
  float mPitch = 1;
  bool mLoops = false;
  bool mIsMuted = false;
  std::vector<Sound> mSounds;
};

Tween VolumeTo(const Handle<AudioSource>& source, float volume, Seconds duration);

}  // namespace engine
