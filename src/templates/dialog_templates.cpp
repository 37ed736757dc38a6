/*
 * Builds the general dialogs: pause, restart, exit, settings, about, consent and rating. Each
 * builder adds a window to the root, puts a titled panel in it, and stores the controls in the
 * view's fields for the window to use. Places on a panel are measured from its centre, with y
 * upwards. The two dialogs that ask a yes or no question share AddQuestion and the places of its
 * answers.
 */
#include "frame/global_info.h"
#include "screens/exit_game_view.h"
#include "screens/gdpr_view.h"
#include "screens/more_setting_view.h"
#include "screens/pause_view.h"
#include "screens/rate_us_view.h"
#include "screens/restart_confirm.h"
#include "screens/setting_view_ui.h"
#include "templates/builders.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

using enum ButtonColor;

const Vec2 WIDE{680, 160};
// Two of these centred at 195 to either side leave a gap of 34 between them and span 746 together,
// which fits a panel of 880.
const Vec2 HALF{356, 140};

// The panel of a question, with room for two answers side by side at these places.
const Vec2 LEFT_ANSWER{-195, -160};
const Vec2 RIGHT_ANSWER{195, -160};

// Returns the panel without buttons. The text ends at -55 and the answers begin at -90, so a
// longer question has to fit the paragraph's 250.
Node& AddQuestion(UIWindowBase& view, std::string_view titleKey, std::string_view questionKey) {
  Node& panel = AddDialog(view, titleKey, {880, 620});
  AddParagraph(panel, questionKey, {0, 70}, {740, 250});
  return panel;
}

Label& AddLink(NodeRef panel, std::string_view name, std::string_view key, float y) {
  Label& link = AddLabel(panel, key, BODY_TEXT.Sized(52).Tinted(Color::Hex(0x1C6FD8)), {0, y}, 720);
  // In BuildConsent the links are 100 apart, so this height leaves 10 between them.
  link.GetNode().sizeDelta.y = 90;
  return Named(name, link);
}

}  // namespace

void BuildPause(Node& root) {
  auto& view = AddWindow<PauseView>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_PAUSE_TITLE", {880, 820});
  // The braces fill in the button by position: color, text key, icon, place and size. A button
  // without an icon therefore needs an empty pair of braces in the third place.
  view.continuePlay = AddButton(panel, "continuePlay",
                                {Green, "UI_COMMON_CONTINUE", "tex_icon_play", {0, 190}, WIDE});
  // The three buttons are 205 apart and 160 high, which leaves 45 between them.
  view.again =
      AddButton(panel, "again", {Yellow, "UI_PAUSE_RESTART", "tex_icon_restart", {0, -15}, WIDE});
  view.home = AddButton(panel, "home", {Blue, "UI_PAUSE_HOME", "tex_icon_home", {0, -220}, WIDE});
  view.close = AddCloseButton(panel, "close");
}

void BuildRestartConfirm(Node& root) {
  auto& view = AddWindow<RestartConfirm>(root, UIType::PopUp);
  Node& panel = AddQuestion(view, "UI_RESTART_TITLE", "UI_RESTART_DESC");
  // The answer that changes nothing is on the left in blue and the one that goes ahead is on the
  // right in green, as in BuildExitGame.
  view.cancel = AddButton(panel, "cancel", {Blue, "UI_COMMON_CANCEL", {}, LEFT_ANSWER, HALF});
  view.yes = AddButton(panel, "yes", {Green, "UI_COMMON_YES", {}, RIGHT_ANSWER, HALF});
  view.close = AddCloseButton(panel, "close");
}

void BuildExitGame(Node& root) {
  auto& view = AddWindow<ExitGameView>(root, UIType::PopUp);
  Node& panel = AddQuestion(view, "UI_QUIT_TITLE", "UI_QUIT_DESC");
  view.no = AddButton(panel, "no", {Blue, "UI_COMMON_NO", {}, LEFT_ANSWER, HALF});
  view.yes = AddButton(panel, "yes", {Green, "UI_COMMON_YES", {}, RIGHT_ANSWER, HALF});
  view.close = AddCloseButton(panel, "close");
}

