/*
 * Looks at what a window does once it is open: its controls, texts, layout, arguments and place
 * among the ordered popups. Sample windows write their steps to one shared trace, and TakeTrace
 * hands it over and empties it, so each comparison covers what happened since the last. The layout
 * tests vary the screen instead and compare the resulting positions. Screen, language and flags
 * are set before the window opens, so that it opens with them in place.
 */
#include "engine/canvas/painter.h"
#include "game/sample_windows.h"
#include "support/test_game.h"
#include "ui/ui_ordered_popup_helper.h"

namespace kelvadra {
namespace {

// Notes each sound that is asked for.
struct SoundListener final : Mediator {
  SoundListener() : Mediator("SoundListener") {}

  std::vector<std::string_view> ListNotificationInterests() const override {
    return {NotiName::PLAY_SOUND};
  }
  // Sounds go to the same trace as the windows' steps, which is what makes their order relative to
  // a click visible.
  void HandleNotification(const Notification& sound) override {
    SampleWindow::trace.emplace_back(sound.Body<std::string_view>());
  }
};

TEST(WindowControls, AClickSoundsFirstAndAToggleReportsOnlyChanges) {
  SampleInterface app;
  // Registered before the window opens, so no sound from it can be missed.
  GameFacade::Instance().RegisterMediator(std::make_shared<SoundListener>());
  const auto dialog = app.ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  EXPECT_EQ(app.TakeTrace(), (Trace{"mediator", "init", "open", "entered"}));
  app.TapOn(dialog->ok);
  EXPECT_EQ(app.TakeTrace(), (Trace{"Assets/Game/GameRes/Audios/snd_ui_click.mp3", "click"}));

  app.TapOn(dialog->sound);
  EXPECT_TRUE(dialog->sound->targetGraphic->IsRunning());
  app.TapOn(dialog->sound);
  EXPECT_FALSE(dialog->sound->targetGraphic->IsRunning());
  // The toggle starts out on, so the first tap turns it off. Opening the window left no "on" in
  // its trace, as setting the first state is not a change.
  EXPECT_EQ(app.TakeTrace(), (Trace{"off", "on"}));
  // A missing control gives a subscription that is not active instead of failing.
  EXPECT_FALSE(OnPointerWithSoundClickAsObservable(nullptr).Subscribe([] {}).IsActive());
}

TEST(WindowTexts, JapaneseChangesTheFontButKeepsEveryOutline) {
  SampleInterface app({.language = "ja"});
  const auto dialog = app.ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  // The caption moves to the Japanese font together with the green button variant made for it. The
  // number keeps its own font and its score material, as its characters need no other.
  const Label& caption = CaptionOf(*dialog->ok);
  EXPECT_EQ(caption.GetFont(), I18N::fontAsset);
  EXPECT_EQ(caption.Material()->name, "font_ja_green_btn_Material");
  EXPECT_NE(dialog->number->GetFont(), I18N::fontAsset);
  EXPECT_EQ(dialog->number->Material()->name, "font_en_score_Material");
}

TEST(WindowLayout, KeepsTheTopAreaClearOfANotch) {
  SampleInterface app({.screenSize = {1080, 2340}, .unsafeMargins = {.top = 90}});
  CustomParam::Instance()->isNotchScreen = true;
  const auto dialog = app.ui.OpenUIWindow<FirstDialog>(NO_ANIM);
  const Node& top = *dialog->topRectTrans;
  // The top edge ends at 2340 - 90 = 2250, below the notch. The bottom edge stays at 0, so the
  // area shrinks and is not shifted.
  EXPECT_NEAR(app.OnScreen(dialog->topRectTrans, top.LocalRect().max).y, 2250, 0.1);
  EXPECT_NEAR(app.OnScreen(dialog->topRectTrans, top.LocalRect().min).y, 0, 0.1);
}

// A screen in pixels, the game size that it must give, and the camera's size, which is half the
// game's height in hundreds: 2340 gives 11.7.
struct ScreenShape {
  Vec2i screen;
  Vec2 gameSize;
  float cameraSize;
};

class AnyScreen : public testing::TestWithParam<ScreenShape> {};

TEST_P(AnyScreen, ShowsTheWholeDesignOnABackgroundThatCoversIt) {
  const ScreenShape& shape = GetParam();
  TestInterface app({.screenSize = shape.screen});
  EXPECT_LT(Length(app.ui.GetRealGameSize() - shape.gameSize), 0.01f);
  EXPECT_FLOAT_EQ(app.ui.uiCamera->orthographicSize, shape.cameraSize);

  const Image& background = AddBackground(app.root, HOME_BACKGROUND);
  // One pixel inside two opposite corners; if the background reaches both, it covers the screen.
  for (const Vec2 corner : {Vec2{1, 1}, Vec2(shape.screen - 1)}) {
    EXPECT_EQ(Painter::Current().HitTest(corner), &background);
  }

  // The spot is 88 from the right and top edges of the 1080 by 1920 design. Pinned to that corner,
  // it keeps this distance on other shapes: on 1440 by 1920 it stands at (632, 872) from the
  // centre.
  Node& pinned = AddNode(app.root, "pause", Spot(992, 88));
  PinTo(pinned, {1, 1});
  EXPECT_LT(Length(pinned.LocalPosition() - (shape.gameSize / 2.f - 88.f)), 0.01f);
}

// The design of 1080 by 1920 has to fit whole. A taller screen adds height and keeps the width of
// 1080. One wider in proportion, 1536 by 2048, keeps the height of 1920 and widens to 1920 * 3 / 4
// = 1440.
INSTANTIATE_TEST_SUITE_P(, AnyScreen,
                         testing::Values(ScreenShape{{540, 960}, {1080, 1920}, 9.6f},
                                         ScreenShape{{1080, 2340}, {1080, 2340}, 11.7f},
                                         ScreenShape{{1080, 2640}, {1080, 2640}, 13.2f},
                                         ScreenShape{{1536, 2048}, {1440, 1920}, 9.6f}));

TEST(OrderedPopups, AskForConsentOnlyWhileTheFlagIsOff) {
  const TestGame game(TestGame::Until::UserDataLoaded);
  RegisterSample<SecondDialog>(UIType::PopUp, WindowName::GDPR_VIEW);
  UIManager& ui = *UIManager::Instance();
  ui.Init();
  // The round with consent has to come first: nothing closes the window that the second round
  // opens, so in the other order it would still be found. Init runs in each round to take up the
  // changed flag.
  for (const bool hasConsented : {true, false}) {
    User().SetPopGDPR(hasConsented);
    UIOrderedPopupHelper::Instance().Init();
    UIOrderedPopupHelper::Instance().StartProcessPopups();
    EXPECT_EQ(ui.GetUI(WindowName::GDPR_VIEW) == nullptr, hasConsented);
  }
}

TEST(WindowArguments, AreReadByTypeAndAreEmptyOtherwise) {
  // A literal, a string_view and an int. Text is readable as std::string in either form, while a
  // wrong type or an index past the end gives an empty value and no exception.
  const UIArgs args{"complete", std::string_view("view"), 7};
  EXPECT_EQ(ArgAt<std::string>(args, 0), "complete");
  EXPECT_EQ(ArgAt<std::string>(args, 1), "view");
  EXPECT_EQ(ArgAt<int>(args, 2), 7);
  EXPECT_FALSE(ArgAt<Action>(args, 2));
  EXPECT_FALSE(ArgAt<Action>(args, 3));
}

}  // namespace
}  // namespace kelvadra
