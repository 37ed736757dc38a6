#pragma once

#include <filesystem>

#include "engine/core/geometry.h"

// Each of these launches the game, so a process can make only one. They report as figures.h says.
namespace kelvadra {

inline constexpr engine::Vec2i WINDOW_SIZE{540, 960};

// Leaves the saves of a player who is past the tutorial and has an adventure under way.
void PrepareSaves(const std::filesystem::path& dataFolder);

// In the real window, from those saves.
void RunToHomePage(const std::filesystem::path& dataFolder);
void RunTour(const std::filesystem::path& dataFolder);
void RunMotions(const std::filesystem::path& dataFolder);
void RunDrops(const std::filesystem::path& dataFolder);

// Without a window, so that a frame ends where the GL calls would begin.
void RunClassicGames(const std::filesystem::path& dataFolder);
void RunAdventureGames(const std::filesystem::path& dataFolder);

}  // namespace kelvadra
