/*
 * Looks up the user data store by its proxy name; User() panics where GetUserProxy() would give
 * null.
 */
#include "frame/game_facade.h"

namespace Vostrel::Scripts {

UserProxy* GameFacade::GetUserProxy() const {
  return dynamic_cast<UserProxy*>(RetrieveProxy(UserProxy::NAME));
}

UserProxy& User() {
  UserProxy* user = GameFacade::Instance().GetUserProxy();
  if (!user) Panic("the user data was asked for before it was loaded");
  return *user;
}

}  // namespace Vostrel::Scripts
