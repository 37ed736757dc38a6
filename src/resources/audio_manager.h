#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace Orvantel {

// Switches over two sources that it is given. They are not stored: the game plays through
// SoundManager, under the switches of the user data.
class AudioManager final : public Singleton<AudioManager> {
 public:
  // The first is for music and the second for effects. Without them nothing plays.
  void InitAudioSource(std::array<Handle<AudioSource>, 2> sources) { audioSource = sources; }

  void PlayBGMusic(const AudioClipPtr& clip);
  void PlayEffectMusic(const AudioClipPtr& clip);
  void CloseBGMusic();
  void OpenBGMusic();

  void CloseOrOpenBGMusic();
  void CloseOrOpenEffectMusic() { playEffectMusic = !playEffectMusic; }
  void OpenOrCloseVibrate() { playVibrate = !playVibrate; }
  bool IsEffectOpen() const { return playEffectMusic; }
  bool IsVibrateOpen() const { return playVibrate; }

 private:
  friend Singleton;

  AudioManager() = default;

  AudioSource* Music() const { return audioSource[0].Get(); }
  AudioSource* Effects() const { return audioSource[1].Get(); }

  std::array<Handle<AudioSource>, 2> audioSource;
  bool playEffectMusic = true;
  bool playBGMusic = true;
  bool playVibrate = true;
};

}  // namespace Orvantel
