#include "puzzle/adventure/advanture_medal.h"
#include "templates/builders.h"
#include "templates/kit.h"

namespace kelvadra {

// The parts are drawn to stack at one position. The ribbons and the date hang below it. The award
// tab shows each medal on a card, which comes and goes with the shadow.
void BuildMedalTemplate(Node& root) {
  auto& medal = root.Add<AdvantureMedal>();
  root.sizeDelta = {236, 236};
  medal.shadow = AddNode(root, "shadow");
  AddPlate(medal.shadow, "tex_tray", {0, -50}, {320, 440});
  AddSprite(medal.shadow, "tex_adv_medal_shadow", {0, -168});
  medal.backBelt = Named("backBelt", AddSprite(root, "tex_adv_medal_belt_1"));
  medal.centerBg = Named("centerBg", AddSprite(root, "tex_adv_medal_bg_1"));
  medal.centerStyle = Named("centerStyle", AddSprite(root, "tex_adv_medal_center_1"));
  medal.foreBelt = Named("foreBelt", AddSprite(root, "tex_adv_medal_belt_4"));
  medal.dateText = AddNumber(root, "dateText", PLUM_OUTLINED_TEXT.Sized(44), {0, -218}, 250);
}

}  // namespace kelvadra
