#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "services/analytics/firebase_parameter_wrapper.h"
#include "services/analytics/log_events.h"

namespace Vostrel::Scripts::Log {

// Builds every analytics event of the game and routes it to the services that take it. It is first
// used once the user data has been loaded.
class GameLogManager final : public Singleton<GameLogManager> {
 public:
  void SendGameLaunchLog() const;
  void SendStartNewGame() const;
  void SendWinGameLog() const;
  void SendFailedReviveGameLog() const;
  void SendRetryGameLog() const;

  // These send something only when a milestone has been reached.
  void SendWinGameLevelLog() const;
  void SendStartTimesEventWhenRegisterTimeLess7days() const;
  void SendRvWatchedLog() const;

  // Each key is sent once for a player.
  void SendGuideLog(std::string_view eventKey) const;

  void SendAdShowInterLog(std::string_view pos) const;
  void SendAdShowRVLog(std::string_view pos) const;
  void SendAdClickInterLog(std::string_view pos) const;
  void SendAdClickRVLog(std::string_view pos) const;
  void SendNoInterAdsLoadLog(std::string_view eventKey, std::string_view pos) const;
  void SendNoRvAdsLoadLog(std::string_view eventKey, std::string_view pos) const;
  void SendCurAdLevelDataLog() const;

  void SendPopupLog(std::string_view eventKey) const;
  void SendUserClickLog(std::string_view eventKey) const;
  void LogSoundState(bool isOpen) const;
  void LogMusicState(bool isOpen) const;
  void SendUIPopupEvent(std::string_view popupName) const;
  void SendUIButtonClickEvent(std::string_view popupName, std::string_view clickBtnName) const;

  // Send the event that is mapped to the window, if any.
  void LogUIOpenEvents(std::string_view uiClassName) const;
  void LogUICloseEvents(std::string_view uiClassName) const;

  void GetFirebaseBaseParameters();
  void AddBaseAdjustParam(std::vector<std::string>& param) const;

 private:
  friend Singleton;

  using EventKeys = std::map<std::string, std::string, std::less<>>;

  GameLogManager() { GetFirebaseBaseParameters(); }

  // To event analytics, with the common parameters after the event's own.
  void Send(std::string_view name, FirebaseParameters own = {}) const;

  // To attribution, with the common parameters first, under the token that is configured for the
  // name. An event without one goes under the empty token.
  void Track(std::string_view name, const FirebaseParameters& own = {}) const;

  void SendAndTrack(std::string_view name, const FirebaseParameters& own = {}) const;

  // Attribution takes the play time as a text.
  void SendGameEnd(std::string_view name, std::string_view playTime) const;

  FirebaseParameters firebaseBaseParam;
  EventKeys mUIClassNameAndUIOpenEventKeyDict;
  EventKeys mUIClassNameAndUICloseEventKeyDict;
};

}  // namespace Vostrel::Scripts::Log
