#pragma once

#include "config/tables/table.h"

namespace kelvadra {

struct ReportOptions {
  int games = 1000;
  int tries = 50;
  int seed = 1;
  int threads = 3;
};

// Each plays its mode and prints the figures that docs/tuning.md explains.
void ReportClassic(const Table& table, const ReportOptions& options);
void ReportAdventure(const Table& table, const ReportOptions& options);

}  // namespace kelvadra
