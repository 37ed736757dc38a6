/*
 * Draws the gem counters of a level and lays out their row. ShowGemTargets initialises one counter
 * per target, and UpdateItem later switches a counter between its number and its check mark.
 */
#include "screens/target_item.h"

#include "config/const_define.h"
#include "engine/canvas/layout.h"
#include "engine/particles/particle_system.h"
#include "ui/ui_helper.h"

namespace Orvantel::UI {

void TargetItem::Init(GridType type, int initTargetNum) {
  mTargetType = type;
  UpdateItem(initTargetNum);
  diamondImage->sprite = UIHelper::GetDimaondSprite(type);
}

void TargetItem::UpdateItem(int num) {
  targetNum->SetText(std::to_string(num));
  // With 3 left, the number and its plate show; at 0 or below, only the check mark does.
  targetNum->SetActive(num > 0);
  targetNum->GetNode().Parent()->SetActive(num > 0);
  checkedImage->SetActive(num <= 0);
}

void TargetItem::PlayParticle() {
  particle->Show();
  particle->Play();
}

void ShowGemTargets(std::span<const Handle<TargetItem>> items,
                    std::span<const TargetInfo> targets) {
  // With 4 counters and 2 targets, the first two are filled, the others are hidden and the spacing
  // is entry 2 of the table. Targets beyond the last counter are not shown.
  const std::size_t shown = std::min(items.size(), targets.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetActive(i < shown);
    if (i < shown) items[i]->Init(targets[i].type, targets[i].num);
  }
  // The row is found through the first counter, so `items` must not be empty.
  auto& row = *items.front()->GetNode().GetInParents<HorizontalLayoutGroup>();
  row.spacing = ConstDefine::GAP_OF_TARGETS.at(shown);
  row.Rebuild();
}

}  // namespace Orvantel::UI
