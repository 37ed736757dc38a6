#pragma once

namespace kelvadra {

// Puts the console and the frame-rate overlay into the scene. Only --dev asks for them.
void AddDeveloperAids();

}  // namespace kelvadra
