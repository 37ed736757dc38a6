/*
 * Plays music and one-shot effects through the two sources given to InitAudioSource, and does
 * nothing for a source that is absent.
 */
#include "resources/audio_manager.h"

namespace Orvantel {

void AudioManager::PlayBGMusic(const AudioClipPtr& clip) {
  AudioSource* music = Music();
  // A clip that is already playing goes on rather than starting over.
  if (!music || (music->clip == clip && music->IsPlaying())) return;
  music->clip = clip;
  music->SetLoop(true);
  music->Play();
}

void AudioManager::PlayEffectMusic(const AudioClipPtr& clip) {
  if (playEffectMusic && Effects()) Effects()->PlayOneShot(clip);
}

void AudioManager::CloseBGMusic() {
  if (Music()) Music()->Stop();
}

void AudioManager::OpenBGMusic() {
  if (Music()) Music()->Play();
}

void AudioManager::CloseOrOpenBGMusic() {
  playBGMusic = !playBGMusic;
  playBGMusic ? OpenBGMusic() : CloseBGMusic();
}

}  // namespace Orvantel
