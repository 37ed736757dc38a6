/*
 * Plays sound effects on a pool of reusable players. The public play methods all end in
 * PlayEffect, which takes a free player, loads the clip and starts it. The player puts itself back
 * on the free list through its PlaybackComplete stream. Marks kept by path let once-only plays be
 * dropped while an earlier one counts as playing.
 */
#include "resources/sound_manager.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "foundation/log_manager.h"
#include "resources/asset_loader.h"

namespace Vostrel::Scripts::Sound {

void SoundManager::SetUp() {
  // OnCreate, PlayEffect and Music all come through here, so whichever runs first builds the pool
  // and the later calls do nothing.
  if (_initialized) return;
  _initialized = true;
  backgroundAudioSource = GetNode().GetOrAdd<AudioSource>();
  GrowPool(_initialPoolSize);
}

void SoundManager::GrowPool(int count) {
  for (int made = 0; made < count; ++made) {
    Node& node =
        GetNode().AddChild(fmt::format("{}{}", SOUNDPLAYER_GO_NAMEBASE, ++_soundPlayerNameIndex));
    // The players live in a deque because growing it at the end leaves their addresses valid. The
    // free list and the subscribers hold pointers to them.
    SoundPlayer& player = _soundPlayers.emplace_back(node.Add<AudioSource>(), *this);
    player.PlaybackComplete.Subscribe(
        [this](SoundPlayer* freed) { _soundPlayerPool.push_back(freed); });
    // A new player has not played yet and so emits nothing; it must be put on the free list by
    // hand.
    _soundPlayerPool.push_back(&player);
  }
}

Subscription SoundManager::StartCoroutine(Routine routine) {
  return StartRoutine(this, std::move(routine));
}

void SoundManager::PlaySound(std::string_view path, PlayMode mode, float volumeScale, bool once,
                             SoundCallback onFinish) {
  // The lookup adds a false mark for a new path, so its first once-only play goes through.
  if (once && _soundPlayingDict[std::string(path)]) return;
  PlayEffect(path, {.mode = mode, .volume = volumeScale, .onFinish = std::move(onFinish)});
}

void SoundManager::SoundPlayFinished(std::string_view path, const AudioClipPtr& /*clip*/) {
  // Looked up, because making a key would allocate in the middle of a drag.
  const auto mark = _soundPlayingDict.find(path);
  if (mark != _soundPlayingDict.end()) mark->second = false;
}

AudioSource* SoundManager::_PlaySound(std::string_view path, SoundCallback onFinish) {
  return PlaySound(path, 1, 1, std::move(onFinish));
}

AudioSource* SoundManager::PlaySound(std::string_view path, float volume, float pitch,
                                     SoundCallback onFinish) {
  return PlayEffect(path, {.volume = volume, .pitch = pitch, .onFinish = std::move(onFinish)});
}

AudioSource* SoundManager::PlaySoundPositioned(std::string_view path, Vec2 position,
                                               SoundCallback onFinish) {
  return PlaySoundPositioned(path, 1, 1, position, std::move(onFinish));
}

AudioSource* SoundManager::PlaySoundPositioned(std::string_view path, Node& target,
                                               SoundCallback onFinish) {
  return PlaySoundPositioned(path, 1, 1, target, std::move(onFinish));
}

AudioSource* SoundManager::PlaySoundPositioned(std::string_view path, float volume, float pitch,
                                               Vec2 position, SoundCallback onFinish) {
  // These values follow the field order of Playback. Volume and pitch are both floats, so swapping
  // them would still compile.
  return PlayEffect(path, {PlayMode::Positioned, volume, pitch, position, {}, std::move(onFinish)});
}

AudioSource* SoundManager::PlaySoundPositioned(std::string_view path, float volume, float pitch,
                                               Node& target, SoundCallback onFinish) {
  return PlayEffect(path, {PlayMode::Tracking, volume, pitch, {}, target, std::move(onFinish)});
}

AudioSource* SoundManager::PlayEffect(std::string_view path, Playback playback) {
  SetUp();
  if (path.empty()) return nullptr;
  // With four players busy, a fifth sound adds one more player. If growth is not allowed, the
  // sound is dropped and the caller gets null.
  if (_soundPlayerPool.empty() && _canGrowPool) GrowPool(1);
  if (_soundPlayerPool.empty()) return nullptr;

  SoundEntity& entity = PickEntity(path);
  entity.audioClip = AssetLoader::LoadAsset<AudioClip>(path);
  if (!entity.audioClip) {
    LogManager::LogError("The sound cannot be loaded: ", path);
    return nullptr;
  }
  // Set only after the clip has loaded, so a failed play leaves no mark that would block a later
  // once-only one.
  _soundPlayingDict[entity.soundType] = true;
  AudioSource& source = _soundPlayerPool.back()->Play(entity, std::move(playback));
  // Removed only after Play returns: if Play throws over an unknown mode, the player stays on the
  // free list.
  _soundPlayerPool.pop_back();
  return &source;
}

SoundManager::SoundEntity& SoundManager::PickEntity(std::string_view path) {
  std::vector<SoundEntity>& entities = _soundMap[std::string(path)];
  // A new path gets one entry whose volume and pitch ranges run from 1 to 1, which leaves the
  // values asked for unchanged.
  if (entities.empty()) entities.push_back({.soundType = std::string(path)});
  return entities[CosmeticRandom().Range(0, std::ssize(entities))];
}

}  // namespace Vostrel::Scripts::Sound
