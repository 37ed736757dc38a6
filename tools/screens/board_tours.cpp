/*
 * Plays the running game into chosen states and has Studio::Shoot save a picture of each. A tour
 * sets up scores and boards, drags pieces or taps buttons, then waits a set time so that the
 * picture catches the wanted moment of an animation. Within a tour each step starts from the
 * screen and the user data that the step before left, so steps can't be reordered freely. The
 * helpers at the top build the boards and the moves that several pictures share.
 */
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "player/player.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/game_manager.h"
#include "screens/studio.h"
#include "screens/tours.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// A square of four in the gap completes two rows and a column.
const BoardPicture MID_GAME = {"66..7...2", "6...7...2", ".33.4..22", "55..4...4", "5...11.44",
                               "331..5577", "117..2466", ".22.33.66", "772.333.6"};
// Column 3 and row 6, counted from the top left, where the lower left cell of the piece goes. A
// square of two by two then covers columns 3 and 4 of rows 5 and 6, which fills both rows and
// column 4.
constexpr Cell MID_GAME_GAP{3, 6};

// No two empty cells touch, and no line is about to be completed.
const BoardPicture BLOCKED = {".11.22.33", "4.45.56.6", "77.11.22.", ".33.44.55", "6.67.71.1",
                              "22.33.44.", ".55.66.77", "1.12.23.3", "44.55.66."};

EventShapeData Tinted(EventShapeData piece, GridType color) {
  piece.shapeColor = color;
  return piece;
}

// A little off its place, so that the preview shows beneath the piece.
void Hover(Player& player, const BotMove& move) {
  // The piece is still held when this returns; the caller takes its picture and then calls
  // Release.
  player.PickUp(move.slot);
  player.HoldOver(move.leftBottom);
  player.MoveTo(Input::Current().PointerPosition() + Vec2{-32, 32});
}

// Ends the game in one move. The first piece fills the empty corner without completing a line, and
// the two left over need neighbouring empty cells, which BLOCKED does not have.
void RunOutOfSpace(Player& player) {
  player.WaitForTurn();
  player.Arrange(BLOCKED, {Block(), Tinted(Block(2, 2), GridType::Green), Block(3, 1)});
  player.Drag(0, {0, 0});
}

// Drops an upright bar into the gap of as many rows, with its lowest cell at `foot`.
void ClearRows(Player& player, int count, Cell foot, GridType color, bool emptiesBoard = false) {
  BoardPicture rows(ConstDefine::Y_NUM, std::string(ConstDefine::X_NUM, '.'));
  // A row with gaps, out of the bar's way, keeps the board from being empty after the clear. A
  // foot in row 3 puts it in row 8, a foot in row 8 puts it in row 0.
  if (!emptiesBoard) rows[foot.y < 6 ? 8 : 0] = "55..44.77";
  // Goes upwards from the foot: foot {0, 8} with a count of 2 fills rows 8 and 7, each but for
  // column 0, so the bar completes both at once.
  for (int y = foot.y; y > foot.y - count; --y) {
    rows[y] = "112233446";
    rows[y][foot.x] = '.';
  }
  player.Arrange(rows, {Tinted(Block(1, count), color), Block(), Block(2, 2)});
  player.Drag(0, foot);
}

// Goes on to the next level that asks for this many kinds of gem, or for a score if that is none.
void StartLevel(Player& player, int gemKinds) {
  const EventActivityManager& events = EventActivityManager::Instance();
  // The current level is tried first and kept if it fits. A level without gems counts as zero
  // kinds, which is how a score level is asked for.
  while ((events.IsGemTargetLevel() ? std::ssize(events.GetTargets()) : 0) != gemKinds) {
    // Ends the search with an error once a level cannot be played, where the loop might otherwise
    // never stop.
    if (!events.IsLevelPlayable()) throw std::runtime_error("the event has no such level");
    User().SetCurEventLevel(User().CurEventLevel() + 1);
  }
  player.Tap("level");
  player.WaitFor(WindowName::ADVANTURE_TARGET_BANNER_VIEW);
  player.Wait(0.9s);
}

