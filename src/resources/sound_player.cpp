/*
 * Runs one effect from start to release on a player's own audio source. Play places the node,
 * starts the clip and, unless it loops, starts a routine that waits for the end. That routine and
 * StopImmediate both finish through Release, which puts the node back, frees the player and then
 * tells the caller.
 */
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "resources/sound_manager.h"

namespace Vostrel::Scripts::Sound {

AudioSource& SoundManager::SoundPlayer::Play(SoundEntity& entity, Playback playback) {
  // Read before Place moves the node, so that Release can put it back.
  const Vec2 home = _audioTransform.WorldPosition();
  // Comes before the player's fields change, so an unknown mode throws while they are still
  // untouched.
  Place(playback);
  _currentSound = entity.soundType;
  _currentCallback = std::move(playback.onFinish);
  entity.loop = playback.mode == PlayMode::Loop;

  Random& random = CosmeticRandom();
  _audioSource.SetPitch(random.Between(entity.pitchLow, entity.pitchHigh) * playback.pitch);
  _audioSource.SetVolume(random.Between(entity.volumeLow, entity.volumeHigh) * playback.volume);
  _audioSource.clip = entity.audioClip;
  _audioSource.SetLoop(entity.loop);
  _audioSource.Play();

  _isWaiting = true;
  if (!entity.loop) {
    // Pitch changes the speed: a 2 s clip at pitch 2 lasts 1 s. The value read back includes the
    // random factor.
    const Seconds releaseTime = entity.audioClip->Length() / _audioSource.Pitch();
    _currentCoroutine = _coroutines.StartCoroutine(WaitForEnd(releaseTime, home));
  }
  return _audioSource;
}

void SoundManager::SoundPlayer::Place(const Playback& playback) {
  const auto follow = [this, target = playback.target] {
    if (target) _audioTransform.SetWorldPosition(target->WorldPosition());
  };
  switch (playback.mode) {
    case PlayMode::Simple:
    case PlayMode::Loop: return;
    case PlayMode::Positioned: return _audioTransform.SetWorldPosition(playback.position);
    case PlayMode::Tracking:
      _tracking = Timer::EveryFrame().Subscribe(_audioTransform, follow);
      // Follows once at once, so the sound does not start at the old place. When the target is
      // gone, the node stays where it was last.
      return follow();
  }
  throw std::logic_error(fmt::format("Cannot process unknown {0} '{1}'.", "PlayMode",
                                     static_cast<int>(playback.mode)));
}

Routine SoundManager::SoundPlayer::WaitForEnd(Seconds releaseTime, Vec2 restorePosition) {
  // A clip due to end after 2 s is first checked at 2.05 s, then every 0.1 s for as long as the
  // source still plays.
  co_await Timer::AfterRealTime(releaseTime + RELEASE_MARGIN);
  while (_audioSource.IsPlaying()) co_await Timer::After(RETRYRELEASE_WAIT);
  Release(restorePosition);
}

void SoundManager::SoundPlayer::StopImmediate(Vec2 restorePosition) {
  if (!_isWaiting) throw std::logic_error("Cannot stop, no active playback is registered.");
  _audioSource.Stop();
  // Left running, the routine would release the player a second time and put it on the free list
  // twice.
  _coroutines.StopCoroutine(_currentCoroutine);
  Release(restorePosition);
}

void SoundManager::SoundPlayer::Release(Vec2 restorePosition) {
  // Ended first, or the next frame's update could move the node away from the restored position.
  _tracking.Dispose();
  _audioTransform.SetWorldPosition(restorePosition);
  _isWaiting = false;
  DoStopped();
}

void SoundManager::SoundPlayer::DoStopped() {
  if (_isWaiting) {
    throw std::logic_error(
        "Playback completion handling cannot execute. Active playback still registered.");
  }
  // A callback that plays another sound gets this very player, so it is emptied first.
  const SoundCallback callback = std::exchange(_currentCallback, {});
  const std::string path = std::exchange(_currentSound, {});
  const AudioClipPtr clip = _audioSource.clip;
  _currentCoroutine = {};
  PlaybackComplete.Emit(this);
  // The player may already be playing again during this call, so the callback gets the local
  // copies.
  if (callback) callback(path, clip);
}

}  // namespace Vostrel::Scripts::Sound
