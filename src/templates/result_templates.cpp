/*
 * Builds the windows that end a round: the offer to revive, the plain result and the new record.
 * Each builder adds its window first, then the dimmer and the decoration behind the content, and
 * last the parts in front. The texts, buttons, particles and images that change later are stored
 * in the view's fields. The record window also gets an animation that brings its parts in one
 * after another, so it is written once they all exist.
 */
#include "screens/game_break_record_view.h"
#include "screens/game_failed_revive_view.h"
#include "screens/game_over_view.h"
#include "templates/builders.h"
#include "templates/effects.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

// In the dial's own units; the dial's scale of 1.07 brings it to about 210 on the panel.
constexpr float RING_RADIUS = 196;

// Rides on the end of the bar that fills the ring.
class RingHead : public LayoutGroup {
 public:
  explicit RingHead(Image& ring) : mRing(ring) {}

  void Rebuild() override {
    // The angle starts at 90 for an empty ring and falls as it fills: a quarter gives 0 and a half
    // gives -90. The radial fill has to start and turn the same way, or the head leaves the end of
    // the bar.
    GetNode().position = Direction(90 - 360 * mRing->fillAmount) * RING_RADIUS;
  }

 private:
  Handle<Image> mRing;
};

// Grows from nothing, a little too far and back.
Clip::Track PopIn(NodeRef node, float start) {
  // The times count from `start`: a part that starts at 0.8 overshoots at 1.05 and rests at 1.2.
  return {*node, Clip::Channel::Scale, {{start, 0}, {start + 0.25f, 1.12f}, {start + 0.4f, 1}}};
}

}  // namespace

void BuildGameFailedRevive(Node& root) {
  auto& view = AddWindow<GameFailedReviveView>(root, UIType::PopUp);
  AddDimmer(view);
  AddRays(view.uiRoot, {0, 50}, 2300, Palette::LILAC.WithAlpha(0.3f));
  Node& panel = AddPanel(view.uiRoot, {0, -40}, {860, 980});
  AddRibbon(panel, "UI_REVIVE_TITLE", {0, 500}, 660);
  AddRays(panel, {0, 88}, 780, Palette::GOLD.WithAlpha(0.45f));
  for (const Vec2 at : {Vec2{-320, 280}, Vec2{320, 230}, Vec2{-330, -90}, Vec2{315, -130}}) {
    // The product is negative at the upper left and the lower right, so the larger sparks lie on
    // one diagonal and the smaller ones on the other.
    AddSprite(panel, "tex_spark", at, at.x * at.y < 0 ? 0.5f : 0.32f).color = Palette::GOLD;
  }

  // The fill, the glint and the timer are children of the track, so its scale and position hold
  // for all of them.
  Node& dial = AddSprite(panel, "tex_countdown_track", {0, 88}).GetNode();
  dial.SetScale(1.07f);
  view.progress = AddSprite(dial, "tex_countdown_fill");
  view.progress->fill = Image::Fill::Radial;
  // The head reads the fill amount from this very image, so it follows whatever sets the view's
  // progress.
  AddSprite(dial, "tex_glint").GetNode().Add<RingHead>(*view.progress);
  view.timerText = AddNumber(dial, "timerText", SCORE_TEXT.Sized(236), {0, 12});
  view.particle = AddPulse(dial, "particle", Palette::GOLD, 250);

  view.rvRevive = AddButton(panel, "rvRevive",
                            {.key = "UI_REVIVE_BUTTON", .icon = "tex_icon_video", .at = {0, -320}});
}

