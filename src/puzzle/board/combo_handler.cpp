/*
 * Places the combo badge, fills in its one or two digits, and scales it in and out. The appearance
 * is split over two frames: the digits are chosen at once, and the particles are lined up with
 * them after layout. Until then the badge stays at scale zero, so the unfinished state is not
 * seen.
 */
#include "puzzle/board/combo_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/reactive/timer.h"
#include "engine/tween/motions.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr int HIGHEST_SHOWN = 99;
constexpr Seconds SCALE_TIME = 0.35s;

}  // namespace

void ComboHandler::SetPosition(Vec2 pos) {
  const float halfWidth = UIManager::Instance()->GetRealGameSize().x / 2;
  // With a half width of 1000, an x of 300 would reach 1100, so it becomes 190 and the badge ends
  // at 990.
  if (pos.x + 800 > halfWidth) pos.x = halfWidth - 810;
  rootTrans->position = pos;
}

void ComboHandler::PlayComboAppearAnim(int combo) {
  combo = std::min(combo, HIGHEST_SHOWN);
  const bool hasNumber = combo >= 2;
  const bool hasTens = combo >= 10;
  comboTransform->SetScale(0);
  numTrans->SetScale(0);
  num1->SetActive(hasNumber);
  num2->SetActive(hasTens);
  particle->SetActive(hasNumber);
  // A combo of 37 shows 3 and 7, a combo of 7 uses the first image alone, and 120 is shown as 99.
  if (hasNumber) num1->sprite = UIHelper::GetNumSprite(hasTens ? combo / 10 : combo);
  if (hasTens) num2->sprite = UIHelper::GetNumSprite(combo % 10);

  // The number has its width once it has been laid out.
  Timer::NextFrame().Subscribe(this, [=, this] {
    particleTransform->position.x =
        numTrans->position.x + numTrans->Size().x / 2 - (hasTens ? 20 : 15);
    ScaleTo(comboTransform, 1, SCALE_TIME).Ease(comboAppearCurve);
    ScaleTo(numTrans, 0.9f, SCALE_TIME).Ease(comboAppearCurve);
    if (hasNumber) particle->Play();
  });
}

void ComboHandler::PlayComboDisappearAnim() {
  ScaleTo(comboTransform, 0, SCALE_TIME).Ease(Ease::InBack);
  ScaleTo(numTrans, 0, SCALE_TIME).Ease(Ease::InBack);
}

}  // namespace Game::Scripts::Game::Core
