#pragma once

#include <gmock/gmock.h>

#include "config/i18n.h"
#include "engine/mvc/mediator.h"
#include "support/outbox_lines.h"
#include "support/stand_in_config.h"
#include "support/test_game.h"
#include "ui/ui_manager.h"

namespace kelvadra {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A returning player's game, once the stand-ins have started and loaded what they can.
class ServicesGame : public ReturningPlayerGame {
 public:
  explicit ServicesGame(DeviceFacts facts = {}, const LaunchSettings& settings = {})
      : ReturningPlayerGame(std::move(facts), settings) {
    Advance(1s);
  }

  // Lets time pass in one long frame, as when the loop rests.
  void Rest(Seconds time) {
    host.AdvanceClock(time);
    loop.Frame();
  }

  void TapNode(std::string_view name) {
    Node* node = Scene::Current().Find(name);
    ASSERT_NE(node, nullptr) << name;
    Tap(UIManager::Instance()->uiCamera->LocalToScreen({}, node));
  }
};

inline bool IsShown(std::string_view nodeName) { return Scene::Current().Find(nodeName); }

// Calls the handler with each notification of a name.
inline void Listen(std::string_view name, std::function<void(const Notification&)> handler) {
  struct Listener : Mediator {
    Listener(std::string_view name, std::function<void(const Notification&)> handler)
        : Mediator(name), interest(name), handler(std::move(handler)) {}
    std::vector<std::string_view> ListNotificationInterests() const override { return {interest}; }
    void HandleNotification(const Notification& notification) override { handler(notification); }

    std::string_view interest;
    std::function<void(const Notification&)> handler;
  };
  GameFacade::Instance().RegisterMediator(std::make_shared<Listener>(name, std::move(handler)));
}

}  // namespace kelvadra
