/*
 * Routes sound notifications to the sound manager, which registers this mediator when it starts.
 * Effects are dropped while the sound switch is off, and requests to play or fade music while the
 * music switch is off. Pausing is handled before the music switch is asked, so it works with music
 * turned off too.
 */
#include "frame/sound_play_mediator.h"

#include "config/const_define.h"
#include "config/res.h"
#include "frame/game_facade.h"

namespace Vostrel::Scripts::Sound {

void SoundManager::OnStart() {
  GameFacade::Instance().RegisterMediator(std::make_shared<SoundPlayMediator>(*this));
}

// HandleMusic takes a name that it does not test for as a request to play, so a name added here
// needs a branch of its own.
std::vector<std::string_view> SoundPlayMediator::ListNotificationInterests() const {
  return {NotiName::PLAY_SOUND,
          NotiName::PLAY_SOUND_ONCE,
          NotiName::PLAY_HOME_BG_MUSIC,
          NotiName::PLAY_GAME_BG_MUSIC,
          NotiName::PAUSE_BG_MUSIC,
          NotiName::FADE_IN_GAME_BG_MUSIC,
          NotiName::FADE_OUT_GAME_BG_MUSIC};
}

void SoundPlayMediator::HandleNotification(const Notification& notification) {
  if (!mManager) return;
  const std::string_view name = notification.Name();
  if (name == NotiName::PLAY_SOUND) {
    PlayEffect(notification.Body<std::string_view>(), false, {});
  } else if (name == NotiName::PLAY_SOUND_ONCE) {
    const auto& param = notification.Body<SoundParam>();
    PlayEffect(param.soundPath, true, param.playCompleteCallback);
  } else if (name == NotiName::PAUSE_BG_MUSIC) {
    mManager->PauseBackgroundMusic();
  } else if (User().MusicOpened()) {
    HandleMusic(notification);
  }
}

// With the sound switch off, `then` is dropped without being called.
void SoundPlayMediator::PlayEffect(std::string_view path, bool once, SoundCallback then) {
  if (!User().SoundOpened()) return;
  // Holds the manager's handle and not the mediator, and lets the manager finish its own handling
  // before the caller's callback runs.
  const auto onFinish = [manager = mManager, then = std::move(then)](std::string_view played,
                                                                     const AudioClipPtr& clip) {
    manager->SoundPlayFinished(played, clip);
    if (then) then(played, clip);
  };
  mManager->PlaySound(path, SoundManager::PlayMode::Simple, 1, once, onFinish);
}

void SoundPlayMediator::HandleMusic(const Notification& notification) {
  if (notification.Name() == NotiName::FADE_IN_GAME_BG_MUSIC) {
    mManager->FadeInBackgroundMusicToVolume(ConstDefine::IN_GAME_MUSIC_BG_VOL);
  } else if (notification.Name() == NotiName::FADE_OUT_GAME_BG_MUSIC) {
    mManager->FadeOutBackBackgroundToVolume(notification.Body<float>());
  } else if (!mManager->IsSameBackgroundMusic(Res::SND_BACKGROUND)) {
    // The home and game requests share this one track, so going from one to the other does not
    // start it again.
    mManager->PlayBackgroundMusic(Res::SND_BACKGROUND, true, ConstDefine::IN_GAME_MUSIC_BG_VOL);
  }
}

}  // namespace Vostrel::Scripts::Sound
