/*
 * Takes pictures of the loading page, the home page with its windows, and the messages and sample
 * cards that lie over the game. Each tour changes user data or opens a window directly, lets some
 * time pass and shoots. Windows and cards are closed again before the next one opens, so that they
 * do not show in each other's pictures.
 */
#include "config/i18n.h"
#include "foundation/time_tool.h"
#include "player/player.h"
#include "screens/studio.h"
#include "screens/tours.h"
#include "standins/sample_cards.h"
#include "templates/interface_root.h"
#include "ui/sorting_layers.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

void OpenWindow(std::string_view name) { UIManager::Instance()->OpenUIWindow(name, NO_ANIM); }

}  // namespace

void TourLoading(Studio& studio) {
  // Stops at the launch, while the loading page is still up, so no Player is used here.
  TestGame game(TestGame::Until::Launched, studio.facts);
  studio.Shoot(game, "page");
}

void TourHome(Studio& studio) {
  Player player(Given::ReturningPlayer, studio.facts);
  const auto shootAtRest = [&](std::string_view state) {
    player.Wait(1s);
    studio.Shoot(player, state);
  };
  shootAtRest("locked");
  User().SetMaxScore(1000);
  // The page is opened again after each change of user data, so that it shows the new state.
  OpenWindow(WindowName::HOME_PAGE_UI);
  shootAtRest("unlocked");
  // A start that lies in the past makes the event one in progress, with time to count down.
  User().SetEventStartTime(TimeTool::GetCurTimeStamp() - 3600);
  OpenWindow(WindowName::HOME_PAGE_UI);
  shootAtRest("timer");

  player.Tap("setting");
  shootAtRest("settings");
  player.Tap("aboutButton");
  shootAtRest("about");
  // The about window lies over the settings, so it is closed first.
  player.Tap("close");
  player.Tap("closeButton");
  player.Wait(1s);

  const std::pair<std::string_view, std::string_view> dialogs[] = {
      {"quit", WindowName::EXIT_GAME_VIEW},
      {"consent", WindowName::GDPR_VIEW},
      {"rating", WindowName::RATE_US_VIEW},
  };
  for (const auto& [state, window] : dialogs) {
    OpenWindow(window);
    shootAtRest(state);
    UIManager::Instance()->CloseUIWindow(window, NO_ANIM);
  }
}

void TourCards(Studio& studio) {
  Player player(Given::ReturningPlayer, studio.facts);
  UIManager::Instance()->PushMessage(I18N::T("UI_COMMON_ADFAIL"));
  player.Advance(0.4s);
  studio.Shoot(player, "message");
  // Gives the message time to go before the overlay is opened.
  player.Wait(4s);
  OpenWindow(WindowName::AD_LOADING_VIEW);
  player.Advance(0.3s);
  studio.Shoot(player, "overlay");
  player.Wait(3s);

  // One layer serves all the cards, each of which is closed before the next is added.
  Node& layer = AddSortedLayer(*UIManager::Instance()->uiRootNode, SortingLayer::DEVICE);
  const std::pair<std::string_view, SampleCard& (*)(Node&)> cards[] = {
      {"interstitial", AddInterstitialCard},
      {"rewarded", AddRewardedCard},
      {"consent", AddConsentCard},
  };
  for (const auto& [state, add] : cards) {
    SampleCard& card = add(layer);
    player.Advance(0.3s);
    studio.Shoot(player, state);
    card.Close();
  }
}

}  // namespace kelvadra
