#pragma once

#include "config/tables/table.h"
#include "level_maker/composer.h"

namespace kelvadra {

struct Calibration {
  Tab_Eventlevel row;
  double winPercent = 0;
};

// The level's row, with the targets and filling values under which the casual player wins about as
// often as planned. Each setting that it considers is played `tries` times on `table`'s deals.
Calibration Calibrate(Table table, const LevelPlan& plan, const Composition& composition,
                      int tries);

}  // namespace kelvadra
