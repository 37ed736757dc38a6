/*
 * Builds what lies above the board: the plain score, the two kinds of target, the combo bar, and
 * the corners with the best score and the pause button. AddHeader makes the parent nodes first,
 * because the helpers hang their parts on them. The corners go on topRectTrans instead, which must
 * be set before AddHeader is called.
 */
#include "templates/core_game/parts.h"
#include "templates/effects.h"
#include "templates/kit.h"
#include "templates/target_counters.h"

namespace kelvadra {
namespace {

// The targets must stay clear of the pause button.
constexpr float TARGETS_WIDTH = 730;

void AddCorners(CoreGameView& view) {
  Node& best = AddNode(view.topRectTrans, "bestScore", Spot(78, 82));
  // Pinned to the top left corner, as the pause button is to the top right, so both keep to the
  // edges on a screen of another shape.
  PinTo(best, {0, 1});
  AddPlate(best, "tex_best_plate", {98, -6}, {230, 68});
  AddSprite(best, "tex_crown_small");
  view.maxScoreText =
      AddNumber(best, "maxScoreText", PLAIN_TEXT.Sized(46).Tinted(Palette::YELLOW), {126, -6}, 140);

  view.pause = AddSquareButton(view.topRectTrans, "pause", "tex_icon_pause", Spot(992, 88));
  PinTo(view.pause, {1, 1});
}

void AddScoreTarget(CoreGameView& view) {
  view.scoreNode = AddNode(view.eventNode, "scoreNode", {0, 30});
  AddBar(view.scoreNode, "tex_target_track", {}, {640, 96});
  view.scoreProgress =
      Named("scoreProgress", AddBar(view.scoreNode, "tex_target_fill", {}, {604, 60}));
  view.scoreProgress->fill = Image::Fill::Horizontal;

  HorizontalLayoutGroup& row = AddRow(view.scoreNode, "targetScore", {}, 10);
  // Each part is only as wide as its text, so the row can close up around the slash as the numbers
  // gain or lose digits.
  const auto addPart = [&row](std::string_view name) -> Label& {
    return FitToText(AddNumber(row, name, OUTLINED_TEXT, {}, 260));
  };
  view.earnScoreText = addPart("earnScoreText");
  addPart("slash").SetText("/");
  view.targetScoreText = addPart("targetScoreText");
  view.targetScoreHorizontalLayoutGroup = row;
}

void AddGemTargets(CoreGameView& view) {
  view.diamondNode = AddNode(view.eventNode, "diamondNode", {0, 54});
  view.targetItems = AddTargetRow(*view.diamondNode, TARGETS_WIDTH);
  // AddTargetRow has to come first, since the strip looks up the node named "counters" in what it
  // made. Anchored to both sides with a width of 20, the strip reaches 10 past the row at each
  // end, and as the first sibling it lies behind the counters.
  Node& strip =
      AddPlate(view.diamondNode->Find("counters"), "tex_counter_strip", {}, {20, 104}).GetNode();
  strip.anchorMin.x = 0;
  strip.anchorMax.x = 1;
  strip.SetAsFirstSibling();
}

void AddComboBar(CoreGameView& view) {
  const Vec2 at{0, -104};
  view.comboState1GlowBg = Named(
      "comboState1GlowBg", AddPlate(view.topRootTrans, "tex_combo_warning_glow", at, {421, 62}));
  view.comboStateBg = Named("comboStateBg", AddSprite(view.topRootTrans, "tex_combo_bg_0", at));
  Node& track = view.comboStateBg->GetNode();

  view.comboStateBar = Named("comboStateBar", AddPlate(track, "tex_combo_diff_3", {}, {397, 38}));
  Node& bar = view.comboStateBar->GetNode();
  // With the pivot on its left edge, the bar changes width on the right only. Moving the pivot
  // would shift the bar, so its position is set to minus half its width, -198.5, to centre it on
  // the track again.
  bar.pivot.x = 0;
  bar.position.x = -bar.sizeDelta.x / 2;

  Node& head = Named("comboStateLeftParticle", AddSprite(track, "tex_glint", {}, 0.6f).GetNode());
  AddSparkBurst(head, "sparks", Palette::AQUA, 0.5f).playsWhenShown = true;
  view.comboStateLeftParticle = head;
  ParticleSystem& promise = AddTwinkles(track, "comboStateRightParticle", {400, 40}, 6);
  promise.playsWhenShown = true;
  view.comboStateRightParticle = promise.GetNode();
  view.comboExtendVFX = AddTwinkles(track, "comboExtendVFX", {460, 90});
  view.comboTipAnim = AddNode(track, "comboTipAnim");

  view.comboStateText = AddNumber(track, "comboStateText", OUTLINED_TEXT.Sized(36), {0, 2}, 360);
  view.comboStateText->SetText("combo");
  // The sparks and the twinkles play when shown, so they start out hidden and the view sets them
  // off by showing their nodes.
  for (const NodeRef hidden : {NodeRef(view.comboState1GlowBg), NodeRef(head), NodeRef(promise)}) {
    hidden->Hide();
  }
}

}  // namespace

void AddHeader(CoreGameView& view) {
  view.topRootTrans = AddNode(view.uiRoot, "topRootTrans");
  view.scoreBgRectTrans =
      Named("scoreBgRectTrans", AddSprite(view.topRootTrans, "tex_score_backdrop").GetNode());
  view.normalNode = AddNode(view.topRootTrans, "normalNode");
  view.scoreText = AddNumber(view.normalNode, "scoreText", SCORE_TEXT, {0, 28}, 460);
  view.eventNode = AddNode(view.topRootTrans, "eventNode");
  AddScoreTarget(view);
  AddGemTargets(view);
  AddComboBar(view);
  AddCorners(view);
}

}  // namespace kelvadra
