/*
 * Controls the single music source, apart from the effect players. The path of the wanted track is
 * shared state: it is set before loading begins, and a finished load starts only if its path is
 * still the wanted one.
 */
#include "config/res.h"
#include "resources/asset_loader.h"
#include "resources/sound_manager.h"

namespace Vostrel::Scripts::Sound {

AudioSource& SoundManager::Music() {
  // Makes sure the source exists even when music is asked for before OnCreate has run.
  SetUp();
  return *backgroundAudioSource;
}

void SoundManager::PlayBackgroundMusic(std::string_view path, bool loop, float volume) {
  mCurrentBackgroundMusicPath = path;
  // The callback may run after the caller's string is gone, so it owns a copy of the path. The
  // check of `self` comes first because the path comparison reads a member.
  const auto start = [=, this, self = Owner(this), path = std::string(path)](AudioClipPtr clip) {
    // The music may have been switched off or changed while the track was loading.
    if (!self || path != mCurrentBackgroundMusicPath) return;
    _backgroundInitialized = true;
    AudioSource& music = Music();
    music.clip = std::move(clip);
    music.SetLoop(loop);
    music.SetMute(false);
    music.SetVolume(volume);
    music.Play();
  };
  AssetLoader::LoadAssetAsync<AudioClip>(path, start);
}

bool SoundManager::IsSameBackgroundMusic(std::string_view path) const {
  return path == mCurrentBackgroundMusicPath && backgroundAudioSource &&
         backgroundAudioSource->IsPlaying();
}

void SoundManager::FadeInBackgroundMusicToVolume(float volume) { VolumeTo(Music(), volume, 0.4s); }

void SoundManager::FadeOutBackBackgroundToVolume(float volume) { VolumeTo(Music(), volume, 0.6s); }

void SoundManager::PauseBackgroundMusic() {
  // Clearing the path also makes a track that is still loading drop itself on arrival.
  mCurrentBackgroundMusicPath.clear();
  Music().Stop();
}

void SoundManager::MuteBackgroundMusic(bool mute) { Music().SetMute(mute); }

void SoundManager::ResumeBackgroundMusic() {
  // Once a track has been started, resuming only lifts the mute. Before that, it starts the
  // default track, looped and at full volume.
  if (_backgroundInitialized) return MuteBackgroundMusic(false);
  PlayBackgroundMusic(Res::SND_BACKGROUND, true, 1);
}

}  // namespace Vostrel::Scripts::Sound