// Needs a level in play, since the way to the map leads through its pause window.
void LeaveForMap(Player& player) {
  player.WaitForTurn();
  player.Tap("pause");
  player.Wait(1s);
  player.Tap("home");
  player.WaitFor(WindowName::ADVANTURE_MAIN_VIEW);
}

}  // namespace

void TourTutorial(Studio& studio) {
  Player player({}, studio.facts);
  const std::pair<std::string_view, Cell> steps[] = {
      {"row", {3, 4}}, {"column", {4, 5}}, {"box", {3, 4}}};
  for (const auto& [state, gap] : steps) {
    player.Wait(1.5s);
    // Shot before the drag, so the picture shows the task; the drag then solves it and brings on
    // the next one.
    studio.Shoot(player, state);
    player.Drag(1, gap);
  }
}

void TourClassic(Studio& studio) {
  Player player([] { Given::BestScore(2480); }, studio.facts);
  User().SetPopRate(true);
  player.StartClassic();
  // Starts 84 points below the best score of 2480, so that the record is within close reach.
  GameManager::Instance().SetScore(2396);
  player.Arrange(MID_GAME,
                 {Tinted(Block(2, 2), GridType::Green), Tinted(Block(3, 1), GridType::Purple),
                  Tinted(Block(1, 3), GridType::LightBlue)});
  Notify(NotiName::SET_SCORE_DIRECTLY);
  Hover(player, {0, MID_GAME_GAP});
  player.Wait(0.5s);
  studio.Shoot(player, "drag");
  player.Release();
  player.Wait(0.56s);
  studio.Shoot(player, "clear");
  player.Wait(2s);
  Notify(NotiName::UPDATE_SCORE_TEXT, 100);
  player.Wait(0.7s);
  studio.Shoot(player, "record");

  player.Wait(1.5s);
  player.Tap("pause");
  player.Wait(1s);
  studio.Shoot(player, "pause");
  player.Tap("again");
  player.Wait(1s);
  studio.Shoot(player, "restart");
  // Keeps the running game, which has to go on until it ends with a new record below.
  player.Tap("cancel");
  player.Wait(1s);

  RunOutOfSpace(player);
  player.Wait(1.5s);
  studio.Shoot(player, "no-space");
  // Nothing is tapped on the revive window: the next WaitFor lasts until the record window follows
  // by itself.
  player.WaitFor(WindowName::GAME_FAILED_REVIVE_VIEW);
  player.Wait(2.2s);
  studio.Shoot(player, "revive");
  player.WaitFor(WindowName::GAME_BREAK_RECORD_VIEW);
  player.Wait(2s);
  studio.Shoot(player, "new-best");

  player.Tap("continueBtn");
  player.WaitForTurn();
  // Far below the record just made, so this second ending leads to the plain game-over window.
  GameManager::Instance().SetScore(435);
  RunOutOfSpace(player);
  player.WaitFor(WindowName::GAME_OVER_VIEW);
  player.Wait(1.5s);
  studio.Shoot(player, "game-over");
}

