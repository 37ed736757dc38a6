#pragma once

#include "config/tables/records.h"

namespace kelvadra {

// What a level should be like, going by its place in its event alone.
struct LevelPlan {
  int id = 0;
  int eventId = 0;
  int number = 0;
  double progress = 0;  // From 0 at the event's first level to 1 at its last.
  bool isHard = false;
  int gemKinds = 0;       // 0 on a score level.
  double sets = 0;        // About how many sets of pieces it should take.
  double winPercent = 0;  // How often the casual player should win it under type 101.
};

LevelPlan PlanLevel(const Tab_Eventconfig& event, int number);

}  // namespace kelvadra
