#include "templates/core_game/parts.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

constexpr float SHADOW_OPACITY = 0.5f;

// The glows lie in a layer of their own, or each would be cut off by the next cell's tile.
BlockGrid& AddCell(Node& cells, Node& glows, Vec2 at) {
  Node& node = AddNode(cells, "blockGrid", at, {ConstDefine::X_WID, ConstDefine::Y_HGT});
  auto& grid = node.Add<BlockGrid>();
  grid.rectTrans = node;
  grid.shadow = Named("shadow", AddSprite(node, "tex_orange_grid"));
  grid.shadow->GetNode().opacity = SHADOW_OPACITY;
  grid.gridImage = Named("gridImage", AddSprite(node, "tex_orange_grid"));
  grid.diamond = Named("diamond", AddSprite(node, "tex_red_diamond"));
  grid.gridGlow = Named("gridGlow", AddSprite(glows, "tex_cell_glow", at).GetNode());
  grid.ResetData();
  return grid;
}

// The step's line of text above the board, and a glow in each cell of its gap.
Node& AddHint(Node& caption, std::string_view name, std::string_view key,
              const ConstDefine::BoardPattern& board) {
  Node& hint = AddNode(caption, name);
  for (int y = 0; y < ConstDefine::Y_NUM; ++y) {
    for (int x = 0; x < ConstDefine::X_NUM; ++x) {
      if (board[y][x] == GridType::Empty) AddSprite(hint, "tex_cell_glow", CellCentre(x, y));
    }
  }
  AddLabel(hint, key, OUTLINED_TEXT.Tinted(Palette::YELLOW), {0, 690}, 960);
  return hint;
}

}  // namespace

void AddBoard(CoreGameView& view) {
  const Vec2 centre = CoreGameView::BOARD_POSITION;
  const Vec2 frameSize{BOARD_FRAME, BOARD_FRAME};
  AddPlate(view.uiRoot, "tex_board_shadow", centre, frameSize);
  view.gameZoneImage = Named("gameZoneImage", AddSprite(view.uiRoot, "tex_game_border", centre));
  view.BoardTransform = AddNode(view.gameZoneImage, "BoardTransform");

  Node& cells = AddNode(view.BoardTransform, "cells");
  Node& glows = AddNode(view.BoardTransform, "glows");
  for (int y = 0; y < ConstDefine::Y_NUM; ++y) {
    for (int x = 0; x < ConstDefine::X_NUM; ++x) {
      view.blockGrids.emplace_back(AddCell(cells, glows, CellCentre(x, y)));
    }
  }
  view.gameZoneComboImage =
      Named("gameZoneComboImage", AddPlate(view.BoardTransform, "tex_board_glow", {}, frameSize));
  view.gameZoneComboImage->color = CLEAR;

  // A column's effect lies across the middle row, a row's along the middle column, and a box's on
  // its middle cell. The anchors are made by index, a column's, a row's and a box's in turn.
  using namespace ConstDefine;
  static_assert(X_NUM == SQUARE_NUM && Y_NUM == SQUARE_NUM);
  Node& anchors = AddNode(view.BoardTransform, "clearEffects");
  const Vec2 middle = Vec2{X_NUM - 1, Y_NUM - 1} / 2.f;
  const float boxMiddle = (BOX_SIDE - 1) / 2.f;
  for (int i = 0; i < SQUARE_NUM; ++i) {
    const Vec2 box{i % BOXES_ACROSS * BOX_SIDE + boxMiddle,
                   i / BOXES_ACROSS * BOX_SIDE + boxMiddle};
    view.vfxXPutTrans.emplace_back(AddNode(anchors, "vfxXPutTrans", CellCentre(i, middle.y)));
    view.vfxYPutTrans.emplace_back(AddNode(anchors, "vfxYPutTrans", CellCentre(middle.x, i)));
    view.vfxSquarePutTrans.emplace_back(
        AddNode(anchors, "vfxSquarePutTrans", CellCentre(box.x, box.y)));
  }
}

// The hints are children of the caption, so they go when it does.
void AddGuide(CoreGameView& view) {
  Node& caption = AddNode(view.gameZoneImage, "guideIntoText");
  caption.SetAsFirstSibling();
  view.guideIntoText = caption;
  view.guideStep1Shape = AddHint(caption, "guideStep1Shape", "UI_GUIDE_ROW", ConstDefine::GUIDE_1);
  view.guideStep2Shape =
      AddHint(caption, "guideStep2Shape", "UI_GUIDE_COLUMN", ConstDefine::GUIDE_2);
  view.guideStep3Shape = AddHint(caption, "guideStep3Shape", "UI_GUIDE_BOX", ConstDefine::GUIDE_3);
  AddLabel(caption, "UI_GUIDE_CAPTION", OUTLINED_TEXT.Sized(72), {0, 782}, 1000);

  view.guideHandNode = Named("guideHandNode", AddSprite(view.putShapeParent, "tex_hand").GetNode());
  view.guideHandNode->Hide();
}

}  // namespace kelvadra
