/*
 * Builds the banner and the closing dialogs of an adventure level. Each builder adds its window to
 * the root, hangs the nodes beneath it, and stores in the view's fields the parts that the window
 * works with later. AddTargets lays out the goals for both the banner and the failed dialog. Nodes
 * added later lie in front, so dimmers and rays come before what they lie behind.
 */
#include "screens/advanture_end_view.h"
#include "screens/advanture_failed_view.h"
#include "screens/advanture_target_banner_view.h"
#include "screens/advanture_welldone.h"
#include "templates/builders.h"
#include "templates/effects.h"
#include "templates/kit.h"
#include "templates/target_counters.h"

namespace kelvadra {
namespace {

// Larger than above the board, as far as the width allows.
void AddLargeCounters(TargetDisplay& view, Vec2 at, float width, float zoom) {
  // Needs view.diamondNode to be set already. The row is scaled as a whole, so its width is
  // divided by the zoom first: 960 at a zoom of 1.15 is laid out as about 835, and covers 960
  // again once scaled.
  Node& gems = AddNode(view.diamondNode, "gems", at);
  gems.SetScale(zoom);
  view.targetItems = AddTargetRow(gems, width / zoom);
}

// The two rows, each under its caption. Returns the fill of the score's bar.
Image& AddTargets(TargetDisplay& view, NodeRef parent, Vec2 at, std::string_view gemsKey,
                  float width) {
  // This row and the gems' row get the same place, so they would overlap if both were shown.
  view.scoreNode = AddNode(parent, "scoreNode", at);
  AddLabel(view.scoreNode, "UI_TARGET_SCORE", BODY_TEXT, {0, 112}, width);
  const Image& track = AddBar(view.scoreNode, "tex_target_track", {0, -40}, {740, 124});
  Image& fill = AddBar(track, "tex_target_fill", {}, {692, 76});
  fill.fill = Image::Fill::Horizontal;
  view.scoreText = AddNumber(track, "scoreText", OUTLINED_TEXT.Sized(68), {}, 600);

  view.diamondNode = AddNode(parent, "diamondNode", at);
  AddLabel(view.diamondNode, gemsKey, BODY_TEXT, {0, 112}, width);
  AddLargeCounters(view, {0, -28}, width, 1.15f);
  return fill;
}

}  // namespace

void BuildAdvantureTargetBanner(Node& root) {
  auto& view = AddWindow<AdvantureTargetBannerView>(root, UIType::PopUp);
  AddDimmer(view, 0);
  view.bg = AddNode(view.uiRoot, "bg");
  view.bg->anchorMin.x = 0;
  view.bg->anchorMax.x = 1;
  AddPlate(view.bg, "tex_target_banner", {}, {}).GetNode().Stretch({0, -20, 0, -20});
  AddRibbon(view.bg, "UI_TARGET_TITLE", {0, 228}, 400);
  view.scoreProgress = AddTargets(view, view.bg, {0, -5}, "UI_TARGET_GEMS", 960);
}

void BuildAdvantureWelldone(Node& root) {
  auto& view = AddWindow<AdvantureWelldone>(root, UIType::PopUp);
  AddDimmer(view, 0.93f);
  AddRays(view.uiRoot, Spot(540, 760), 2100, Color::Hex(0x46AAF5, 0.9f));
  view.particle = AddConfetti(*view.uiRoot, "particle");

  // The window grows these beyond their own size, so they are laid out that much smaller.
  constexpr float SMALLER = 1 / AdvantureWelldone::HEADLINE_SCALE;
  view.welldoneImage = AddSprite(view.uiRoot, "tex_complete_island", Spot(540, 820), SMALLER);
  // The headline is a child of the picture and grows with it. Both its offset and its own scale
  // are therefore reduced: when the picture stands at HEADLINE_SCALE, the headline is 415 above
  // its centre and at its natural size.
  AddHeadline(view.welldoneImage, "UI_WELLDONE_TITLE", Vec2{0, 415} * SMALLER)
      .GetNode()
      .SetScale(SMALLER);

  view.scoreNode = AddNode(view.uiRoot, "scoreNode", Spot(540, 1140));
  Node& plate = AddPlate(view.scoreNode, "tex_score_plate", {}, {720, 240}).GetNode();
  // The reduction goes on the plate and not on scoreNode, whose own scale is left to the window.
  plate.SetScale(1 / AdvantureWelldone::SCORE_SCALE);
  for (const float side : {-1.f, 1.f}) AddSprite(plate, "tex_stud", {side * 352, 4});
  view.scoreText = AddNumber(plate, "scoreText", SCORE_TEXT.Sized(160), {0, 10}, 600);

  view.diamondNode = AddNode(view.uiRoot, "diamondNode", Spot(540, 1175));
  AddPanel(view.diamondNode, {}, {860, 350});
  AddLargeCounters(view, {0, 20}, 750, 1.3f);

  view.nextLevel =
      AddButton(view.uiRoot, "nextLevel", {.key = "UI_EVENT_NEXT", .at = Spot(540, 1530)});
  view.nextLevelText = CaptionOf(*view.nextLevel);
}

void BuildAdvantureFailed(Node& root) {
  auto& view = AddWindow<AdvantureFailedView>(root, UIType::PopUp);
  AddDimmer(view, 0.93f);
  AddRays(view.uiRoot, Spot(540, 740), 1500, Palette::LILAC.WithAlpha(0.25f));
  AddHeadline(view.uiRoot, "UI_FAILED_TITLE", Spot(540, 370), Palette::LILAC);
  AddSprite(view.uiRoot, "tex_sad_cloud", Spot(540, 730), 0.85f);
  Node& panel = AddPanel(view.uiRoot, Spot(540, 1190), {880, 430});
  // At 760 wide, the rows keep 60 clear on each side of the panel's 880.
  view.progress = AddTargets(view, panel, {0, 6}, "UI_FAILED_REMAINING", 760);
  view.retry =
      AddButton(view.uiRoot, "retry",
                {.key = "UI_FAILED_RETRY", .icon = "tex_icon_restart", .at = Spot(540, 1580)});
}

void BuildAdvantureEnd(Node& root) {
  auto& view = AddWindow<AdvantureEndView>(root, UIType::PopUp);
  Node& panel = AddDialog(view, "UI_EVENT_OVER_TITLE", {880, 1000});
  // Added before the island, so that the rays shine from behind it.
  AddRays(panel, {0, 190}, 560, Palette::GOLD.WithAlpha(0.45f));
  AddSprite(panel, "tex_complete_island", {0, 200}, 0.68f);
  view.desc = Named("desc", AddParagraph(panel, "UI_EVENT_OVER", {0, -105}, {740, 200}));
  view.ok = AddButton(panel, "ok", {.key = "UI_COMMON_OK", .at = {0, -320}, .size = {520, 160}});
}

}  // namespace kelvadra
