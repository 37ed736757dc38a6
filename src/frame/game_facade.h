#pragma once

#include <string_view>

#include "engine/mvc/facade.h"
#include "foundation/singleton.h"
#include "frame/noti_name.h"
#include "frame/user_proxy.h"

namespace Vostrel::Scripts {

class LoadingPage;

// The application's facade: it carries the notifications and holds the user data store.
class GameFacade final : public Facade, public Singleton<GameFacade> {
 public:
  // Null until the start-up has registered it.
  UserProxy* GetUserProxy() const;

  // This and InitializeController are defined in app/, which knows what they start.
  void Launch(LoadingPage& page);

 private:
  friend Singleton;

  GameFacade() = default;

  void OnSingletonCreate() override { InitializeController(); }
  void InitializeController();
};

// The user data store, for everything that runs after the start-up.
UserProxy& User();

inline void Notify(std::string_view name) { GameFacade::Instance().SendNotification(name); }

template <class T>
void Notify(std::string_view name, const T& body) {
  GameFacade::Instance().SendNotification(name, body);
}

// Plays an effect once, if the player's sound switch is on.
inline void PlaySound(std::string_view path) { Notify(NotiName::PLAY_SOUND, path); }

}  // namespace Vostrel::Scripts
