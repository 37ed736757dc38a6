/*
 * Passes window events on to two tables of handlers, one by event for all windows and one by node
 * name and then event. Dispatch searches the second table after the general handlers have run, so
 * a handler that one of them registers for this window already gets the event.
 */
#include "ui/ui_system_event.h"

#include <map>

#include "engine/reactive/stream.h"
#include "foundation/log_manager.h"
#include "ui/ui_window_base.h"

namespace Orvantel::UI::UISystemEvent {
namespace {

using Handlers = std::map<UIEvent, Subject<UIWindowBase&, UIArgs>>;

Handlers s_allUIEvents;
std::map<std::string, Handlers> s_singleUIEvents;

// Past the logging switch: a broken handler should never go unseen.
void Report(const auto&... words) { WriteLog(LogLevel::Error, OrvantelLog::StringBuild(words...)); }

void Invoke(const Handlers& handlers, UIEvent event, UIWindowBase& window, const UIArgs& args) {
  const auto found = handlers.find(event);
  if (found == handlers.end()) return;
  // Caught separately for each table, so an exception from the general handlers does not keep the
  // event from the window's own. This covers std::exception and the types derived from it.
  try {
    found->second.Emit(window, args);
  } catch (const std::exception& error) {
    Report("UISystemEvent Dispatch error:", error.what());
  }
}

}  // namespace

Subscription RegisterAllUIEvent(UIEvent event, UICallBack handler) {
  return s_allUIEvents[event].Subscribe(std::move(handler));
}

void RemoveAllUIEvent(UIEvent event, const Subscription& handler) {
  // Disposing of a handler leaves the entry in place, so this tells whether the event was ever
  // registered for, not whether this handler is still attached.
  if (!s_allUIEvents.contains(event)) return Report("RemoveAllUIEvent don't exits: ", event);
  handler.Dispose();
}

Subscription RegisterEvent(const std::string& uiName, UIEvent event, UICallBack handler) {
  return s_singleUIEvents[uiName][event].Subscribe(std::move(handler));
}

void RemoveEvent(const std::string& uiName, UIEvent event, const Subscription& handler) {
  const auto own = s_singleUIEvents.find(uiName);
  if (own == s_singleUIEvents.end() || !own->second.contains(event)) {
    return Report("RemoveEvent 不存在的事件！ UIName ", uiName, " UIEvent ", event);
  }
  handler.Dispose();
}

void Dispatch(UIWindowBase* window, UIEvent event, const UIArgs& args) {
  if (!window) return Report("Dispatch UI is null!");
  Invoke(s_allUIEvents, event, *window, args);
  // The key is the name of the node, whereas UIManager files its windows by UIClassName.
  const auto own = s_singleUIEvents.find(window->GetNode().name);
  if (own != s_singleUIEvents.end()) Invoke(own->second, event, *window, args);
}

}  // namespace Orvantel::UI::UISystemEvent
