#include "templates/builders.h"
#include "templates/core_game/parts.h"
#include "templates/effects.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

constexpr Vec2 TRAY_SIZE{1044, 300};

// The room that is left for the banner, below the tray.
constexpr float BANNER_ROOM = 137;

// The picture's islands stand on the board's upper edge. Enlarging it for a wide screen would push
// them out of view, so it is mirrored to both sides instead.
void AddSky(CoreGameView& view) {
  Node& column = AddNode(view.uiRoot, "sky", {}, {ConstDefine::BG_WIDTH, 0});
  column.anchorMin.y = 0;
  column.anchorMax.y = 1;
  view.bgMask = Named("bgMask", AddBackground(column, GAME_BACKGROUND));
  const Vec2 size = view.bgMask->GetNode().sizeDelta;
  for (const float side : {-1.f, 1.f}) {
    Node& mirror = AddNode(view.bgMask, "mirror", {side * size.x, 0}, size);
    mirror.scale.x = -1;
    mirror.Add<Image>(view.bgMask->sprite).takesTouches = true;
  }
}

Node& AddMarker(NodeRef parent, std::string_view name, float anchorY, float y) {
  Node& marker = AddNode(parent, name, {0, y});
  marker.SetAnchor({0.5f, anchorY});
  return marker;
}

void AddMarkers(CoreGameView& view) {
  const float board = CoreGameView::BOARD_POSITION.y;
  view.topRectTrans = AddStretched(view.uiRoot, "topRectTrans");
  view.topUp = AddMarker(view.topRectTrans, "topUp", 1, 0);
  view.topAreaUpTrans = AddMarker(view.uiRoot, "topAreaUpTrans", 1, 0);
  view.topAreaDownTrans = AddMarker(view.uiRoot, "topAreaDownTrans", 0.5f, board + BOARD_FRAME / 2);
  view.bottomAreaUpTrans =
      AddMarker(view.uiRoot, "bottomAreaUpTrans", 0.5f, board - BOARD_FRAME / 2);
  view.bottomAreaDownTrans = AddMarker(view.uiRoot, "bottomAreaDownTrans", 0, BANNER_ROOM);
}

void AddTray(CoreGameView& view) {
  view.bottomTrans = AddNode(view.uiRoot, "bottomTrans");
  AddPlate(view.bottomTrans, "tex_tray", {}, TRAY_SIZE);
  const float slotEdge = ConstDefine::SHAPE_POSITIONS.back().x / 2;
  for (const float x : {-slotEdge, slotEdge})
    AddSprite(view.bottomTrans, "tex_tray_divider", {x, 0});
  view.putShapeParent = AddNode(view.bottomTrans, "putShapeParent");
}

// It lies over the board, so that the player can see the pieces that did not fit.
void AddOverlay(CoreGameView& view) {
  const Vec2 size{980, 240};
  view.noSpaceLeft = Named(
      "noSpaceLeft", AddPlate(view.uiRoot, "tex_score_plate", CoreGameView::BOARD_POSITION, size));
  view.noSpaceLeftText =
      Named("noSpaceLeftText", AddLabel(view.noSpaceLeft, "UI_GAME_NO_SPACE",
                                        OUTLINED_TEXT.Sized(104), {0, 6}, size.x - 150));
}

void AddRecordRibbon(CoreGameView& view) {
  Node& trail = AddNode(view.uiRoot, "breakRecordTrail");
  for (const float side : {-1.f, 1.f}) {
    for (const Vec2 at : {Vec2{500, 36}, Vec2{560, -14}, Vec2{480, -60}}) {
      AddSprite(trail, "tex_streak", {side * at.x, at.y}).color = Palette::YELLOW;
    }
  }
  AddSprite(trail, "tex_crown_large", {0, 150}, 0.45f);
  AddRibbon(trail, "UI_GAME_NEW_RECORD", {}, 620);
  AddTwinkles(trail, "twinkles", {860, 340}).playsWhenShown = true;
  trail.Hide();
  view.breakRecordTrail = trail;
}

}  // namespace

void BuildCoreGameView(Node& root) {
  auto& view = AddWindow<CoreGameView>(root, UIType::GameUI);
  AddSky(view);
  AddMarkers(view);
  AddHeader(view);
  // A held piece is a child of the board, and passes over the tray.
  AddTray(view);
  AddBoard(view);
  AddGuide(view);
  view.comboNode = AddNode(view.uiRoot, "comboNode", CoreGameView::BOARD_POSITION);
  view.goodNode = AddNode(view.uiRoot, "goodNode", CoreGameView::BOARD_POSITION);
  AddRecordRibbon(view);
  AddOverlay(view);
}

}  // namespace kelvadra
