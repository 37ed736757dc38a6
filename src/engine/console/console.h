#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/command_table.h"
#include "engine/console/gui.h"
#include "engine/host/host_event.h"

namespace engine {

// The developer console: an input bar that takes typed commands, and a view of what they answered.
// Both start switched off.
class Console : public GuiComponent {
 public:
  CommandTable commands;

  // The console takes the keyboard while this node is shown.
  Node& InputBar() const { return *mInputBar; }

  bool IsHistoryShown() const { return mIsHistoryShown; }
  void ToggleHistory();

  // Runs a line as if it had been typed.
  void Submit(std::string_view line);

  // The latest commands and answers, oldest first.
  const std::deque<std::string>& History() const { return mHistory; }

 protected:
  void OnCreate() override;
  void OnGui() override;

 private:
  void Print(std::string line);
  void TakeKey(Key key);
  void Recall(int step);

  Handle<Node> mInputBar;
  bool mIsHistoryShown = false;
  std::deque<std::string> mHistory;
  std::string mTyped, mBarText;
  std::vector<std::string> mSubmitted;
  int mRecalled = 0;
};

}  // namespace engine