// The pieces fall at the edges and in the corners, where a word has the least room.
void TourWords(Studio& studio) {
  Player player([] { Given::BestScore(128'450); }, studio.facts);
  player.StartClassic();
  // Each entry gives the rows cleared at once and the lowest cell of the bar. "excellent" clears
  // rows 3 to 0 along the right edge.
  const std::tuple<std::string_view, int, Cell, GridType> greetings[] = {
      {"good", 2, {0, 8}, GridType::DarkBlue},
      {"great", 3, {4, 4}, GridType::Green},
      {"awesome", 4, {0, 4}, GridType::Purple},
      {"excellent", 4, {8, 3}, GridType::Red},
  };
  for (const auto& [state, count, foot, color] : greetings) {
    // Without this the combo would grow from one greeting to the next and could change what is
    // shown.
    GameManager::Instance().ResetCombo();
    ClearRows(player, count, foot, color);
    player.Wait(0.8s);
    studio.Shoot(player, state);
    player.Wait(2s);
  }

  GameManager::Instance().ResetCombo();
  // The row being cleared is all there is on the board, so the move leaves it empty.
  ClearRows(player, 1, {4, 4}, GridType::Yellow, true);
  player.Wait(1.5s);
  studio.Shoot(player, "unbelievable");
  player.Wait(3s);

  const std::tuple<std::string_view, int, Cell> combos[] = {
      {"combo", 1, {4, 4}}, {"combo-7", 7, {0, 0}}, {"combo-12", 12, {8, 8}}};
  for (const auto& [state, combo, foot] : combos) {
    // The combo is carried over between pictures and each pass clears one more row until it is
    // high enough. The body runs at least once, so that the last clear lies at this picture's own
    // foot.
    do {
      player.Wait(2.6s);
      ClearRows(player, 1, foot, GridType::Orange);
    } while (GameManager::Instance().GetCombo() < combo);
    player.Wait(0.6s);
    studio.Shoot(player, state);
  }
}

void TourAdventure(Studio& studio) {
  Player player([] { Given::AdventureLevel(4, 13); }, studio.facts);
  const auto shootAfter = [&](Seconds time, std::string_view state) {
    player.Wait(time);
    studio.Shoot(player, state);
  };
  User().SetPopRate(true);
  player.Tap("advanture");
  shootAfter(1s, "map");
  player.Tap("awardToggle");
  shootAfter(0.5s, "no-awards");
  player.Tap("mapToggle");
  // Added after the picture without awards, so that the same page can be shown filled later on.
  for (int style = 1; style <= 4; ++style) {
    User().AddMedal({style, style, style, "2025-2-" + std::to_string(7 * style)});
  }

  StartLevel(player, 3);
  studio.Shoot(player, "gem-goal");
  player.PlayMoves(4);
  player.Wait(2.5s);
  player.WaitForTurn();
  // Throws if the bot finds no move, which ends the tour.
  Hover(player, player.bot.ChooseMove(player.Survey()).value());
  shootAfter(0.5s, "gem-level");
  player.Release();
  player.Wait(2.5s);
  RunOutOfSpace(player);
  player.WaitFor(WindowName::ADVANTURE_FAILED_VIEW);
  shootAfter(1.5s, "failed");
  player.Tap("retry");
  // Retrying has started the level again, so it must be left through the pause window.
  LeaveForMap(player);
  player.Tap("awardToggle");
  shootAfter(0.5s, "awards");
  player.Tap("mapToggle");

  StartLevel(player, 0);
  studio.Shoot(player, "score-goal");
  player.PlayMoves(3);
  shootAfter(2s, "score-level");
  // Announces the score that the level asks for, in place of playing on until it is reached.
  Notify(NotiName::UPDATE_SCORE_TEXT, GameManager::Instance().TargetInfoList().front().num);
  shootAfter(1.1s, "complete");
  shootAfter(2.5s, "well-done");
  // Moves the time on past the event's end before the next level is asked for, which gives the
  // "over" picture.
  player.LetTimePass(std::chrono::days(30));
  player.Wait(2s);
  player.Tap("nextLevel");
  shootAfter(1s, "over");
}

// Each event's map with its first, middle and last level in view.
void TourMaps(Studio& studio) {
  Player player([] { Given::AdventureLevel(1, 1); }, studio.facts);
  User().SetPopRate(true);
  for (int event = 1; event <= 4; ++event) {
    User().SetCurEventId(event);
    // Comes between setting the event and asking for its level count, so that the count belongs to
    // the new event.
    EventActivityManager::Instance().CheckInProgressEvent();
    const int last = EventActivityManager::Instance().GetInProgressEventLevelCount();
    // Whole division picks the middle: 48 levels give 49 / 2 = 24.
    for (const int level : {1, (last + 1) / 2, last}) {
      User().SetCurEventLevel(level);
      // The map is opened afresh for each level and closed after its picture, so that it comes up
      // at the level just set.
      player.Tap("advanture");
      player.Wait(1s);
      studio.Shoot(player, fmt::format("{}-{:03}", event, level));
      player.Tap("close");
      player.Wait(0.5s);
    }
  }
}

}  // namespace kelvadra