void BuildSettings(Node& root) {
  auto& view = AddWindow<SettingViewUI>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_SETTINGS_TITLE", {880, 1240}, {0, -40});
  // The four rows are 152 apart, from 412 down to -44. Another row would have to move the divider
  // and all the buttons below it.
  view.soundToggle =
      AddToggleRow(panel, "soundToggle", "tex_icon_sound", "UI_SETTINGS_SOUND", {0, 412});
  view.musicToggle =
      AddToggleRow(panel, "musicToggle", "tex_icon_music", "UI_SETTINGS_MUSIC", {0, 260});
  // Starting as a new player's setting does, it reports no switch when the dialog first opens.
  view.musicToggle->isOn.Set(false);
  view.notiToggle =
      AddToggleRow(panel, "notiToggle", "tex_icon_bell", "UI_SETTINGS_REMINDERS", {0, 108});
  view.vibrateToggle =
      AddToggleRow(panel, "vibrateToggle", "tex_icon_vibration", "UI_SETTINGS_VIBRATION", {0, -44});
  AddSprite(panel, "tex_divider", {0, -168});
  // As wide as the pair of half buttons beneath it: 2 * 195 + 356 = 746.
  view.rateusButton = AddButton(
      panel, "rateusButton", {Yellow, "UI_SETTINGS_RATE", "tex_icon_star", {0, -288}, {746, 140}});
  view.supportButton = AddButton(
      panel, "supportButton", {Blue, "UI_SETTINGS_SUPPORT", "tex_icon_mail", {-195, -464}, HALF});
  view.aboutButton = AddButton(panel, "aboutButton",
                               {Blue, "UI_SETTINGS_ABOUT", "tex_icon_info", {195, -464}, HALF});
  view.closeButton = AddCloseButton(panel, "closeButton");
}

void BuildMoreSettings(Node& root) {
  auto& view = AddWindow<MoreSettingView>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_ABOUT_TITLE", {880, 1040}, {0, -40});
  AddSprite(panel, "tex_logo", {0, 250}, 0.66f);
  // The version is set as plain text, not looked up by a key. It is read once, while the template
  // is built, so GlobalInfo must hold it by then.
  AddNumber(panel, "version", BODY_TEXT.Sized(48), {0, 20}).SetText(GlobalInfo::versionName);
  view.terms = AddButton(panel, "terms", {Blue, "UI_ABOUT_TERMS", {}, {0, -150}, {720, 140}});
  view.privacy = AddButton(panel, "privacy", {Blue, "UI_ABOUT_PRIVACY", {}, {0, -335}, {720, 140}});
  view.close = AddCloseButton(panel, "close");
}

void BuildConsent(Node& root) {
  auto& view = AddWindow<GDPRView>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_TERMS_TITLE", {880, 980});
  view.content = Named("content", AddParagraph(panel, "UI_TERMS_DES", {0, 210}, {740, 330}));
  view.terms = AddLink(panel, "terms", "UI_ABOUT_TERMS", -20);
  view.privacy = AddLink(panel, "privacy", "UI_ABOUT_PRIVACY", -120);
  // This panel gets no close button, unlike the others here, so accepting is the only answer it
  // offers.
  view.accept = AddButton(panel, "accept", {Green, "UI_TERMS_ACCEPT", {}, {0, -305}, WIDE});
}

void BuildRateUs(Node& root) {
  auto& view = AddWindow<RateUsView>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_RATE_TITLE", {880, 940});
  for (int star = -2; star <= 2; ++star) {
    // Lays five pictures along an arc. For star from -2 to 2, x runs from -270 to 270 in steps of
    // 135, and y is 236, 269, 280, 269, 236. The turn runs from 18 to -18 degrees, so the outer
    // ones lean away from the middle.
    const Vec2 at{star * 135, 280 - star * star * 11};
    AddSprite(panel, "tex_yellow_diamond", at, 1.2f).GetNode().rotation = star * -9.f;
  }
  AddParagraph(panel, "UI_RATE_DESC", {0, 85}, {740, 160});
  view.upVoteBtn =
      AddButton(panel, "upVoteBtn", {Green, "UI_RATE_UP", "tex_icon_thumb_up", {0, -110}, WIDE});
  // Slightly lower than the button above it, at 140 against 160, with a gap of 45 between the two.
  view.downVoteBtn = AddButton(
      panel, "downVoteBtn", {Blue, "UI_RATE_DOWN", "tex_icon_thumb_down", {0, -305}, {680, 140}});
  view.closeBtn = AddCloseButton(panel, "closeBtn");
}

}  // namespace kelvadra
