/*
 * Shows on screen what a move has earned: effects on the cleared lines, a score label, a greeting,
 * and a longer sequence for an emptied board. The nodes come from PoolManager through Spawn or
 * PlayPooledEffect, and each greeting word goes back at the end of its own sequence under the path
 * it was taken with. PlayClearLabels pairs the score with the greeting, which stays away when the
 * board is empty, since PlayEmptyBoardAnim has a word of its own.
 */
#include <fmt/core.h>

#include "config/res.h"
#include "engine/reactive/timer.h"
#include "engine/tween/motions.h"
#include "foundation/fades.h"
#include "frame/game_facade.h"
#include "puzzle/board/effects.h"
#include "puzzle/board/score_item.h"
#include "puzzle/game_manager.h"
#include "resources/pool_manager.h"
#include "ui/ui_manager.h"

namespace OrvantelGame {
namespace {

constexpr std::string_view LINE_EFFECT = "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_";
constexpr std::string_view BOX_EFFECT = "Assets/Game/GameRes/Prefabs/Game/VFX_Eliminate_sq_";

struct Greeting {
  std::string_view word, voice;
};

// For two lines, three, four, and five or more.
constexpr int FEWEST_GREETED_LINES = 2;
constexpr std::array<Greeting, 4> GREETINGS{{
    {Res::PREFAB_GREET_GOOD, Res::SOUND_VOICE_GOOD},
    {Res::PREFAB_GREET_GREAT, Res::SOUND_VOICE_GREAT},
    {Res::PREFAB_GREET_AWESOME, Res::SOUND_VOICE_AWESOME},
    {Res::PREFAB_GREET_EXCELLENT, Res::SOUND_VOICE_EXCELLENT},
}};

// The position of a clear is used directly as an index into the anchors, so there must be an
// anchor for every position that can occur.
void PlayClears(std::span<const ClearInfo> clears, std::span<const Handle<Node>> anchors,
                std::string_view prefix, float rotation) {
  for (const ClearInfo& clear : clears) {
    const std::string path = fmt::format("{}{}.prefab", prefix, ColorName(clear.color));
    PlayPooledEffect(path, anchors[clear.pos], 2s).rotation = rotation;
  }
}

// The scale is set before the node is shown, because a pooled node may still have the size its
// last animation left. The position is not set here and is up to the caller.
Node& Spawn(std::string_view path, Node& parent, float scale) {
  Node& node = PoolManager::Instance()->Take(path);
  node.PlaceUnder(parent);
  node.SetScale(scale);
  node.Show();
  return node;
}

ScoreItem& SpawnScoreItem(Node& parent) {
  return *Spawn(Res::PREFAB_SCORE_ITEM, parent, 0).Get<ScoreItem>();
}

// Pulls in a label that would cross the right edge, or whose position lies beyond the left one.
float OnScreenX(float x, float width) {
  const float half = UIManager::Instance()->GetRealGameSize().x / 2;
  // With a half width of 540, a label 200 wide at x 500 would end at 600, so it moves to 540 - 100
  // - 2 = 438. A position of -560 becomes -538.
  if (x + width / 2 > half) return half - width / 2 - 2;
  return x < -half ? 2 - half : x;
}

void PlayEmptyBoardWord(Node& board) {
  Node& word = Spawn(Res::PREFAB_GREET_UNBELIEVABLE, board, 0);
  word.position = {0, 260};
  // The word is out for 0.35 + 0.5 + 0.35 = 1.2 seconds. Its return has to be the last step, since
  // the pool may hand the node to someone else afterwards.
  Sequence(word)
      .Append(ScaleTo(word, 1, 0.35s).Ease(Ease::OutBack))
      .Wait(0.5s)
      .Append(ScaleTo(word, 0, 0.35s).Ease(Ease::InBack))
      .Call([&word] { PoolManager::Instance()->Return(Res::PREFAB_GREET_UNBELIEVABLE, word); });
}

}  // namespace

void GameManager::PlayClearLineParticle(std::span<const ClearInfo> rows,
                                        std::span<const ClearInfo> columns,
                                        std::span<const ClearInfo> boxes) const {
  PlayClears(rows, mVfxYPutTrans, LINE_EFFECT, 0);
  // Columns share the prefabs of the rows, turned by 90 degrees.
  PlayClears(columns, mVfxXPutTrans, LINE_EFFECT, 90);
  PlayClears(boxes, mVfxSquarePutTrans, BOX_EFFECT, 0);
}

void GameManager::PlayClearLabels(const Move& move) const {
  PlayScoreAnim(move.clearLines, move.pos, move.clearScore, move.isEmptyBoard);
  PlayGreetWord(move.clearLines, move.pos, move.color, move.isEmptyBoard);
}

void GameManager::PlayScoreAnim(int clearLines, Vec2 pos, int score, bool isEmptyBoard) const {
  ScoreItem& label = SpawnScoreItem(*mGoodRectTransform);
  label.Init(score);
  // The label makes room for the greeting.
  if (clearLines >= FEWEST_GREETED_LINES && !isEmptyBoard) pos.y += 50;
  // The width depends on the score just set, so it is read one frame later, when the text has had
  // time to be laid out.
  Timer::NextFrame().Subscribe(label, [&label, pos] {
    label.GetNode().position = {OnScreenX(pos.x, label.scoreText->GetNode().Size().x), pos.y};
    label.PlayFlyAnim();
  });
}

void GameManager::PlayGreetWord(int clearLines, Vec2 pos, GridType color, bool isEmptyBoard) const {
  if (isEmptyBoard || clearLines < FEWEST_GREETED_LINES) return;
  // The check above keeps the index from going negative. Seven lines give min(5, 3) = 3, the last
  // greeting.
  const Greeting& greeting =
      GREETINGS[std::min<int>(clearLines - FEWEST_GREETED_LINES, GREETINGS.size() - 1)];
  Node& word = Spawn(greeting.word, *mGoodRectTransform, 1);
  // The word goes 30 below the move while the score label went 50 above it, which leaves 80
  // between the two.
  word.position = {OnScreenX(pos.x, word.Size().x), pos.y - 30};
  Label& label = *word.GetInChildren<Label>();
  // A pooled word may come back with its label faded to 0, so colour and opacity are both set
  // anew.
  label.color = ConstDefine::GridTypeColor(color).value_or(WHITE);
  FadeToChildren(word, 1, 0.4s, Ease::OutCubic);
  // The fade-in runs beside this sequence and takes 0.4 seconds. The fade-out starts after 0.35 +
  // 0.6 = 0.95 seconds, so the two do not overlap.
  Sequence(word)
      .Append(ScaleTo(word, 0.9f, 0.35s).Ease(Ease::OutBack))
      .Wait(0.6s)
      .Append(FadeTo(label, 0, 0.35s).Ease(Ease::Linear))
      .Call([&word, path = greeting.word] { PoolManager::Instance()->Return(path, word); });
  PlaySound(greeting.voice);
}

void GameManager::PlayEmptyBoardAnim(int emptyBoardScore) const {
  Node& board = *mBoardRectTransform;
  // Touches stay locked for 0.4 + 0.6 + 0.05 = 1.05 seconds. The unlock is the last step, so the
  // sequence must run to its end. The word goes on growing and shrinking after that.
  UIManager::Instance()->LockTouch();
  Sequence(board)
      .Wait(0.4s)
      .Call([] { Notify(NotiName::PLAY_START_FLASH_SCREEN, false); })
      .Wait(0.6s)
      .Call([&board, emptyBoardScore] {
        PlaySound(Res::SOUND_VOICE_UNBELIEVABLE);
        ScoreItem& label = SpawnScoreItem(board);
        label.InitEmptyBoard(emptyBoardScore);
        label.PlayEmptyBoardScoreAnim();
      })
      .Wait(0.05s)
      .Call([&board] {
        PlayEmptyBoardWord(board);
        UIManager::Instance()->UnlockTouch();
      });
}

}  // namespace OrvantelGame
