/*
 * Checks effects and music from the request to the freeing of the player. The fixture starts an
 * engine, a user and a SoundManager; tests then ask for sounds directly or by notification, move
 * the clock and look at what the host has played. Effects borrow players from a pool and give them
 * back shortly after the clip ends, while background music has a source of its own on the
 * manager's node.
 */
#include <gmock/gmock.h>

#include "config/res.h"
#include "engine/scene/scene.h"
#include "frame/game_facade.h"
#include "resources/asset_loader.h"
#include "resources/audio_manager.h"
#include "resources/sound_manager.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;

constexpr std::string_view EFFECT = Res::SOUND_SET;

class Sounds : public testing::Test {
 protected:
  Sounds() {
    GameFacade::Instance().RegisterProxy(std::make_unique<UserProxy>([] { return "device"; }));
    test.Frames();
  }

  const auto& Played() const { return test.host.PlayedSounds(); }
  // Goes a little beyond the clip's length, because a player is not yet free at the exact end.
  void PlayOut() { test.Advance(clip->Length() + 0.1s); }
  void Send(std::string_view name) {
    Notify(name);
    // Gives a requested piece of music the frames it needs to load and start. A test that wants to
    // interrupt the loading calls Notify directly.
    test.Frames(2);
  }

  TestEngine test;
  SoundManager& manager = Scene::Current().CreateNode("Sound").Add<SoundManager>();
  AudioClipPtr clip = AssetLoader::LoadAsset<AudioClip>(EFFECT);
};

TEST_F(Sounds, EffectsOverlapWhileTheSwitchIsOn) {
  PlaySound(EFFECT);
  PlaySound(EFFECT);
  User().SetSoundOpened(false);
  PlaySound(EFFECT);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_FALSE(Played()[0].isStopped);
}

TEST_F(Sounds, ThePoolGrowsOneByOneAndReusesThePlayerFreedLast) {
  std::vector<std::string> players;
  const auto play = [&](float pitch) {
    players.push_back(manager.PlaySound(EFFECT, 1, pitch, {})->GetNode().name);
  };
  // A pitch of 4 ends in a quarter of the time, so the second sound, at pitch 1, is the last to
  // finish. Its player, SoundPlayer3, is therefore freed last and reused first.
  for (const float pitch : {4.0f, 1.0f, 4.0f, 4.0f, 4.0f}) play(pitch);
  PlayOut();
  play(1);
  EXPECT_THAT(players, ElementsAre("SoundPlayer4", "SoundPlayer3", "SoundPlayer2", "SoundPlayer1",
                                   "SoundPlayer5", "SoundPlayer3"));
}

TEST_F(Sounds, AFixedPoolDropsSoundsButLosesNoPlayerToAMissingClip) {
  // One player and no growth: a player lost to any of the three failed calls would leave none for
  // the valid one after them.
  SoundManager& fixed = Scene::Current().CreateNode("Fixed").Add<SoundManager>(1, false);
  EXPECT_EQ(fixed._PlaySound("", {}), nullptr);
  EXPECT_EQ(fixed._PlaySound("missing.wav", {}), nullptr);
  EXPECT_THROW(fixed.PlaySound(EFFECT, SoundManager::PlayMode{9}, 1, false, {}), std::logic_error);
  EXPECT_NE(fixed._PlaySound(EFFECT, {}), nullptr);
  test.Advance(clip->Length());
  EXPECT_EQ(fixed._PlaySound(EFFECT, {}), nullptr);
  test.Advance(0.07s);
  EXPECT_NE(fixed._PlaySound(EFFECT, {}), nullptr);
}

TEST_F(Sounds, AOnceOnlyEffectWaitsItsTurnAndMayBeChainedFromItsCallback) {
  int endings = 0;
  SoundParam param{std::string(EFFECT)};
  param.playCompleteCallback = [&](std::string_view path, const AudioClipPtr& played) {
    EXPECT_EQ(path, EFFECT);
    EXPECT_EQ(played, clip);
    // Only the first ending asks again; otherwise each ending would request the next sound without
    // end.
    if (++endings == 1) Notify(NotiName::PLAY_SOUND_ONCE, param);
  };
  Notify(NotiName::PLAY_SOUND_ONCE, param);
  Notify(NotiName::PLAY_SOUND_ONCE, param);
  EXPECT_EQ(Played().size(), 1u);
  PlayOut();
  PlayOut();
  // Three requests were made, two at the start and one from the callback, but just two sounds have
  // played.
  EXPECT_EQ(Played().size(), 2u);
  EXPECT_EQ(endings, 2);
}

