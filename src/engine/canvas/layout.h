#pragma once

#include "engine/scene/node.h"

namespace engine {

// Places the shown children of its node, by their sizes, before every picture.
class LayoutGroup : public Component {
 public:
  // Lays out now, for code that needs the result in this frame.
  virtual void Rebuild() = 0;

 protected:
  void OnPaint(Painter& /*painter*/) override { Rebuild(); }
};

// A row, centred in the node.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  // Gives the node the width of the row.
  bool fitsContent = false;

  void Rebuild() override;
};

// Rows of equal cells from the top, centred sideways. The node takes the height of the rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  int columns = 1;
  float verticalPadding = 0;

  void Rebuild() override;
};

}  // namespace engine
