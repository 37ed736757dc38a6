/*
 * Carries a placed shape through to cleared cells and points. ClearFullLines empties the board's
 * full lines, and ScoreMove then picks when the points and labels appear. Points won in a combo
 * wait in mPendingPoints until the badge's sequence pays them, unless TakePendingPoints collects
 * them first. The number in mPendingBatch settles which of the two pays, so that no points are
 * added twice.
 */
#include <algorithm>

#include "config/res.h"
#include "engine/reactive/timer.h"
#include "frame/game_facade.h"
#include "puzzle/board/combo_handler.h"
#include "puzzle/game_manager.h"
#include "resources/pool_manager.h"

namespace OrvantelGame {
namespace {

// The sound of a clear rises with the combo.
void PlayClearSound(int comboCount) {
  constexpr std::array SOUNDS{Res::SOUND_CLEAR_0, Res::SOUND_CLEAR_1, Res::SOUND_CLEAR_2,
                              Res::SOUND_CLEAR_3};
  PlaySound(SOUNDS[std::clamp<int>(comboCount, 0, SOUNDS.size() - 1)]);
}

void AddPoints(int points) { Notify(NotiName::UPDATE_SCORE_TEXT, points); }

}  // namespace

void GameManager::CheckClearLineAfterPutShape(const Shape& shape) {
  const int clearLines = ClearFullLines(shape);
  // Until the guide is over, a move clears its lines with effects and the lowest sound, but it
  // brings no points and no labels.
  if (User().GuideEnd()) {
    ScoreMove(shape, clearLines);
  } else if (clearLines > 0) {
    PlayClearSound(0);
  }
}

// Every line is found before any is cleared, since they may share cells.
int GameManager::ClearFullLines(const Shape& shape) {
  std::vector<ClearInfo> rows, columns, boxes;
  std::vector<BlockGrid*> cells;
  const auto take = [&](std::vector<ClearInfo>& taken, const std::optional<LineCells>& line,
                        int pos) {
    // Neighbouring cells of a shape often lie in the same line, so a line already taken is known
    // by its position. A flat bar of three cells asks for its row three times and takes it once.
    if (!line || !line->IsFull() || std::ranges::count(taken, pos, &ClearInfo::pos) > 0) return;
    taken.push_back({pos, shape.ShapeColor()});
    cells.insert(cells.end(), line->cells.begin(), line->cells.end());
  };
  for (const Vec2i offset : shape.validGridVectors) {
    const int x = mLastPutShapeLeftBottomPos.x + offset.x;
    // The vertical offset is subtracted. With the corner at (2, 7), an offset of (1, 2) means the
    // cell (3, 5).
    const int y = mLastPutShapeLeftBottomPos.y - offset.y;
    take(rows, FullXLine(y, true), y);
    take(columns, FullYLine(x, true), x);
    const auto [box, boxIndex] = FullSquare(x, y, true);
    take(boxes, box, boxIndex);
  }
  // A cell where two full lines cross is in the list twice and is cleared twice.
  for (BlockGrid* grid : cells) grid->Clear();
  PlayClearLineParticle(rows, columns, boxes);
  return static_cast<int>(rows.size() + columns.size() + boxes.size());
}

void GameManager::ScoreMove(const Shape& shape, int clearLines) {
  const auto [placement, clear] =
      mScoreComputer.ComputeScore(std::ssize(shape.validGridVectors), clearLines, mGameType);
  // The move keeps its own position and colour, because the labels may be played over a second
  // later, when the shape may have changed. The board is checked here, after the clearing, so that
  // a board emptied by this move counts.
  const Move move{clearLines, clear, shape.GetNode().position, shape.ShapeColor(),
                  CheckEmptyBoard()};
  const int bonus = move.isEmptyBoard && !IsAdventure() ? ConstDefine::CLEAR_BOARD_SCORE : 0;
  if (bonus > 0) PlayEmptyBoardAnim(bonus);
  const int comboCount = GetCombo();
  if (clearLines > 0) PlayClearSound(comboCount);

  if (IsAdventure()) {
    if (clearLines > 0) PlayClearLabels(move);
    AddPoints(placement + clear);
  } else if (comboCount > 0) {
    // Only the points for the placement are added at once. With 4 for the placement and 20 for the
    // clear, the score rises by 4 now and by 20 when the badge leaves.
    PlayCombo(move, comboCount, clear + bonus);
    AddPoints(placement);
  } else {
    if (!mScoreComputer.IsInComboGap()) Notify(NotiName::COMBO_TIPS_HIDE);
    if (clearLines > 0) Timer::After(0.3s).Subscribe([this, move] { PlayClearLabels(move); });
    AddPoints(placement + clear + bonus);
  }
}

void GameManager::PlayCombo(const Move& move, int comboCount, int points) {
  auto& badge = PoolManager::Instance()->Take<ComboHandler>(Res::PREFAB_COMBO);
  badge.GetNode().PlaceUnder(*mComboRectTransform);
  badge.GetNode().SetScale(1);
  badge.SetPosition(move.pos);
  badge.PlayComboAppearAnim(comboCount);
  if (comboCount >= 2) Notify(NotiName::COMBO_TIPS_EXP);

  // Badges of quick moves may overlap, so this is a sum. With 30 and 20 waiting, the first badge
  // takes off its 30 and leaves 20.
  mPendingPoints += points;
  Sequence(badge)
      .Wait(1s)
      .Call([this, &badge, move, points, batch = mPendingBatch] {
        badge.PlayComboDisappearAnim();
        Timer::After(0.2s).Subscribe([this, move] { PlayClearLabels(move); });
        // A changed batch means the points were collected while the badge was showing. The badge
        // and the labels still play out, but nothing more is added.
        if (batch != mPendingBatch) return;
        mPendingPoints -= points;
        AddPoints(points);
      })
      .Wait(0.35s)
      .Call([&badge] { PoolManager::Instance()->Return(Res::PREFAB_COMBO, badge); });
}

void GameManager::CreditPendingPoints() {
  if (const int points = TakePendingPoints(); points > 0) AddPoints(points);
}

int GameManager::TakePendingPoints() {
  // Both steps belong together. Without the new batch number, a waiting badge would pay again and
  // push the sum below zero.
  ++mPendingBatch;
  return std::exchange(mPendingPoints, 0);
}

}  // namespace OrvantelGame
