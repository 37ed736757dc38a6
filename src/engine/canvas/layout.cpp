/*
 * Positions the active children of a node along one centred row or in a grid filled from the top.
 * Each pass settles the group's own size before reading its rectangle, so the coordinates already
 * fit the new size.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

namespace engine {
namespace {

void CenterAt(Node& node, Vec2 center) {
  node.SetLocalPosition(center - node.LocalRect().Center());
}

}  // namespace

void HorizontalLayoutGroup::Rebuild() {
  Node& row = GetNode();
  // Starting one spacing short cancels the one added after the last child: widths 10 and 20 with
  // spacing 5 give 35. With no child shown it stays at -spacing, hence the clamp below.
  float width = -spacing;
  for (const Node* child : row.Children()) {
    if (child->IsActive()) width += child->Size().x + spacing;
  }
  if (fitsContent) row.SetSize({std::max(0.f, width), row.Size().y});

  Vec2 left = row.LocalRect().Center() - Vec2{width / 2, 0};
  for (Node* child : row.Children()) {
    if (!child->IsActive()) continue;
    CenterAt(*child, left + Vec2{child->Size().x / 2, 0});
    left.x += child->Size().x + spacing;
  }
}

void GridLayoutGroup::Rebuild() {
  Node& grid = GetNode();
  const auto count = static_cast<int>(std::ranges::count_if(grid.Children(), &Node::IsActive));
  // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows. The columns must not be 0.
  const int rows = (count + columns - 1) / columns;
  grid.SetSize({grid.Size().x, rows * cellSize.y + 2 * verticalPadding});

  const Vec2 top = grid.LocalRect().At({0.5f, 1}) - Vec2{0, verticalPadding};
  int index = 0;
  for (Node* child : grid.Children()) {
    if (!child->IsActive()) continue;
    const Vec2 cell{index % columns - (columns - 1) / 2.f, -(index / columns) - 0.5f};
    CenterAt(*child, top + cell * cellSize);
    ++index;
  }
}

}  // namespace engine
