#pragma once

#include <initializer_list>
#include <string_view>

#include "config/game_types.h"
#include "engine/particles/particle_system.h"
#include "foundation/namespaces.h"

// The layers that the effects are put together from. Each is a starting point: an effect changes
// what it needs to in the emitter that it gets back.
namespace kelvadra {

inline constexpr Color WARM_LIGHT = Color::Hex(0xFFF0A6);

// The brightest tone of a tile's colour.
Color LightOf(GridType color);

std::vector<SpritePtr> Sprites(std::initializer_list<std::string_view> names);

// A new child that leads the layers put below it.
ParticleSystem& AddEffect(Node& parent, std::string name);

Emitter& AddLayer(NodeRef effect, Emitter emitter);

// A soft light of that size that flares and dies down.
Emitter& AddFlare(NodeRef effect, Color color, Vec2 size, float lifetime);

// A ring that widens to that diameter and fades.
Emitter& AddRing(NodeRef effect, Color color, float diameter, float lifetime);

// Stars that fly out, about as far as `reach`, and shrink away.
Emitter& AddSparks(NodeRef effect, Color color, int count, float reach);

// Stars that light up and go out where they are, one after the other over `during` seconds.
Emitter& AddGlints(NodeRef effect, int count, Vec2 area, float during);

}  // namespace kelvadra
