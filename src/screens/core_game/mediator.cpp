/*
 * Connects notifications to the board's view through one constant table. ListNotificationInterests
 * publishes the table's names, and HandleNotification looks an incoming name up in the same table
 * and runs the handler beside it, so a new row is both announced and served. Small adapters turn
 * the notification's body into the arguments that the view's methods take.
 */
#include "screens/core_game/core_game_view.h"

namespace Orvantel::UI {
namespace {

using View = CoreGameView;
using Handler = void (*)(View&, const Notification&);

template <auto OPERATION>
void Call(View& view, const Notification& /*notification*/) {
  (view.*OPERATION)();
}

// The body is read as the type written in the table row, so that type has to match what the sender
// puts in.
template <auto OPERATION, class Body>
void CallWith(View& view, const Notification& notification) {
  (view.*OPERATION)(notification.Body<Body>());
}

// The pieces of the other mode's record are ignored.
void RestorePieces(View& view, const Notification& notification) {
  if (GameManager::Instance().IsAdventure()) {
    if (const auto* saved = notification.BodyIf<EventShapeDatas>()) {
      view.PutEventShapesFromLocal(*saved);
    }
  } else if (const auto* saved = notification.BodyIf<ShapeDatas>()) {
    view.PutShapesFromLocal(*saved);
  }
}

void ShowLevelComplete(View& view, const Notification& /*notification*/) {
  view.PlayLevelCompletedAnim();
}

void UpdateComboBar(View& view, const Notification& /*notification*/) {
  view.UpdateComboState(false);
}

// The closing half is handed over as a callback that holds the view by reference, so the view must
// outlive the flash.
void FlashWholeBoard(View& view, const Notification& notification) {
  view.PlayStartFlashScreen(notification.Body<bool>(), false,
                            [&view] { view.PlayEndStartFlashScreen(false); });
}

// The body is the step to take after the flash: the revive window's time-up passes the one that
// goes on to the result.
void FlashEmptyCells(View& view, const Notification& notification) {
  view.PlayStartFlashScreen(false, true, notification.Body<Action>());
}

void ShowBottom(View& view, const Notification& notification) {
  view.bottomTrans->SetActive(notification.Body<bool>());
}

struct Interest {
  std::string_view name;
  // Null marks a name that is listed but needs no work here.
  Handler handle = nullptr;
};

// The search runs from the top, so if a name stood here twice, only its first row would be used.
constexpr Interest INTERESTS[] = {
    {NotiName::INIT_NEW_GAME, Call<&View::InitNewGame>},
    {NotiName::UPDATE_SCORE_TEXT, CallWith<&View::UpdateScoreText, int>},
    {NotiName::SET_SCORE_DIRECTLY, Call<&View::SetScore>},
    {NotiName::PUT_SHAPE_FROM_LOCAL_DATA, RestorePieces},
    {NotiName::REMOVE_PUTED_SHAPE_INDEX, CallWith<&View::RemoveShapeIndex, int>},
    {NotiName::GENERATE_SHAPES_CHECK, Call<&View::CheckGenerateShapes>},
    {NotiName::GAME_REVIVE, Call<&View::GameRevive>},
    {NotiName::UPDATE_DIAMOND_TARGET_VIEW, CallWith<&View::UpdateDiamondTargetView, GridType>},
    {NotiName::SHOW_EVENT_LEVEL_COMPLETE_BAR, ShowLevelComplete},
    {NotiName::UPDATE_COMBO_STATE, UpdateComboBar},
    {NotiName::COMBO_TIPS_EXP, Call<&View::PlayComboTipsExpAnim>},
    {NotiName::COMBO_TIPS_HIDE, Call<&View::HideComboTips>},
    {NotiName::PLAY_START_FLASH_SCREEN, FlashWholeBoard},
    {NotiName::PLAY_FLASH_SCREEN_FROM_FAILED, FlashEmptyCells},
    {NotiName::STOP_GUIDE_HAND, Call<&View::StopGuideHand>},
    {NotiName::GUIDE_STEP_1, Call<&View::PlayGuideStep1Anim>},
    {NotiName::GUIDE_STEP_2, Call<&View::PlayGuideStep2Anim>},
    {NotiName::REFRESH_BANNER, Call<&View::RefreshBanner>},
    {NotiName::SET_GAME_BOTTOM_VISIBLE, ShowBottom},
    {NotiName::COMBO_TIPS_IDLE},
    {NotiName::REFRESH_GAME_UI_WHEN_RESTART},
    {NotiName::PLAY_SCORE_ANIM},
    {NotiName::PLAY_ADD_BTN_ANIM},
    {NotiName::RESET_SCORE_TEXT},
    {NotiName::UPDATE_CLEARABLE_PAIRS},
    {NotiName::UPDATE_COIN_VIEW},
    {NotiName::GUIDE_STEP_3},
};

}  // namespace

std::vector<std::string_view> CoreGameViewMediator::ListNotificationInterests() const {
  std::vector<std::string_view> names;
  for (const Interest& interest : INTERESTS) names.push_back(interest.name);
  return names;
}

void CoreGameViewMediator::HandleNotification(const Notification& notification) {
  const auto* interest = std::ranges::find(INTERESTS, notification.Name(), &Interest::name);
  // An unknown name gives the end of the table, so that test has to come before the handler is
  // read.
  if (mView && interest != std::end(INTERESTS) && interest->handle) {
    interest->handle(*mView, notification);
  }
}

// Null means either that there is no view or that no running counter shows this gem.
Node* CoreGameViewMediator::GetTargetDiamondTransform(GridType diamondType) const {
  return mView ? mView->GetTargetDiamondTransform(diamondType) : nullptr;
}

}  // namespace Orvantel::UI
