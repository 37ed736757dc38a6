/*
 * Runs the ceremony after a won adventure level. Opening does the bookkeeping at once: the win is
 * logged, the saved board cleared, the show started with the number of the level just won, and the
 * stored level moved on after that. The show then runs by itself and ends by unlocking the touch.
 * The next button leads to CheckCompleteEvent, which judges by the level already moved on.
 */
#include "screens/advanture_welldone.h"

#include <algorithm>

#include "config/i18n.h"
#include "config/res.h"
#include "engine/tween/motions.h"
#include "frame/custom_param.h"
#include "frame/game_events.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/adventure/targets.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "screens/advanture_end_view.h"
#include "screens/advanture_main_view.h"
#include "screens/common_float_tips_ui.h"
#include "services/ads/interstitial.h"
#include "services/analytics/game_log_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

int LevelCount() { return EventActivityManager::Instance().GetInProgressEventLevelCount(); }

bool HasWonEveryLevel() { return User().CurEventLevel() > LevelCount(); }

// A player who has just won for the first time is asked for a rating, and sees no interstitial
// until the second win.
void MarkEarlyWin(int level) {
  if (level == 1 && !User().PopRate()) {
    UIManager::Instance()->OpenUIWindow(WindowName::RATE_US_VIEW, WITH_ANIM);
  }
  if (level == 2) User().SetCanAdsShow(true);
}

}  // namespace

void AdvantureWelldone::OnOpen() {
  UIWindowBase::OnOpen();
  UIManager::Instance()->SetLastingMessageRoom(*this, AboveTheHeadline());
  GameLogManager::Instance().SendWinGameLog();
  SaveManager::Instance().ClearLocalByMode(GameType::Adventure, true);
  PlaySound(Res::SOUND_LEVEL_WIN);
  // The level must be read before AdvanceLevel raises it: MarkEarlyWin needs the level just won, 1
  // for the first, not the next one.
  PlayShow(PrepareTargetRow(), User().CurEventLevel());
  // The show reaches the next button after 0.6 + 0.5 + 0.2 = 1.3 s, so a change to those durations
  // has to be made here too.
  Delay(1.3s, [] { PlaySound(Res::SOUND_UI_BUTTON_APPEAR); });
  AdvanceLevel();
  User().CountEventWin();
}

void AdvantureWelldone::OnClose() {
  UIWindowBase::OnClose();
  welldoneImage->Hide();
}

void AdvantureWelldone::CheckCompleteEvent() {
  if (HasWonEveryLevel()) {
    UIManager::Instance()->CloseUIWindow(WindowName::CORE_GAME_VIEW, NO_ANIM);
    const auto map = UIManager::Instance()->OpenUIWindow<AdvantureMainView>(NO_ANIM);
    map->Refresh({AdvantureMainView::COMPLETE});
  } else if (AdvantureEndView::OpenIfEventEnded()) {
    return;
  } else {
    EventManager::Send(GameEvents::AdvantureGameStart{});
  }
  Close(NO_ANIM);
}

// Both rows are left hidden; the chosen one is returned for PlayShow to show and scale.
Node& AdvantureWelldone::PrepareTargetRow() {
  const std::vector<TargetInfo>& targets = GameManager::Instance().TargetInfoList();
  scoreNode->Hide();
  diamondNode->Hide();
  if (IsScoreTarget(targets)) {
    scoreText->SetText(std::to_string(targets.front().num));
    return *scoreNode;
  }
  ShowGemTargets(targetItems, targets);
  return *diamondNode;
}

void AdvantureWelldone::PlayShow(Node& row, int levelWon) {
  for (const NodeRef part : {NodeRef(row), NodeRef(nextLevel), NodeRef(welldoneImage)}) {
    part->SetScale(0);
    part->Show();
  }
  welldoneImage->color.a = 0;

  const Curve& pop = CustomParam::Instance()->medalComeoutParam.AnimationCurve;
  // The last call comes after 0.6 + 0.5 + 0.2 + 0.3 + 1.5 = 3.1 s. MarkEarlyWin runs at 1.1 s, so
  // on the second win ads are already allowed when the interstitial is offered.
  Sequence(this)
      .Append(FadeTo(welldoneImage, 1, 0.6s).Ease(Ease::OutCirc))
      .Join(ScaleTo(welldoneImage, HEADLINE_SCALE, 0.6s).Ease(pop))
      .Call([this] { particle->Play(); })
      .Append(ScaleTo(row, &row == scoreNode.Get() ? SCORE_SCALE : 1, 0.5s).Ease(pop))
      .Call([levelWon] { MarkEarlyWin(levelWon); })
      .Wait(0.2s)
      .Append(ScaleTo(nextLevel, 1, 0.3s).Ease(pop))
      .Wait(1.5s)
      .Call([] {
        OfferInterstitial(Placement::EVENT_COMPLETE);
        UIManager::Instance()->ForceUnlockTouch();
      });
}

// The medal is stored with the win, not with its ceremony, which the player may never wait for.
void AdvantureWelldone::AdvanceLevel() {
  // Clamping before adding one keeps the level from passing LevelCount() + 1. With 5 levels, 5
  // becomes 6 and HasWonEveryLevel() holds; another win at 6 is cut to 5 and gives 6 again.
  User().SetCurEventLevel(std::max(0, std::min(User().CurEventLevel(), LevelCount())) + 1);
  if (HasWonEveryLevel()) AdvantureMainView::ArchiveMedal();
  nextLevelText->SetText(I18N::T(HasWonEveryLevel() ? "UI_EVENT_FINISH" : "UI_EVENT_NEXT"));
}

}  // namespace Orvantel::UI
