/*
 * Dresses a medal with the belt, background, centre and date it is given. Medals are reused, so
 * each call sets every switch on or off and leaves none as the last use had it.
 */
#include "puzzle/adventure/advanture_medal.h"

#include <fmt/core.h>

#include "config/res.h"
#include "ui/ui_helper.h"

namespace Vostrel::Scripts::Game {
namespace {

// This belt is a sash across the medal; the others hang behind it.
constexpr int FRONT_BELT = 4;

}  // namespace

void AdvantureMedal::InitStyle(int beltNum, int centerBgNum, int centerStyleNum,
                               std::string_view dateStr, bool hideDate) {
  shadow->SetActive(!hideDate);
  dateText->SetActive(!hideDate);
  dateText->SetText(dateStr);

  // Belt 4 shows foreBelt with tex_adv_medal_belt_4 and hides backBelt; belt 2 does the reverse
  // with tex_adv_medal_belt_2.
  const bool isInFront = beltNum == FRONT_BELT;
  foreBelt->SetActive(isInFront);
  backBelt->SetActive(!isInFront);
  Image& belt = isInFront ? *foreBelt : *backBelt;
  SetSprite(belt, fmt::format("tex_adv_medal_belt_{0}", beltNum), Res::ATLAS_EVENT);
  SetSprite(*centerBg, fmt::format("tex_adv_medal_bg_{0}", centerBgNum), Res::ATLAS_EVENT);
  SetSprite(*centerStyle, fmt::format("tex_adv_medal_center_{0}", centerStyleNum),
            Res::ATLAS_EVENT);
}

}  // namespace Vostrel::Scripts::Game
