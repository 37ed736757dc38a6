#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/namespaces.h"

namespace kelvadra {

// Registers the pooled effects. The root of each particle effect carries the system that plays it.
void RegisterEffectTemplates();

// Its two larger parts.
void RegisterClearEffects();
void RegisterWordEffects();

// The effects that windows have built in. Each is a new child of `parent`, at its origin, and
// comes to an end by itself some moments after Play.

// Sparks from a point: a gem arriving at its counter, the head of the combo bar.
ParticleSystem& AddSparkBurst(Node& parent, std::string name, Color color, float size = 1);

// Glints that come and go within a box: a headline, a crown, a ribbon, the combo bar.
ParticleSystem& AddTwinkles(Node& parent, std::string name, Vec2 area, int count = 10);

// A ring and sparks that spread from a circle: a tick of the countdown.
ParticleSystem& AddPulse(Node& parent, std::string name, Color color, float radius);

// Confetti over the whole screen, for a parent at its centre.
ParticleSystem& AddConfetti(Node& parent, std::string name);

// The light that bursts out behind a medal.
ParticleSystem& AddMedalGlow(Node& parent, std::string name);

}  // namespace kelvadra
