/*
 * Builds the words that pop up over the board: greetings, score points and the combo badge. The
 * words go through AddWord, which puts off their translation to the first drawing, while the
 * points are a plain number. Greetings and points also carry a component that keeps them within
 * the screen's sides. RegisterWordEffects puts all the builders in the asset store.
 */
#include <algorithm>
#include <array>

#include "engine/assets/asset_store.h"
#include "engine/canvas/canvas.h"
#include "puzzle/board/combo_handler.h"
#include "puzzle/board/score_item.h"
#include "templates/effect_layers.h"
#include "templates/effects.h"
#include "templates/kit.h"
#include "ui/localize.h"

namespace kelvadra {
namespace {

// Pools are filled before the language's font is loaded, so a pooled word is localised when it is
// first drawn.
class LocalizedLate : public Component {
  void OnPaint(Painter& /*painter*/) override {
    // Switching itself off makes this a one-time step for each word made from the template.
    SetEnabled(false);
    Localize(*GetNode().Get<Label>());
  }
};

// The game puts a word where the piece fell. Near an edge this slides the label back into view.
class KeptOnScreen : public Component {
  void OnPaint(Painter& /*painter*/) override {
    constexpr float MARGIN = 48;
    Node& word = GetNode();
    const Node& screen = word.GetInParents<CanvasScaler>()->GetNode();
    const float scale = word.Parent()->scale.x;
    // Measures from the parent and not from the word, which this method moves itself. So painting
    // again gives the same place, and the shift doesn't add up.
    const float x = screen.WorldToLocal(word.Parent()->WorldPosition()).x;
    // How far the middle of the word may lie from the middle of the screen. A word of 400 on a
    // screen of 1080 has 292; one that is too wide has 0 and is centred.
    const float room = std::max(0.f, (screen.Size().x - word.Size().x * scale) / 2 - MARGIN);
    // The shift is divided by the scale because the position is in the parent's units. With 292 of
    // room and a parent at 500, a scale of 1 gives -208. At a scale of 0 there is nothing to
    // divide by, so the word stays in the middle.
    word.position.x = scale > 0 ? (std::clamp(x, -room, room) - x) / scale : 0;
  }
};

Label& AddWord(NodeRef parent, std::string_view key, float size, Vec2 at, float width) {
  Label& word = AddLabel(parent, key, HEADLINE_TEXT.Sized(size), at, width);
  word.GetNode().Add<LocalizedLate>();
  return word;
}

void BuildGreeting(Node& root, std::string_view key, int sparks) {
  root.sizeDelta = {560, 200};
  Label& word = FitToText(AddWord(root, key, 165, {0, -15}, 960));
  word.style.arch = 14;
  word.GetNode().Add<KeptOnScreen>();

  // The sparkle hangs on the word and not on the root, so it moves along when the word is slid
  // into view.
  ParticleSystem& sparkle = AddEffect(word.GetNode(), "sparkle");
  sparkle.playsWhenShown = true;
  AddSparks(sparkle, WARM_LIGHT, sparks, 230).area = {460, 80};
  AddGlints(sparkle, sparks / 2, {620, 220}, 0.6f);
}

void BuildScoreItem(Node& root) {
  root.sizeDelta = {280, 120};
  Label& points = FitToText(AddNumber(root, "scoreText", SCORE_TEXT.Sized(96), {0, 55}, 600));
  points.GetNode().Add<KeptOnScreen>();
  root.Add<ScoreItem>().scoreText = points;
}

void BuildComboBadge(Node& root) {
  auto& badge = root.Add<ComboHandler>();
  badge.rootTrans = AddNode(root, "rootTrans");
  badge.comboAppearCurve = {{0, 0}, {0.5f, 1.2f}, {0.8f, 0.95f}, {1, 1}};

  badge.particle = AddSparkBurst(*badge.rootTrans, "particle", Palette::GOLD, 1.8f);
  badge.particleTransform = badge.particle->GetNode();

  badge.comboTransform = AddNode(badge.rootTrans, "comboTransform", {235, 0});
  Label& word = AddWord(badge.comboTransform, "UI_GAME_COMBO", 130, {}, 440);
  word.color = Palette::AQUA;
  // The box is 440 wide round 235, so the word ends near 455 however short it is, just before the
  // digits at 462.
  word.style.align = Align::Right;

  // The digits' outlines overlap, as the letters' do.
  HorizontalLayoutGroup& digits = AddRow(badge.rootTrans, "numTrans", {462, 0}, -66);
  digits.fitsContent = true;
  // With its pivot at the left, the row grows to the right, away from the word.
  digits.GetNode().pivot.x = 0;
  badge.numTrans = digits.GetNode();
  badge.num1 = Named("num1", AddSprite(digits, "tex_0", {}, 1.35f));
  badge.num2 = Named("num2", AddSprite(digits, "tex_0", {}, 1.35f));
}

struct Greeting {
  std::string_view path, key;
  int sparks;
};

constexpr std::array<Greeting, 5> GREETINGS{{
    {Res::PREFAB_GREET_GOOD, "UI_GREET_GOOD", 8},
    {Res::PREFAB_GREET_GREAT, "UI_GREET_GREAT", 12},
    {Res::PREFAB_GREET_AWESOME, "UI_GREET_AWESOME", 16},
    {Res::PREFAB_GREET_EXCELLENT, "UI_GREET_EXCELLENT", 22},
    {Res::PREFAB_GREET_UNBELIEVABLE, "UI_GREET_UNBELIEVABLE", 30},
}};

}  // namespace

void RegisterWordEffects() {
  for (const Greeting& greeting : GREETINGS) {
    // The reference outlives the loop because GREETINGS has static storage. A table local to this
    // function would leave the builders with dangling references.
    Assets().RegisterTemplate(greeting.path, [&greeting](Node& root) {
      BuildGreeting(root, greeting.key, greeting.sparks);
    });
  }
  Assets().RegisterTemplate(Res::PREFAB_SCORE_ITEM, BuildScoreItem);
  Assets().RegisterTemplate(Res::PREFAB_COMBO, BuildComboBadge);
}

}  // namespace kelvadra
