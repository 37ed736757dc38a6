/*
 * Builds and sends the analytics events for the launch, the start and the end of a game. Small
 * helpers each return a list of parameters, and AboutTheGame puts the level and mode in front of
 * the list it is given. The three ways of ending share SendGameEnd, which reads score, steps and
 * revives at the moment of the call, so it has to run while the game manager still holds the
 * finished game.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/host/application.h"
#include "frame/custom_param.h"
#include "frame/game_facade.h"
#include "puzzle/game_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/device/native_manager.h"

namespace Vostrel::Scripts::Log {
namespace {

constexpr std::string_view DECIMAL_COMMA_LANGUAGES[] = {
    "bg", "ca", "cs", "da", "de", "el", "es", "et", "fi", "fr", "hr", "hu", "id", "it", "lt",
    "lv", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};

// Four decimals, with a comma where the language is listed: 12.5 becomes "12.5000" for en and
// "12,5000" for de. The language has to equal an entry exactly.
std::string PlayTimeInDeviceFormat() {
  std::string text = fmt::format("{:.4f}", GameManager::Instance().GameTime());
  if (std::ranges::count(DECIMAL_COMMA_LANGUAGES, App().Device().language) > 0) {
    std::ranges::replace(text, '.', ',');
  }
  return text;
}

// Which game this is, followed by the rest.
FirebaseParameters AboutTheGame(const FirebaseParameters& rest) {
  const bool isAdventure = GameManager::Instance().IsAdventure();
  FirebaseParameters all{{"levelID", isAdventure ? User().CurEventLevel() : User().GameCount()},
                         {"mode", isAdventure ? User().CurEventId() : 0}};
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

FirebaseParameters Switches() {
  return {{"isSoundOn", User().SoundOpened()},
          {"isMusicOn", User().MusicOpened()},
          {"isPushOpen", NativeManager::Instance().AreNotificationsEnabled()}};
}

FirebaseParameters Outcome(const auto& playTime) {
  GameManager& game = GameManager::Instance();
  return AboutTheGame({{"spend_time", playTime},
                       {"score", game.Score()},
                       {"step", game.GetSingleUseData().genShapeCount},
                       {"endblock", game.GetRemainingBlockGrids()},
                       {"revive_times", game.GetSingleUseData().reviveTimes}});
}

}  // namespace

void GameLogManager::SendGameLaunchLog() const {
  FirebaseParameters own = Switches();
  // Here "mode" tells whether a notification click caused the launch, not the event id that
  // AboutTheGame puts under the same key.
  own.emplace_back("mode", CustomParam::Instance()->fromNotificationClickLaunch);
  Send("GameLaunch", std::move(own));
}

void GameLogManager::SendStartNewGame() const {
  SendAndTrack("StartNewGame", AboutTheGame(Switches()));
}

void GameLogManager::SendWinGameLog() const { SendGameEnd("WinGame", PlayTimeInDeviceFormat()); }

void GameLogManager::SendFailedReviveGameLog() const {
  SendGameEnd("FailGame", PlayTimeInDeviceFormat());
}

void GameLogManager::SendRetryGameLog() const {
  // Seven significant digits without trailing zeros, so 12.5 stays "12.5", with a point in every
  // language.
  SendGameEnd("RetryGame", fmt::format("{:.7G}", GameManager::Instance().GameTime()));
}

void GameLogManager::SendGameEnd(std::string_view name, std::string_view playTime) const {
  // Send gets the time as a number and Track gets the caller's text, which is why Outcome is a
  // template.
  Send(name, Outcome(GameManager::Instance().GameTime()));
  Track(name, Outcome(playTime));
}

}  // namespace Vostrel::Scripts::Log
