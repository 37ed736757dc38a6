#pragma once

#include "engine/core/basics.h"
#include "engine/mvc/command.h"
#include "foundation/namespaces.h"

// The steps between the loading page's first frame and the main-scene start, in their order.
namespace Vostrel::Scripts {

namespace InitEntry {

// Waits for the asset store, starts what needs nothing else, and then runs the action.
void Init(Action gameLogicExecuter);
void InitResCompleted();

}  // namespace InitEntry

// Loads the user data, the tables and the common atlases, and then reports full progress.
class StartupCommand final : public Command {
 public:
  void Execute(const Notification& notification) override;

  static void LoadTablesFormBundle(Action tablesLoaded);
  static void LoadTables(Action tablesLoaded) { LoadTablesFormBundle(std::move(tablesLoaded)); }
  static void GameLogInit();
};

// Makes the user data store, which loads its records as it is registered.
class InitProxyCommand final : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace Vostrel::Scripts