void BuildGameOver(Node& root) {
  auto& view = AddWindow<GameOverView>(root, UIType::PopUp);
  AddDimmer(view, 0.93f);
  AddRays(view.uiRoot, Spot(540, 700), 1900, Color::Hex(0x6C7CFF, 0.5f));
  AddHeadline(view.uiRoot, "UI_GAMEOVER_TITLE", Spot(540, 360), Palette::AQUA);
  AddSprite(view.uiRoot, "tex_sad_cloud", Spot(540, 700), 0.8f);

  const Image& plate = AddPlate(view.uiRoot, "tex_score_plate", Spot(540, 1130), {720, 240});
  const Image& tag = AddBar(plate, "tex_toast", {0, 118}, {300, 84});
  AddLabel(tag, "UI_COMMON_SCORE", PLAIN_TEXT.Sized(50), {0, 2}, 240);
  view.scoreText = AddNumber(plate, "scoreText", SCORE_TEXT.Sized(150), {0, -4}, 600);

  const auto& best = AddRow(view.uiRoot, "best", Spot(540, 1340), 24);
  AddSprite(best, "tex_crown_small");
  // Caption and number shrink to their texts, so the row keeps them close together whatever their
  // length. The widths given here are only upper limits.
  FitToText(
      AddLabel(best, "UI_GAMEOVER_BEST", PLAIN_TEXT.Sized(60).Tinted(Palette::LILAC), {}, 340));
  view.bestScoreText = FitToText(
      AddNumber(best, "bestScoreText", PLAIN_TEXT.Sized(72).Tinted(Palette::YELLOW), {}, 380));

  view.continueBtn = AddButton(view.uiRoot, "continueBtn",
                               {.key = "UI_GAMEOVER_AGAIN",
                                .icon = "tex_icon_restart",
                                .at = Spot(540, 1530),
                                .size = {680, 170}});
}

void BuildGameBreakRecord(Node& root) {
  auto& view = AddWindow<GameBreakRecordView>(root, UIType::PopUp);
  AddDimmer(view, 0.93f);
  // Holds the glow and the rays, so that a single opacity track can fade both in.
  Node& glory = AddNode(view.uiRoot, "glory");
  Image& glow = AddSprite(glory, "tex_soft_dot", Spot(540, 800));
  glow.color = Color::Hex(0x9020C8);
  glow.GetNode().sizeDelta = {2600, 2600};
  AddRays(glory, Spot(540, 800), 1900, Color::Hex(0xFF96AA, 0.7f));
  view.particle = AddConfetti(*view.uiRoot, "particle");
  const Label& headline = AddHeadline(view.uiRoot, "UI_RECORD_TITLE", Spot(540, 440));
  const Image& laurel = AddSprite(view.uiRoot, "tex_laurel", Spot(540, 880));
  const Image& crown = AddSprite(view.uiRoot, "tex_crown_large", Spot(540, 790));
  const Image& plate = AddPlate(view.uiRoot, "tex_score_plate", Spot(540, 1200), {720, 220});
  // The plate is 720 wide, so the studs sit 8 inside its ends.
  for (const float side : {-1.f, 1.f}) AddSprite(plate, "tex_stud", {side * 352, 4});
  view.maxScoreText = AddNumber(plate, "maxScoreText", SCORE_TEXT.Sized(160), {0, 8}, 580);
  view.continueBtn =
      AddButton(view.uiRoot, "continueBtn", {.key = "UI_COMMON_CONTINUE", .at = Spot(540, 1520)});

  Node& crownNode = crown.GetNode();
  // The keys of the Y track are absolute positions, so they are built from the place where the
  // crown was put. It comes from 260 above, dips 20 below and settles at 0.5.
  const float rest = crownNode.position.y;
  view.animator = root.Add<Animator>();
  // The crown has tracks on three channels that run at the same time. The other parts pop in
  // later, each a little after the one before, and the button comes last, at full size by 1.2.
  view.animator->states["appear"].tracks = {
      {glory, Clip::Channel::Opacity, {{0, 0}, {0.5f, 1}}},
      {crownNode, Clip::Channel::Y, {{0, rest + 260}, {0.35f, rest - 20}, {0.5f, rest}}},
      {crownNode, Clip::Channel::Rotation, {{0, -18}, {0.4f, 6}, {0.7f, 0}}},
      PopIn(crown, 0),
      PopIn(headline, 0.15f),
      PopIn(laurel, 0.3f),
      PopIn(plate, 0.45f),
      PopIn(view.continueBtn, 0.8f)};
}

}  // namespace kelvadra
