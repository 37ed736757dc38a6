/*
 * Builds the sample ads, the consent card and the banner, and runs a card from its fade-in to its
 * end. A builder adds a SampleCard to a stretched node, fills it, and translates the labels once
 * they are all in place. The card reports through signals, to which the owner subscribes after the
 * builder returns. The buttons and the Back key all end in Close, which fades the card out,
 * destroys its node and emits closed.
 */
#include "standins/sample_cards.h"

#include "engine/reactive/timer.h"
#include "engine/tween/motions.h"
#include "templates/kit.h"
#include "ui/localize.h"

namespace kelvadra {
namespace {

constexpr std::string_view GEMS[] = {"tex_green_diamond", "tex_yellow_diamond", "tex_red_diamond"};

// Has to run after the last label is added. Labels in hidden nodes are included, so they are
// translated before they are first shown.
void LocalizeAll(Node& root) {
  for (Label* label : root.GetAllInChildren<Label>(Hidden::Include)) Localize(*label);
}

SampleCard& AddCard(Node& layer, std::string_view name) {
  return AddStretched(layer, name).Add<SampleCard>();
}

void ClosesOn(SampleCard& card, const Button& button) {
  button.clicks.Subscribe([&card] { card.Close(); });
}

// Returns the panel, whose lower end is free when it is taller than an interstitial's.
Node& AddAdvertisement(SampleCard& card, float height) {
  AddBackground(card, GAME_BACKGROUND);
  AddShade(card, Palette::DIMMER.WithAlpha(0.55f));
  Node& panel = AddPanel(card, {}, {900, height});
  // The contents hang from the upper edge, so a taller panel gains room only below. At height 800
  // the picture is at 400 - 330 = 70, at 960 it is at 150, the same distance from the top.
  const float top = height / 2;
  AddRibbon(panel, "UI_AD_SAMPLE", {0, top}, 540);

  Button& picture = AddPlainButton(panel, "adPicture", {0, top - 330}, {700, 320});
  AddRays(picture.face, {}, 480, Palette::GOLD.WithAlpha(0.55f));
  AddSprite(picture.face, GEMS[0], {-225, -15}, 1.5f);
  AddSprite(picture.face, GEMS[2], {225, -15}, 1.5f);
  AddSprite(picture.face, GEMS[1], {}, 2.2f);
  picture.clicks.Subscribe([&card] { card.clicked.Emit(); });

  AddParagraph(panel, "UI_AD_SAMPLE_DESC", {0, top - 610}, {720, 160});
  ClosesOn(card, AddCloseButton(panel, "adClose"));
  return panel;
}

}  // namespace

void SampleCard::OnCreate() {
  GetNode().opacity = 0;
  // Real time is used because LocalMediation pauses the game as it shows an ad.
  OpacityTo(*this, 1, FADE_TIME).InRealTime();
  Input::Current().keys.Subscribe(this, [this](const KeyEvent& event) {
    // The card closes when Back is released, not when it is pressed.
    if (event.key != Key::Back || event.isDown) return;
    Input::Current().Swallow(Key::Back);
    Close();
  });
}

// Calls itself through a timer once a second. Started with 3, it shows 3, 2 and 1 and emits
// rewarded three seconds after the start. The start value must not be negative, as the count would
// never meet 0.
void SampleCard::CountDown(Label& status, int seconds) {
  if (seconds == 0) {
    status.SetText(I18N::T("UI_AD_REWARD_EARNED"));
    return rewarded.Emit();
  }
  status.SetText(I18N::T("UI_AD_REWARD_COUNTDOWN", std::to_string(seconds)));
  // Kept in a member so that Close can stop the count.
  mCountDown = Timer::AfterRealTime(1s).Subscribe(
      this, [this, &status, seconds] { CountDown(status, seconds - 1); });
}

void SampleCard::Close() {
  // Only the first call goes on, so a double tap, or Back during the fade, cannot emit closed
  // twice.
  if (std::exchange(mIsClosing, true)) return;
  // A card closed before the count reaches 0 gives no reward, not even during the fade-out.
  mCountDown.Dispose();
  GetNode().Add<InputBlocker>();
  // Stops a fade-in that may still be running, which would pull the opacity up against the
  // fade-out.
  KillTweens(*this);
  OpacityTo(*this, 0, FADE_TIME).InRealTime();
  Timer::AfterRealTime(FADE_TIME).Subscribe(this, [this] {
    GetNode().Destroy();
    closed.Emit();
  });
}

SampleCard& AddInterstitialCard(Node& layer) {
  SampleCard& card = AddCard(layer, "SampleInterstitial");
  AddAdvertisement(card, 800);
  LocalizeAll(card.GetNode());
  return card;
}

SampleCard& AddRewardedCard(Node& layer) {
  SampleCard& card = AddCard(layer, "SampleRewarded");
  Node& panel = AddAdvertisement(card, 960);
  const Vec2 place{0, -330};
  AddBar(panel, "tex_toast", place, {720, 124});
  Label& status = Named("adStatus", AddLabel(panel, "UI_AD_REWARD_EARNED",
                                             PLAIN_TEXT.Tinted(Palette::YELLOW), place, 630));
  LocalizeAll(card.GetNode());
  // Comes after LocalizeAll, which would otherwise work on the countdown text. REWARD_SECONDS must
  // be above 0, since a count of 0 would emit rewarded before the owner has subscribed.
  card.CountDown(status, SampleCard::REWARD_SECONDS);
  return card;
}

SampleCard& AddConsentCard(Node& layer) {
  SampleCard& card = AddCard(layer, "SampleConsent");
  AddShade(card, Palette::DIMMER.WithAlpha(0.9f));
  Node& panel = AddPanel(card, {}, {900, 940});
  // 470 is half the panel's height of 940, which puts the ribbon on the upper edge.
  AddRibbon(panel, "UI_AD_CONSENT_TITLE", {0, 470});
  AddParagraph(panel, "UI_AD_CONSENT_DESC", {0, 185}, {760, 290});
  const Vec2 size{560, 150};
  // Both buttons only close the card. The owner learns of the closing, not of the choice.
  ClosesOn(card, AddButton(panel, "consentAllow",
                           {ButtonColor::Green, "UI_AD_CONSENT_ALLOW", {}, {0, -100}, size}));
  ClosesOn(card, AddButton(panel, "consentDecline",
                           {ButtonColor::Blue, "UI_AD_CONSENT_DECLINE", {}, {0, -290}, size}));
  LocalizeAll(card.GetNode());
  return card;
}

Node& AddBanner(Node& layer, Color background) {
  Node& banner = AddNode(layer, "SampleBanner", Spot(540, 1848), {1080, 144});
  PinTo(banner, {0.5f, 0});
  // Puts the banner ahead of whatever the layer already holds, such as an open card.
  banner.SetAsFirstSibling();
  banner.Add<Image>().color = background;
  AddBar(banner, "tex_toast", {}, {860, 104});
  AddSprite(banner, GEMS[0], {-355, 0}, 0.62f);
  AddSprite(banner, GEMS[2], {355, 0}, 0.62f);
  AddLabel(banner, "UI_AD_SAMPLE", PLAIN_TEXT.Sized(44).Tinted(Palette::LILAC), {}, 600);
  LocalizeAll(banner);
  return banner;
}

}  // namespace kelvadra
