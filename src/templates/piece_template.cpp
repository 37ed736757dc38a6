/*
 * Builds the template of a piece from its catalogue entry, with one shadow and one tile for each
 * cell, centred on the root.
 */
#include "puzzle/board/shape.h"
#include "puzzle/generator/shape_catalogue.h"
#include "templates/builders.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

constexpr Vec2 PITCH{ConstDefine::X_WID, ConstDefine::Y_HGT};
// In units outside the piece's own scale: BuildShape divides it by TRAY_SCALE, so that a piece
// shown at that scale has a touch area of this size.
constexpr Vec2 SLOT_SIZE{356, 300};
constexpr Vec2 SHADOW_OFFSET{0, -16};

}  // namespace

void BuildShape(Node& root, int shapeType) {
  const CatalogueShape& entry = ShapeOfType(shapeType);
  auto& shape = root.Add<Shape>();
  shape.shapeType = shapeType;
  shape.shapeVector = {entry.width, entry.height};
  root.sizeDelta = PITCH * Vec2(shape.shapeVector);

  // All shadows share a node ahead of the tiles, so that no shadow falls on a neighbouring tile.
  Node& shadows = AddNode(root, "shadows", SHADOW_OFFSET);
  Node& tiles = AddNode(root, "tiles");
  for (const Vec2i offset : entry.Offsets()) {
    // Half a cell leads to its middle, and half the root centres the whole. Three cells in a row
    // lie at -1, 0 and 1 times the pitch.
    const Vec2 at = PITCH * (Vec2(offset) + 0.5f) - root.sizeDelta / 2.f;
    shape.validGridVectors.push_back(offset);
    shape.shapeShadowImages.emplace_back(AddSprite(shadows, "tex_piece_shadow", at));
    shape.shapeImages.emplace_back(Named("tile", AddSprite(tiles, "tex_orange_grid", at)));
  }

  // The whole slot answers, so that a single cell is as easy to pick up as a long bar.
  shape.clickArea = AddNode(root, "clickArea", {}, SLOT_SIZE / Shape::TRAY_SCALE).Add<Image>();
  shape.clickArea->color = CLEAR;
}

}  // namespace kelvadra
