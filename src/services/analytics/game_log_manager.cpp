/*
 * Builds the game's analytics events and routes them. Send goes to event analytics through
 * FirebaseManager, Track to attribution through AdjustManager, and SendAndTrack to both. The
 * public methods only choose the event name, its parameters and the route. Both routes add the
 * same common parameters, but Send takes them from a stored copy while Track reads them anew.
 */
#include "services/analytics/game_log_manager.h"

#include <fmt/core.h>

#include "config/configuration.h"
#include "frame/game_facade.h"
#include "frame/global_info.h"
#include "services/analytics/adjust_manager.h"
#include "services/analytics/firebase_manager.h"

namespace Vostrel::Scripts::Log {
namespace {

FirebaseParameters CommonParameters() {
  return {{"userID", User().UserId()},
          {"registerTime", User().RegTimeStamp()},
          {"version", GlobalInfo::versionName}};
}

// Flattens each parameter into two neighbouring entries, key and then value, as attribution takes
// only texts: an rv_level of 2 becomes "rv_level", "2". Dropping one entry would shift all the
// pairs after it.
void AppendAsTexts(std::vector<std::string>& list, const FirebaseParameters& parameters) {
  for (const FirebaseParameterWrapper& wrapper : parameters) {
    const auto& [key, value] = wrapper.Parameter();
    list.push_back(key);
    list.push_back(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
  }
}

}  // namespace

// The constructor takes this copy. If the user's data changes later, Send keeps the old values
// until this is called again.
void GameLogManager::GetFirebaseBaseParameters() { firebaseBaseParam = CommonParameters(); }

void GameLogManager::AddBaseAdjustParam(std::vector<std::string>& param) const {
  AppendAsTexts(param, CommonParameters());
}

void GameLogManager::Send(std::string_view name, FirebaseParameters own) const {
  own.insert(own.end(), firebaseBaseParam.begin(), firebaseBaseParam.end());
  // Without an adapter the event is dropped, not queued; queuing is the adapter's own work once it
  // exists.
  if (FirebaseManager* adapter = FirebaseManager::Instance()) adapter->LogFirebaseEvent(name, own);
}

void GameLogManager::Track(std::string_view name, const FirebaseParameters& own) const {
  std::vector<std::string> callbackList;
  AddBaseAdjustParam(callbackList);
  AppendAsTexts(callbackList, own);
  const auto& tokens = Config().attribution.eventTokens;
  // The configured tokens are looked up by the same name that event analytics receives, so
  // renaming an event here also means changing its key in the configuration.
  const auto token = tokens.find(name);
  AdjustManager::Instance().TrackEvent(token == tokens.end() ? "" : token->second, "", "",
                                       callbackList);
}

void GameLogManager::SendAndTrack(std::string_view name, const FirebaseParameters& own) const {
  Send(name, own);
  Track(name, own);
}

void GameLogManager::SendAdShowInterLog(std::string_view pos) const {
  Send("AdShow_Inter", {{"pos", pos}});
}

void GameLogManager::SendAdShowRVLog(std::string_view pos) const {
  Send("AdShow_Rv", {{"pos", pos}});
}

void GameLogManager::SendAdClickInterLog(std::string_view pos) const {
  Send("AdClick_Inter", {{"pos", pos}});
}

void GameLogManager::SendAdClickRVLog(std::string_view pos) const {
  Send("AdClick_Rv", {{"pos", pos}});
}

// A missing fill goes to both services, whereas shows and clicks go to event analytics alone.
void GameLogManager::SendNoInterAdsLoadLog(std::string_view eventKey, std::string_view pos) const {
  SendAndTrack(eventKey, {{"pos", pos}});
}

void GameLogManager::SendNoRvAdsLoadLog(std::string_view eventKey, std::string_view pos) const {
  SendAndTrack(eventKey, {{"pos", pos}});
}

// Reads the levels at the moment of the call, so a change of level must be stored before this is
// sent.
void GameLogManager::SendCurAdLevelDataLog() const {
  SendAndTrack("CurAdLevelData",
               {{"inter_level", User().CurInterBidLevel()}, {"rv_level", User().CurRvBidLevel()}});
}

// The key is itself the event name here, and the event carries no parameters but the common ones.
void GameLogManager::SendPopupLog(std::string_view eventKey) const { Send(eventKey); }

void GameLogManager::SendUserClickLog(std::string_view eventKey) const { Send(eventKey); }

void GameLogManager::LogSoundState(bool isOpen) const {
  SendUserClickLog(isOpen ? "Click_Sound_On" : "Click_Sound_Off");
}

void GameLogManager::LogMusicState(bool isOpen) const {
  SendUserClickLog(isOpen ? "Click_Music_On" : "Click_Music_Off");
}

// All windows share one event name and differ in popup_des, unlike SendPopupLog, where each key is
// an event of its own.
void GameLogManager::SendUIPopupEvent(std::string_view popupName) const {
  Send("UIPopup", {{"popup_des", popupName}});
}

void GameLogManager::SendUIButtonClickEvent(std::string_view popupName,
                                            std::string_view clickBtnName) const {
  Send("UIButtonClick", {{"popup_des", popupName}, {"button_des", clickBtnName}});
}

// Windows opt in through the map: a class name without an entry sends nothing. Opening and closing
// have separate maps, so a window can report one without the other.
void GameLogManager::LogUIOpenEvents(std::string_view uiClassName) const {
  const auto event = mUIClassNameAndUIOpenEventKeyDict.find(uiClassName);
  if (event != mUIClassNameAndUIOpenEventKeyDict.end()) SendPopupLog(event->second);
}

void GameLogManager::LogUICloseEvents(std::string_view uiClassName) const {
  const auto event = mUIClassNameAndUICloseEventKeyDict.find(uiClassName);
  if (event != mUIClassNameAndUICloseEventKeyDict.end()) SendUserClickLog(event->second);
}

}  // namespace Vostrel::Scripts::Log
