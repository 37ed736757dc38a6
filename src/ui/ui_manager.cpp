/*
 * Sets up the interface, looks up windows and runs the floating messages. Init finds the helper
 * managers on its own node, loads the window paths and installs the handlers, through which window
 * events create and remove mediators and adjust the lasting message. Messages wait in one queue
 * whose front is the one on screen; when it ends it is popped and the next one starts.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/res.h"
#include "foundation/node_extensions.h"
#include "frame/game_facade.h"
#include "resources/pool_manager.h"
#include "ui/float_message.h"
#include "ui/mediator_registry.h"
#include "ui/ui_anim_manager.h"
#include "ui/ui_helper.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_stack_manager.h"
#include "ui/ui_system_event.h"

namespace Orvantel::UI {
namespace {

// "Game.UI.ShopWindow" gives "ShopWindowMediator". Without a dot, `npos + 1` wraps to 0 and the
// whole name is kept. The result must equal the mediator's NAME, or OnDestroy would not find it.
std::string MediatorNameOf(const UIWindowBase& window) {
  const std::string& fullName = window.UIClassName();
  return fullName.substr(fullName.rfind('.') + 1) + "Mediator";
}

}  // namespace

void UIManager::Init() {
  // The flag is set at once, so a repeated call cannot install the handlers twice.
  if (std::exchange(mIsInit, true)) return;
  mLockTouchRefCount.Subscribe(this, [this](int count) { touchShield->SetActive(count > 0); });
  mUILayerManager = GetNode().Get<UILayerManager>();
  mUIAnimManager = GetNode().Get<UIAnimManager>();
  mUIStackManager = GetNode().Get<UIStackManager>();
  UIHelper::InitUIAssetPath();
  InstallHandlers();
}

void UIManager::InstallHandlers() {
  const auto on = [this](UIEvent event, auto handler) {
    Own(UISystemEvent::RegisterAllUIEvent(
        event, [handler](UIWindowBase& window, const UIArgs&) { handler(window); }));
  };
  on(UIEvent::OnInit, [](UIWindowBase& window) {
    RegisterUIMediator(window);
    window.NotchScreenAdpater();
  });
  on(UIEvent::OnOpen, [this](UIWindowBase& window) {
    KeepLastingMessageInFront();
    RefitLastingMessage();
    windowOpens.Emit(window.UIClassName());
  });
  on(UIEvent::OnClose, [this](UIWindowBase& window) {
    RefitLastingMessage();
    windowCloses.Emit(window.UIClassName());
  });
  on(UIEvent::OnDestroy,
     [](UIWindowBase& window) { GameFacade::Instance().RemoveMediator(MediatorNameOf(window)); });
}

void UIManager::RegisterUIMediator(UIWindowBase& window) {
  if (auto mediator = MediatorRegistry::Create(window)) {
    GameFacade::Instance().RegisterMediator(std::move(mediator));
  }
}

UIWindowBase* UIManager::Find(const Windows& windows, std::string_view name) {
  const auto found = windows.find(name);
  // An entry whose handle is empty gives null, just like a missing entry.
  return found == windows.end() ? nullptr : found->second.Get();
}

bool UIManager::Remove(Windows& windows, const UIWindowBase& window) {
  // Erases only when the entry holds this very window, so another instance under the same name
  // stays.
  return Find(windows, window.UIClassName()) == &window && windows.erase(window.UIClassName());
}

int UIManager::GetOpenedUIs() const {
  return static_cast<int>(
      std::ranges::count_if(mOpenedUIDict, [](const auto& entry) { return entry.second.Get(); }));
}

std::int32_t UIManager::GetExistMaxOrder() const {
  std::int32_t highest = std::numeric_limits<std::int32_t>::min();
  for (const auto& [name, window] : mOpenedUIDict) {
    if (window) highest = std::max(highest, window->GetCanvas().sortingOrder);
  }
  return highest;
}

void UIManager::PushMessage(std::string message) { QueueMessage({std::move(message)}); }

void UIManager::PushLastingMessage(std::string message) {
  const auto same = [&](const FloatingMessage& queued) {
    return queued.isLasting && queued.text == message;
  };
  // The front message stays queued while it shows, so this also matches the one on screen. An
  // ordinary message with the same text does not count.
  if (std::ranges::any_of(mFloatMessageQueue, same)) return;
  QueueMessage({std::move(message), true});
}

void UIManager::QueueMessage(FloatingMessage message) {
  mFloatMessageQueue.push_back(std::move(message));
  // A size of 1 means that nothing was showing. Otherwise the end of the message before it starts
  // this one.
  if (mFloatMessageQueue.size() == 1) ShowMessage();
}

void UIManager::ShowMessage() {
  if (mFloatMessageQueue.empty()) return;
  auto& tips = PoolManager::Instance()->Take<FloatMessage>(Res::PREFAB_COMMON_FLOAT_TIPS);
  mUILayerManager->SetLayer(dynamic_cast<UIWindowBase&>(tips));
  const FloatingMessage& message = mFloatMessageQueue.front();
  tips.Init(message.text);
  Action next = [this] {
    // Cleared first, so that window events no longer move a message that has ended.
    mLastingMessage = nullptr;
    mFloatMessageQueue.pop_front();
    ShowMessage();
  };
  if (!message.isLasting) return tips.Show(std::move(next));
  // Set before the refit, which reads it to find the message.
  mLastingMessage = dynamic_cast<UIWindowBase*>(&tips);
  RefitLastingMessage();
  tips.Linger(std::move(next));
}

void UIManager::SetLastingMessageRoom(const UIWindowBase& window, std::optional<Rect> room) {
  if (room) {
    mLastingMessageRooms[window.UIClassName()] = *room;
  } else {
    mLastingMessageRooms.erase(window.UIClassName());
  }
  RefitLastingMessage();
}

Rect UIManager::ScreenRect() const { return WorldRectOf(uiRootNode); }

// The room of the window in front, among those open that gave one.
void UIManager::RefitLastingMessage() {
  auto* shown = dynamic_cast<FloatMessage*>(mLastingMessage.Get());
  if (!shown) return;
  std::optional<Rect> room;
  std::int32_t front = std::numeric_limits<std::int32_t>::min();
  for (const auto& [name, given] : mLastingMessageRooms) {
    // A stored room counts only while its window is open, so it may be given before the window
    // opens.
    const UIWindowBase* window = GetUI(name);
    // With rooms from windows at orders 3 and 5, the one at 5 wins. At equal orders the later name
    // wins.
    if (window && window->GetCanvas().sortingOrder >= front) {
      front = window->GetCanvas().sortingOrder;
      room = given;
    }
  }
  // Also called without a room, when no open window gave one.
  shown->Fit(room);
}

// A window that opens meanwhile, such as the rating prompt over a result, would hide it.
void UIManager::KeepLastingMessageInFront() {
  // With open windows at 4 and 9, the message moves to 10.
  if (mLastingMessage) mLastingMessage->GetCanvas().sortingOrder = GetExistMaxOrder() + 1;
}

}  // namespace Orvantel::UI
