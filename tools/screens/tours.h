#pragma once

#include <string_view>

namespace kelvadra {

struct Studio;

// Each launches the game and leads it through some of its screens, so it needs a process of its
// own.
void TourLoading(Studio& studio);
void TourHome(Studio& studio);
void TourCards(Studio& studio);
void TourTutorial(Studio& studio);
void TourClassic(Studio& studio);
void TourWords(Studio& studio);
void TourAdventure(Studio& studio);
void TourMaps(Studio& studio);

struct Tour {
  std::string_view name;
  void (*play)(Studio&);
};

inline constexpr Tour TOURS[] = {
    {"loading", TourLoading},     {"home", TourHome},       {"cards", TourCards},
    {"tutorial", TourTutorial},   {"classic", TourClassic}, {"words", TourWords},
    {"adventure", TourAdventure}, {"maps", TourMaps},
};

}  // namespace kelvadra
