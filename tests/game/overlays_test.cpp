/*
 * Tests two overlays on a clock advanced by hand: the advertisement's loading window and the
 * floating messages. The window runs a show action and later a continue action, and the tests
 * write both into one string to check order and number. The messages queue up, animate and return
 * to a pool, from which later ones are taken.
 */
#include <gmock/gmock.h>

#include "config/res.h"
#include "resources/pool_manager.h"
#include "screens/ad_loading_view.h"
#include "screens/common_float_tips_ui.h"
#include "support/test_interface.h"

namespace kelvadra {
namespace {

class AdOverlay : public testing::Test, public TestInterface {
 protected:
  // The window opens with the fixture, so every test's time counts from that moment.
  AdOverlay() { Offer(); }

  void Offer() {
    ui.OpenUIWindow<AdLoadingView>(NO_ANIM)->Refresh(
        {Action([this] { steps += "show;"; }), Action([this] { steps += "continue;"; })});
  }

  std::string steps;
};

TEST_F(AdOverlay, ShowsAfterHalfASecondAndGivesUpAfterTwo) {
  Advance(0.45s);
  EXPECT_EQ(steps, "");
  // The icon turns 180 degrees a second, so 0.45 s give -81. The tolerance of 4 allows for about
  // one frame.
  EXPECT_NEAR(ui.GetUI<AdLoadingView>()->loadingIcon->GetNode().rotation, -81, 4);
  Advance(0.1s);
  EXPECT_EQ(steps, "show;");
  // The back key does not close the window: it is still there at 1.9 s and goes at 2 s by itself.
  Back();
  Advance(1.35s);
  EXPECT_TRUE(ui.GetUI<AdLoadingView>());
  Advance(0.1s);
  EXPECT_FALSE(ui.GetUI<AdLoadingView>());

  // The advertisement is dismissed too late to matter.
  ui.CloseUIWindow<AdLoadingView>(NO_ANIM);
  EXPECT_EQ(steps, "show;continue;");
  Frames(2);
  EXPECT_EQ(loop.RestTime(), std::nullopt);
}

TEST_F(AdOverlay, ContinuesOnceWhenDismissedAndStartsAfreshNextTime) {
  Advance(1.5s);
  ui.CloseUIWindow<AdLoadingView>(NO_ANIM);
  EXPECT_EQ(steps, "show;continue;");
  Offer();
  // The second offer is 1.9 s old and has not continued. Time left over from the first one would
  // have ended it after 0.5 s.
  Advance(1.9s);
  EXPECT_EQ(steps, "show;continue;show;");
}

TEST_F(AdOverlay, AnEmptyRefreshDropsBothActions) {
  ui.GetUI<AdLoadingView>()->Refresh();
  Advance(2.1s);
  EXPECT_FALSE(ui.GetUI<AdLoadingView>());
  EXPECT_EQ(steps, "");
}

TEST_F(AdOverlay, TheContinuationMayOfferTheNextAdvertisement) {
  ui.GetUI<AdLoadingView>()->Refresh({Action(), Action([this] { Offer(); })});
  // The empty first action leaves the earlier show in place, which runs at 0.5 s. The continuation
  // at 2 s opens a new offer while the old window is closing; that one shows at 2.5 s and
  // continues at 4 s.
  Advance(4.2s);
  EXPECT_EQ(steps, "show;show;continue;");
  EXPECT_FALSE(ui.GetUI<AdLoadingView>());
}

TEST(FloatingMessages, StartOneAfterTheOtherAndGoBackToTheirPool) {
  TestInterface app;
  const auto shown = [&] { return app.root.GetAllInChildren<CommonFloatTipsUI>(); };
  app.ui.PushMessage("first");
  app.ui.PushMessage("second");
  // The second message starts between 0.35 s and 0.45 s, while the first is still on screen.
  app.Advance(0.35s);
  ASSERT_EQ(shown().size(), 1u);
  app.Advance(0.1s);
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0]->msgText->Text(), "first");
  EXPECT_EQ(shown()[1]->msgText->Text(), "second");

  app.Advance(1.2s);
  EXPECT_NEAR(shown()[0]->GetNode().position.y, 200, 1);
  EXPECT_EQ(shown()[0]->msgBg->color.a, 0);
  app.Advance(0.6s);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(Res::PREFAB_COMMON_FLOAT_TIPS), 2);

  app.ui.PushMessage("again");
  // This message reuses a pooled item that had risen by 200 and faded out, so its colour and place
  // must have been reset.
  EXPECT_EQ(shown().at(0)->msgText->color, WHITE);
  EXPECT_EQ(app.OnScreen(shown().at(0)), Vec2(540, 960));
}

TEST(FloatingMessages, ALastingOneStaysStillInFrontUntilReadAndComesOnceAtATime) {
  TestInterface app;
  const auto shown = [&] { return app.root.GetAllInChildren<CommonFloatTipsUI>(); };
  app.ui.PushLastingMessage("warning");
  app.ui.PushLastingMessage("warning");
  app.ui.PushMessage("after");
  // The same warning pushed twice is shown once, and the ordinary message waits behind it. At 2.9
  // s the warning is still opaque and in place; by 3.9 s it has gone and "after" has its turn.
  const CommonFloatTipsUI& lasting = *shown().at(0);
  const Vec2 place = app.OnScreen(&lasting);
  EXPECT_EQ(place, Vec2(540, 870)) << "below the middle";

  const auto* overlay = app.ui.OpenUIWindow<AdLoadingView>(NO_ANIM).Get();
  EXPECT_GT(lasting.GetCanvas().sortingOrder, overlay->GetCanvas().sortingOrder);
  app.Advance(2.9s);
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_EQ(app.OnScreen(&lasting), place);
  EXPECT_EQ(lasting.msgText->color.a, 1);

  app.Advance(1s);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0]->msgText->Text(), "after");
}

}  // namespace
}  // namespace kelvadra
