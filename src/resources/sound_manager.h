#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/reactive/routine.h"
#include "engine/reactive/stream.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts::Sound {

using SoundCallback = std::function<void(std::string_view path, const AudioClipPtr& clip)>;

// The body of NotiName::PLAY_SOUND_ONCE.
struct SoundParam {
  std::string soundPath;
  SoundCallback playCompleteCallback;
};

// Runs routines for something that is not a component itself.
class ICoroutineControl {
 public:
  virtual ~ICoroutineControl() = default;

  virtual Subscription StartCoroutine(Routine routine) = 0;
  virtual void StopCoroutine(const Subscription& handle) = 0;
};

// Plays the music on its own node and the effects on a pool of players. The game reaches it through
// notifications, so that SoundPlayMediator can apply the player's switches.
class SoundManager final : public Component, public ICoroutineControl {
 public:
  enum class PlayMode { Simple, Loop, Positioned, Tracking };

  // One way of playing a sound.
  struct SoundEntity {
    std::string soundType;
    AudioClipPtr audioClip;
    bool loop = false;
    float volumeLow = 1, volumeHigh = 1;
    float pitchLow = 1, pitchHigh = 1;
  };

  // What one play asks for.
  struct Playback {
    PlayMode mode = PlayMode::Simple;
    float volume = 1;
    float pitch = 1;
    Vec2 position{};      // For Positioned.
    Handle<Node> target;  // For Tracking.
    SoundCallback onFinish;
  };

  // Plays one effect at a time, and says when it is free again.
  class SoundPlayer {
   public:
    SoundPlayer(AudioSource& source, ICoroutineControl& coroutines)
        : _audioSource(source), _audioTransform(source.GetNode()), _coroutines(coroutines) {}

    AudioSource& Play(SoundEntity& entity, Playback playback);

    // The only way for a loop to end. Throws std::logic_error when nothing plays.
    void StopImmediate(Vec2 restorePosition);

    bool IsPlaying() const { return _isWaiting; }

    Subject<SoundPlayer*> PlaybackComplete;

   private:
    void Place(const Playback& playback);
    Routine WaitForEnd(Seconds releaseTime, Vec2 restorePosition);
    void Release(Vec2 restorePosition);
    void DoStopped();

    AudioSource& _audioSource;
    Node& _audioTransform;
    ICoroutineControl& _coroutines;
    std::string _currentSound;
    SoundCallback _currentCallback;
    Subscription _currentCoroutine;
    Subscription _tracking;
    bool _isWaiting = false;
  };

  static constexpr Seconds RELEASE_MARGIN = 0.05s;
  static constexpr Seconds RETRYRELEASE_WAIT = 0.1s;
  static constexpr std::string_view SOUNDPLAYER_GO_NAMEBASE = "SoundPlayer";

  explicit SoundManager(int initialPoolSize = 4, bool canGrowPool = true)
      : _initialPoolSize(initialPoolSize), _canGrowPool(canGrowPool) {}

  // A once-only play is dropped while its path is marked as playing. Every play sets that mark, and
  // only SoundPlayFinished clears it.
  void PlaySound(std::string_view path, PlayMode mode, float volumeScale, bool once,
                 SoundCallback onFinish);
  void SoundPlayFinished(std::string_view path, const AudioClipPtr& clip);

  // These give the source that plays, or null when nothing does.
  AudioSource* _PlaySound(std::string_view path, SoundCallback onFinish);
  AudioSource* PlaySound(std::string_view path, float volume, float pitch, SoundCallback onFinish);
  AudioSource* PlaySoundPositioned(std::string_view path, Vec2 position, SoundCallback onFinish);
  AudioSource* PlaySoundPositioned(std::string_view path, Node& target, SoundCallback onFinish);
  AudioSource* PlaySoundPositioned(std::string_view path, float volume, float pitch, Vec2 position,
                                   SoundCallback onFinish);
  AudioSource* PlaySoundPositioned(std::string_view path, float volume, float pitch, Node& target,
                                   SoundCallback onFinish);

  void PlayBackgroundMusic(std::string_view path, bool loop, float volume);
  bool IsSameBackgroundMusic(std::string_view path) const;
  void FadeInBackgroundMusicToVolume(float volume);
  void FadeOutBackBackgroundToVolume(float volume);
  void PauseBackgroundMusic();
  void MuteBackgroundMusic(bool mute);
  void ResumeBackgroundMusic();

  Subscription StartCoroutine(Routine routine) override;
  void StopCoroutine(const Subscription& handle) override { handle.Dispose(); }

 private:
  void OnCreate() override { SetUp(); }

  // Registers the mediator, and is defined beside it in frame/.
  void OnStart() override;

  void SetUp();
  void GrowPool(int count);
  AudioSource* PlayEffect(std::string_view path, Playback playback);
  SoundEntity& PickEntity(std::string_view path);
  AudioSource& Music();

  int _initialPoolSize;
  bool _canGrowPool;
  bool _initialized = false;
  std::map<std::string, std::vector<SoundEntity>, std::less<>> _soundMap;
  std::map<std::string, bool, std::less<>> _soundPlayingDict;
  std::deque<SoundPlayer> _soundPlayers;
  std::vector<SoundPlayer*> _soundPlayerPool;  // The free ones, the last freed on top.
  int _soundPlayerNameIndex = 0;

  Handle<AudioSource> backgroundAudioSource;
  bool _backgroundInitialized = false;
  std::string mCurrentBackgroundMusicPath;
};

}  // namespace Vostrel::Scripts::Sound