TEST_F(Sounds, APausedEffectKeepsItsPlayerUntilItHasReallyEnded) {
  bool hasEnded = false;
  manager._PlaySound(EFFECT, [&](auto&&...) { hasEnded = true; });
  test.Pause();
  PlayOut();
  test.Resume();
  // More than the clip's length has passed on the clock, but during the pause, which does not
  // count towards the end.
  EXPECT_FALSE(hasEnded);
  PlayOut();
  EXPECT_TRUE(hasEnded);
}

TEST_F(Sounds, PlacedPlayersFollowTheirTargetAndThenGoHome) {
  Node& target = Scene::Current().CreateNode("Target");
  const Node& placed = manager.PlaySoundPositioned(EFFECT, Vec2{1, 2}, {})->GetNode();
  const Node& tracking = manager.PlaySoundPositioned(EFFECT, target, {})->GetNode();
  target.SetWorldPosition({3, 4});
  test.Frames();
  EXPECT_EQ(placed.WorldPosition(), Vec2(1, 2));
  EXPECT_EQ(tracking.WorldPosition(), Vec2(3, 4));
  PlayOut();
  // Both players leave their places once finished, so a later sound does not start where the last
  // one was heard.
  EXPECT_EQ(placed.WorldPosition(), Vec2(0, 0));
  EXPECT_EQ(tracking.WorldPosition(), Vec2(0, 0));
}

TEST_F(Sounds, AStoppedPlayerCompletesOnce) {
  SoundManager::SoundPlayer player(Scene::Current().CreateNode("Own").Add<AudioSource>(), manager);
  SoundManager::SoundEntity entity{"effect", clip};
  int completions = 0;
  player.PlaybackComplete.Subscribe([&](auto) { ++completions; });

  player.Play(entity, {.mode = SoundManager::PlayMode::Loop});
  // A looping sound outlasts its clip and completes only when it is stopped.
  PlayOut();
  EXPECT_TRUE(player.IsPlaying());
  player.StopImmediate({});
  player.Play(entity, {.mode = SoundManager::PlayMode::Tracking, .target = manager.GetNode()});
  player.StopImmediate({});
  // Gives the stopped tracking sound time to complete again by mistake; the count must stay at one
  // per Play.
  PlayOut();
  EXPECT_EQ(completions, 2);
  EXPECT_THROW(player.StopImmediate({}), std::logic_error);
}

TEST_F(Sounds, MusicStartsOnceFadesAndRestartsAfterAPause) {
  Send(NotiName::PLAY_GAME_BG_MUSIC);
  EXPECT_TRUE(Played().empty());
  User().SetMusicOpened(true);
  Send(NotiName::PLAY_GAME_BG_MUSIC);
  // Music is already playing, so this second request starts nothing.
  Send(NotiName::PLAY_HOME_BG_MUSIC);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_TRUE(Played()[0].settings.loops);

  const AudioSource& music = *manager.GetNode().Get<AudioSource>();
  Notify(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.2f);
  // The number sent is the volume to fade to, and it must be reached exactly by now. The restart
  // further down brings back 0.7.
  test.Advance(0.65s);
  EXPECT_EQ(music.Volume(), 0.2f);

  Send(NotiName::PAUSE_BG_MUSIC);
  EXPECT_FALSE(music.IsPlaying());
  Send(NotiName::PLAY_HOME_BG_MUSIC);
  EXPECT_EQ(Played().size(), 2u);
  EXPECT_EQ(music.Volume(), 0.7f);
}

TEST_F(Sounds, MusicSwitchedOffWhileItLoadsStaysOff) {
  User().SetMusicOpened(true);
  Notify(NotiName::PLAY_HOME_BG_MUSIC);
  // No frame has run since the request, so the pause arrives before the music has started.
  Send(NotiName::PAUSE_BG_MUSIC);
  EXPECT_TRUE(Played().empty());
}

TEST_F(Sounds, TheAudioManagerObeysItsOwnSwitches) {
  Node& node = Scene::Current().CreateNode("Sources");
  AudioSource& music = node.Add<AudioSource>();
  AudioManager& audio = AudioManager::Instance();
  audio.InitAudioSource({music, node.Add<AudioSource>()});
  audio.PlayBGMusic(clip);
  audio.PlayBGMusic(clip);
  audio.PlayEffectMusic(clip);
  audio.CloseOrOpenEffectMusic();
  audio.PlayEffectMusic(clip);
  // One music and one effect: the repeated music and the effect after the switch was turned off
  // add nothing.
  EXPECT_EQ(Played().size(), 2u);
  audio.CloseOrOpenBGMusic();
  EXPECT_FALSE(music.IsPlaying());
  audio.CloseOrOpenBGMusic();
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace kelvadra
