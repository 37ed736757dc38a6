/*
 * Works the settings, consent and rating dialogs by tapping, and checks the outcome in the scene,
 * the user record, and the sounds and addresses that the host received. Scenarios about what is
 * remembered run several launches on one Device, while those about a single sitting use a Player
 * directly. The rating dialog gets a new Device for each answer, because any answer marks the
 * player as asked.
 */
#include "engine/canvas/controls.h"
#include "scenario/classic_aids.h"
#include "standins/local_device.h"
#include "support/stand_in_config.h"

namespace kelvadra {
namespace {

using namespace WindowName;
using testing::StartsWith;

constexpr const char* SWITCHES[] = {"soundToggle", "musicToggle", "notiToggle", "vibrateToggle"};
constexpr std::string_view TERMS_PAGE = "https://kelvadra.example/terms.html";
constexpr std::string_view PRIVACY_PAGE = "https://kelvadra.example/privacy.html";

// Reads what is drawn, not the user record. A switch counts as on while its targetGraphic is not
// running, and the results follow the order of SWITCHES: sound, music, notifications, vibration.
// The dialog must be open.
std::vector<bool> SwitchesAsShown() {
  std::vector<bool> shown;
  for (const char* name : SWITCHES) {
    shown.push_back(!Scene::Current().Find(name)->Get<Toggle>()->targetGraphic->IsRunning());
  }
  return shown;
}

// Looping is what tells music from effects here; a loop that is paused, stopped or at volume zero
// counts as silence.
bool IsMusicPlaying(const Player& player) {
  return std::ranges::any_of(player.host.PlayedSounds(), [](const platform::PlayedSound& sound) {
    return sound.settings.loops && !sound.settings.isPaused && !sound.isStopped &&
           sound.settings.volume > 0;
  });
}

TEST(SettingsDialog, TheSwitchesTakeEffectAtOnceAndOutlastTheLaunch) {
  Device device(Given::ReturningPlayer);
  device.Run([](Player& player) {
    player.Tap("setting");
    EXPECT_THAT(SwitchesAsShown(), ElementsAre(true, false, true, true));
    EXPECT_FALSE(IsMusicPlaying(player));
    for (const char* name : SWITCHES) player.Tap(name);
    player.Wait(2s);
    EXPECT_THAT(SwitchesAsShown(), ElementsAre(false, true, false, false));
    EXPECT_TRUE(IsMusicPlaying(player));
    EXPECT_THAT(OutboxNames("Click"), ElementsAre("Click_Sound_Off", "Click_Music_On"));
  });
  device.Run([](Player& player) {
    // Checked before the dialog opens, so the values come from the saved record.
    EXPECT_FALSE(User().NotiOpened() || User().VibrateOpened());
    player.Tap("setting");
    player.Wait(2s);
    EXPECT_THAT(SwitchesAsShown(), ElementsAre(false, true, false, false));
    // The sound was switched off in the launch before, so even the tap on the settings button must
    // be silent.
    EXPECT_EQ(player.TimesHeard(Res::SND_UI_CLICK), 0);
    EXPECT_TRUE(IsMusicPlaying(player));
    player.Tap("musicToggle");
    player.Wait(2s);
    EXPECT_FALSE(IsMusicPlaying(player));
  });
}

TEST(SettingsDialog, ShowsTheBannerAndWorksAgainHoweverItWasClosed) {
  Player player(Given::ReturningPlayer);
  // Key, button, key: the dialog is thus reopened once after each way of closing it.
  for (const bool byKey : {true, false, true}) {
    player.Tap("setting");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("SampleBanner"));
    const bool wasOn = User().VibrateOpened();
    player.Tap("vibrateToggle");
    EXPECT_NE(User().VibrateOpened(), wasOn);
    byKey ? player.Back() : player.Tap("closeButton");
    EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));
    EXPECT_FALSE(player.Sees("SampleBanner"));
  }
}

TEST(SettingsDialog, LeadsToTheMailTheStoreAndTheLegalPages) {
  Player player(Given::ReturningPlayer);
  player.closesCards = false;
  for (const char* button :
       {"setting", "supportButton", "rateusButton", "aboutButton", "terms", "privacy"}) {
    player.Tap(button);
  }
  // In a consent region the privacy button asks for consent anew.
  player.Tap("consentDecline");
  SetStandIn("consentRegion", "other");
  player.Tap("privacy");
  // The privacy page is listed once although its button was tapped twice, as the first tap led to
  // the consent dialog.
  EXPECT_THAT(player.host.OpenedUrls(),
              ElementsAre(StartsWith("mailto:support@kelvadra.example?"),
                          "market://details?id=org.example.kelvadra", TERMS_PAGE, PRIVACY_PAGE));
  player.Tap("close");
  EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI, SETTING_VIEW_UI));
}

TEST(ConsentDialog, ComesBackUntilItIsAccepted) {
  Device device([] {
    Given::ReturningPlayer();
    User().SetPopGDPR(false);
  });
  device.Run([](Player& player) {
    player.Tap("terms");
    player.Tap("privacy");
    EXPECT_THAT(player.host.OpenedUrls(), ElementsAre(TERMS_PAGE, PRIVACY_PAGE));
    EXPECT_THAT(player.Text("content"), testing::Not(testing::HasSubstr("%")));
    player.Back();
    EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));
  });
  device.Run([](Player& player) {
    // Tapping a missing button fails the launch, so this also proves that closing with the back
    // key did not count as consent.
    player.Tap("accept");
    player.StartClassic();
  });
  device.Run(
      [](Player& player) { EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI)); });
}

TEST(RatingDialog, LiesOverTheSecondResultAndOnlyThumbsUpAsksForAReview) {
  for (const std::string_view answer : {"upVoteBtn", "downVoteBtn", "closeBtn"}) {
    SCOPED_TRACE(answer);
    Device device([] {
      // A best of 900 keeps the 100 points below from being a record, which would open another
      // result window. The count of 1 makes this loss the second result.
      Given::BestScore(900);
      User().SetGameOverCount(1);
    });
    device.Run([&](Player& player) {
      player.StartClassic();
      LoseWith(player, 100);
      player.WaitFor(RATE_US_VIEW);
      EXPECT_THAT(SettledWindows(player),
                  ElementsAre(CORE_GAME_VIEW, GAME_OVER_VIEW, RATE_US_VIEW));
      player.Tap(answer);
      EXPECT_THAT(SettledWindows(player), ElementsAre(CORE_GAME_VIEW, GAME_OVER_VIEW));
      // The comparison turns into 1 for the thumbs up and 0 for the other answers.
      EXPECT_EQ(Scene::Current().Find<LocalReview>()->LaunchCount(), answer == "upVoteBtn");
      EXPECT_TRUE(User().PopRate());
    });
  }
}

}  // namespace
}  // namespace kelvadra
