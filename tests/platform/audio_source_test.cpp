/*
 * Drives an audio source through simulated time and compares what it says of itself with the
 * sounds that the host has on record. The clip lasts one second, so each expected end follows from
 * the time played, the pitch, the loop and the pauses.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/captured_log.h"
#include "support/test_engine.h"
#include "support/tone.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::Test, public TestEngine {
 protected:
  AudioSourceTest() { source.clip = Tone(1s); }

  const platform::PlayedSound& LastSound() const { return host.PlayedSounds().back(); }

  // Brackets the end: the sound must still play two frames before `time` and be over two frames
  // after it.
  void ExpectEndAfter(Seconds time) {
    Advance(time - 2 * FRAME);
    EXPECT_TRUE(source.IsPlaying());
    Frames(4);
    EXPECT_FALSE(source.IsPlaying());
  }

  AudioSource& source = Scene::Current().CreateNode("speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAtThePitchOfEachMoment) {
  EXPECT_EQ(source.clip->Length(), 1s);
  source.Play();
  Advance(0.5s);
  source.SetPitch(2);
  // Half of the clip is left, and at double pitch that takes 0.25 s.
  ExpectEndAfter(0.25s);

  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "a sound that has ended stays ended";
}

TEST_F(AudioSourceTest, ALoopThatIsSwitchedOffFinishesItsPass) {
  source.SetLoop(true);
  source.Play();
  Advance(2.25s);
  source.SetLoop(false);
  // After 2.25 s the third pass is a quarter done, so 0.75 s of it remain.
  ExpectEndAfter(0.75s);
}

TEST_F(AudioSourceTest, WaitsWhileTheApplicationIsPaused) {
  source.Play();
  Advance(0.5s);
  Pause();
  Advance(3s);
  EXPECT_TRUE(LastSound().settings.isPaused);
  Resume();
  EXPECT_FALSE(LastSound().settings.isPaused);
  // The 3 s of the pause do not count, which leaves half of the clip.
  ExpectEndAfter(0.5s);
}

TEST_F(AudioSourceTest, PlayRestartsItsClipAndLeavesOneShotsAlone) {
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(Tone(2s));
  source.Play();
  ASSERT_EQ(host.PlayedSounds().size(), 3u);
  // The record is in order of playing: the first Play, the one-shot, the second Play.
  EXPECT_TRUE(host.PlayedSounds()[0].isStopped);
  EXPECT_FALSE(host.PlayedSounds()[1].isStopped);
  EXPECT_FALSE(host.PlayedSounds()[1].settings.loops);

  // Unlike a restart, hiding the source stops its one-shots too.
  source.Hide();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(host.PlayedSounds(),
              testing::Each(testing::Field(&platform::PlayedSound::isStopped, true)));
}

TEST_F(AudioSourceTest, AFadeGoesOnUnderTheMute) {
  source.Play();
  source.SetMute(true);
  VolumeTo(source, 0.25f, 0.2s);
  // The fade ends at 0.2 s, while the source is still muted, so the volume must be there as soon
  // as the mute goes.
  Advance(0.3s);
  EXPECT_EQ(LastSound().settings.volume, 0);
  source.SetMute(false);
  EXPECT_EQ(LastSound().settings.volume, 0.25f);
}

TEST_F(AudioSourceTest, ADamagedClipIsReportedOnceAndPlaysNothing) {
  const CapturedLog log;
  source.clip = std::make_shared<AudioClip>("noise.wav", "RIFF, but not a sound");
  source.SetLoop(true);
  source.Play();
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(host.PlayedSounds(), testing::IsEmpty());
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("noise.wav")));
}

}  // namespace
}  // namespace engine
