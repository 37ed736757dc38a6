#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

constexpr float LARGEST_SCORE_BG = 576;

// The combo bar hangs half of this below the middle between the score and the board.
constexpr float COMBO_BAR_DROP = 60;

void Raise(NodeRef node, float distance) { node->position = {0, node->position.y + distance}; }

}  // namespace

// The outer markers are anchored to the screen's edges, and the inner ones to its centre.
void CoreGameView::PlaceBlocks() {
  const float edge = UIManager::Instance()->GetRealGameSize().y / 2;
  const float top = edge + topAreaUpTrans->position.y;
  const float bottom = bottomAreaDownTrans->position.y - edge;
  topRootTrans->position = {0, (top + topAreaDownTrans->position.y) / 2};
  bottomTrans->position = {0, (bottom + bottomAreaUpTrans->position.y) / 2};
}

void CoreGameView::ScoreBgAdp() {
  const auto distance = [this](NodeRef from, NodeRef to) {
    const Node& window = GetNode();
    return std::abs(window.WorldToLocal(from->WorldPosition()).y -
                    window.WorldToLocal(to->WorldPosition()).y);
  };
  const Handle<Node>& score = scoreBgRectTrans;
  const Handle<Node>& board = topAreaDownTrans;
  Raise(score, (distance(score, topUp) - distance(score, board)) / 2);
  score->sizeDelta = Vec2(std::min(distance(topUp, board), LARGEST_SCORE_BG));

  const float rise =
      (distance(comboStateBar, score) - distance(comboStateBar, board) - COMBO_BAR_DROP) / 2;
  Raise(comboStateBg, rise);
  Raise(comboState1GlowBg, rise);
}

}  // namespace Orvantel::UI
