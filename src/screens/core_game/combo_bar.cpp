/*
 * Draws the combo bar and the effects that go with a combo. UpdateComboState takes the combo and
 * the number of placements since the last clear from GameManager, and either empties the bar or
 * resizes it to one of three looks. The shake and the flash of the board's border are started
 * separately. The running tweens are kept in the view, and each is killed before a new one takes
 * its place.
 */
#include <fmt/core.h>

#include "config/res.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/motions.h"
#include "resources/asset_loader.h"
#include "screens/core_game/core_game_view.h"

namespace Orvantel::UI {
namespace {

constexpr float BAR_HEIGHT = 38;
constexpr float BAR_SPEED = 1600;

// Below this width there is too little of the bar to see its colour change.
constexpr float UNSEEN_WIDTH = 50;

struct BarLook {
  float width;
  std::string_view bar, background;
  float particleX;
};

// By the placements since the last clear. After one more, the combo is over.
constexpr std::array<BarLook, 3> BAR_LOOKS{{
    {397, "tex_combo_diff_3", "tex_combo_bg_2", 192},
    {265.99f, "tex_combo_diff_2", "tex_combo_bg_1", 67},
    {131.01f, "tex_combo_diff_1", "tex_combo_bg_0", -69},
}};
constexpr int LAST_CHANCE = BAR_LOOKS.size() - 1;

struct BoardShake {
  Vec2 strength;
  Seconds duration;
  int vibrato;
};

// For a combo of two, three, four, and five or more.
constexpr int LOWEST_SHAKEN_COMBO = 2;
constexpr std::array<BoardShake, 4> SHAKES{{
    {{15, 7.5f}, 0.2s, 40},
    {{22, 12.5f}, 0.2s, 40},
    {{30, 15}, 0.2s, 40},
    {{40, 20}, 0.25s, 60},
}};

SpritePtr ComboSprite(std::string_view name) {
  return AssetLoader::LoadSprite(name, Res::ATLAS_COMMON);
}

}  // namespace

void CoreGameView::UpdateComboState(bool isInit) {
  const GameManager& game = GameManager::Instance();
  const int combo = game.GetDirectCombo();
  const int gap = game.GetNotClearLinePutCount();
  HideComboGlow();
  comboStateText->SetText(combo > 0 ? fmt::format("combo {0}", combo) : "combo");

  // Gaps 0 to 2 are the valid indices of BAR_LOOKS. A gap of 3 ends the combo here, before it
  // could be used to read past the end.
  if (combo <= 0 || gap > LAST_CHANCE) {
    // A miss after a streak's first clear changes nothing, unless the bar is an earlier game's.
    if (gap > 0 && gap <= LAST_CHANCE && !isInit) return;
    SetComboBarWidth(0);
    comboStateBg->sprite = ComboSprite("tex_combo_bg_0");
    comboStateLeftParticle->Hide();
    comboStateRightParticle->SetActive(gap == 0 && game.IsLastClearLine());
    return;
  }

  const BarLook& look = BAR_LOOKS[gap];
  // The reference points into the constant BAR_LOOKS, so it still holds when the tween completes
  // after this method has returned.
  const auto setSprites = [this, &look] {
    comboStateBar->sprite = ComboSprite(look.bar);
    comboStateBg->sprite = ComboSprite(look.background);
  };
  const float width = isInit ? 0 : comboStateBar->GetNode().sizeDelta.x;
  SetComboBarWidth(width);
  // A bar shrinking from 397 to 265.99 keeps its old colours for the 0.08 s or so that 131 units
  // take at BAR_SPEED, and changes them at the end. A bar that starts empty is coloured first, or
  // it would grow in the colours of an earlier state.
  if (width < UNSEEN_WIDTH) setSprites();
  mComboBarTween = ResizeTo(comboStateBar, {look.width, BAR_HEIGHT}, {})
                       .AtSpeed(BAR_SPEED)
                       .Ease(Ease::Linear)
                       .OnComplete(setSprites);
  comboStateLeftParticle->position = {look.particleX, 0};
  comboStateLeftParticle->Show();
  comboStateRightParticle->Hide();
  if (gap == LAST_CHANCE) ComboState1BgBreathAnim();
}

void CoreGameView::SetComboBarWidth(float width) {
  // A resize still running would overwrite the width set here.
  mComboBarTween.Kill();
  comboStateBar->GetNode().sizeDelta = {width, BAR_HEIGHT};
}

void CoreGameView::HideComboGlow() {
  mComboSeq.Kill();
  comboState1GlowBg->Hide();
}

// The loop does not end by itself, so whatever hides the glow must also kill it, as HideComboGlow
// does.
void CoreGameView::ComboState1BgBreathAnim() {
  mComboSeq.Kill();
  comboState1GlowBg->color = WHITE;
  comboState1GlowBg->Show();
  mComboSeq = Sequence(this)
                  .Append(FadeTo(comboState1GlowBg, 0, 1s).Ease(Ease::InOutSine))
                  .Append(FadeTo(comboState1GlowBg, 1, 1s).Ease(Ease::InOutSine))
                  .Loops(FOR_EVER);
}

void CoreGameView::PlayComboTipsExpAnim() {
  comboExtendVFX->Show();
  comboExtendVFX->Play();
  ComboShakeBoard();
}

void CoreGameView::ComboShakeBoard() {
  if (!User().VibrateOpened()) return;
  if (const int level = GameManager::Instance().GetCombo() - LOWEST_SHAKEN_COMBO; level >= 0) {
    // A combo of 2 gives index 0, of 5 index 3, and of 9 still index 3. A combo of 1 does not
    // shake the board, but the image below still flashes.
    const BoardShake& shake = SHAKES[std::min<int>(level, SHAKES.size() - 1)];
    // A shake ends where it began, so one that began during another would leave the board askew.
    mShake.Kill();
    gameZoneImage->GetNode().position = BOARD_POSITION;
    mShake = Shake(gameZoneImage, shake.strength, shake.duration, shake.vibrato);
  }
  mGameZoneComboImgSeq.Kill();
  mGameZoneComboImgSeq = Sequence(this)
                             .Wait(0.15s)
                             .Append(FadeTo(gameZoneComboImage, 1, 0.1s))
                             .Wait(0.2s)
                             .Append(FadeTo(gameZoneComboImage, 0, 0.8s));
}

void CoreGameView::HideComboTips() {
  comboTipAnim->Hide();
  comboExtendVFX->Hide();
}

}  // namespace Orvantel::UI
