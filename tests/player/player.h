#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bot/bot.h"
#include "player/board_picture.h"
#include "player/given.h"
#include "support/test_game.h"
#include "ui/window_names.h"

namespace kelvadra {

using Slot = int;
using Cell = Vec2i;  // From the top left of the board.

// Plays the whole application through the pointer and reads what is on the screen. What a person
// could not do, or would wait for in vain, throws std::runtime_error.
class Player : public TestGame {
 public:
  using Condition = std::function<bool()>;

  static constexpr std::array<Cell, 3> TUTORIAL_GAPS{{{3, 4}, {4, 5}, {3, 4}}};

  // While anything moves, a wait goes on in frames of this length.
  Seconds frameLength = FRAME;

  // Whether a wait closes the interstitials and consent cards that come up.
  bool closesCards = true;

  Bot bot{Skill::Careful, 1};

  // `prepare` runs once the user data is there, before the saved boards are read and the first
  // screen is chosen. Without it, a new data folder leads into the tutorial.
  explicit Player(const Action& prepare = {}, DeviceFacts facts = {},
                  const LaunchSettings& settings = {},
                  WallTime wallClock = platform::HeadlessHost::START,
                  std::chrono::seconds utcOffset = {}, Seconds sinceBoot = {});

  // Looking, in player_eyes.cpp. A name is a node's; of several, the one in front is meant.
  bool Sees(std::string_view name) const { return !Shown(name).empty(); }
  static bool CanTap(std::string_view name) { return FreeSpotOn(name).has_value(); }
  bool IsOpen(std::string_view window) const;
  std::vector<std::string_view> OpenWindows() const;  // From back to front.
  std::string Text(std::string_view name) const;
  std::vector<std::string> Texts() const;
  bool Reads(std::string_view text) const;
  BoardPicture Board() const;
  std::array<int, 3> Tray() const;  // Shape types, with 0 for a used slot.
  int Score() const;                // The classic score's label, which rolls up after a move.
  static Situation Survey();
  bool IsGameOver() const;  // Lost or won.
  int TimesHeard(std::string_view soundPath) const;
  void Screenshot(const std::filesystem::path& pngFile) { host.Screenshot(pngFile); }
  static Vec2 OnScreen(NodeRef node, Vec2 local = {});

  // Waiting, in player.cpp. Time in which nothing moves passes at once.
  void Wait(Seconds time);
  void WaitUntil(const Condition& holds, std::string_view what, Seconds patience = 60s);
  void WaitFor(std::string_view window);
  void MoveWallClock(std::chrono::seconds time) { host.SetWallClock(host.WallClock() + time); }
  void LetTimePass(Seconds time) { host.AdvanceClock(time); }  // Without a frame, as in a sleep.
  void StayAway(Seconds time);  // Minimises the window, and restores it that much later.

  // Touching, in player_hands.cpp. A tap or a pick-up waits a moment for its target to come free.
  using TestEngine::Tap;
  void Tap(std::string_view name);
  void PickUp(Slot slot);
  void HoldOver(Cell leftBottom);          // Release() lets go.
  static Vec2 FingerFor(Cell leftBottom);  // Where the finger must go to bring the held piece.
  void Drag(Slot slot, Cell leftBottom);
  bool CloseCard();   // False when there is none to close.
  void WatchVideo();  // To its reward, and closes it.

  // Playing, in player_games.cpp.
  void FinishTutorial();
  void StartClassic();  // From the home page.
  bool WaitForTurn();   // False when the game is over instead.
  bool PlayMove();      // The bot's choice, in either mode.
  void PlayMoves(int count);
  void PlayToEnd();   // The careful bot hardly ever loses a classic game.
  void PlayToLose();  // Fills the board, and clears nothing that can be avoided.

  // The one thing here that no person could do: puts this board and tray into the running game.
  void Arrange(const BoardPicture& rows, const EventShapeDatas& tray);
  static void LayOut(const BoardPicture& rows, const EventShapeDatas& tray);  // Without waiting.

 private:
  static std::vector<Node*> Shown(std::string_view name);
  static std::optional<Vec2> FreeSpotOn(std::string_view name);
  static bool IsFree(const Node& node, Vec2 spot);
  [[noreturn]] void GiveUp(std::string_view what) const;

  void Step(Seconds longest);
  void Play(const BotMove& move);
};

}  // namespace kelvadra
