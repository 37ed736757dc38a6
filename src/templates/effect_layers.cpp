/*
 * Turns a few plain numbers, such as a diameter or a reach, into complete emitter settings for one
 * layer of an effect. The flare, ring, spark and glint makers fill in an Emitter and hand it to
 * AddLayer, which gives it a child node and a particle system of its own. What comes back is a
 * reference to the emitter inside that system, so a caller adjusts the layer by writing to its
 * fields afterwards.
 */
#include "templates/effect_layers.h"

#include "resources/asset_loader.h"

namespace kelvadra {

// A type that is not listed falls through to white, so a new tile colour needs a case here to get
// a tint of its own.
Color LightOf(GridType color) {
  switch (color) {
    case GridType::Orange: return Color::Hex(0xFFA843);
    case GridType::Purple: return Color::Hex(0xDE68F8);
    case GridType::Red: return Color::Hex(0xFF5A58);
    case GridType::LightBlue: return Color::Hex(0x6EE0FF);
    case GridType::Yellow: return Color::Hex(0xFFE440);
    case GridType::DarkBlue: return Color::Hex(0x6C94FF);
    case GridType::Green: return Color::Hex(0x94EC4C);
    default: return WHITE;
  }
}

std::vector<SpritePtr> Sprites(std::initializer_list<std::string_view> names) {
  std::vector<SpritePtr> sprites;
  for (const std::string_view name : names) sprites.push_back(AssetLoader::LoadSprite(name));
  return sprites;
}

ParticleSystem& AddEffect(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<ParticleSystem>();
}

Emitter& AddLayer(NodeRef effect, Emitter emitter) {
  return effect->AddChild("layer").Add<ParticleSystem>(std::move(emitter)).emitter;
}

Emitter& AddFlare(NodeRef effect, Color color, Vec2 size, float lifetime) {
  // The divisor that turns a size into a stretch: 256 x 128 gives {2, 1}. The flare passes that
  // size by a tenth at the end of its life, when it has already faded out.
  constexpr float DOT_SIZE = 128;
  return AddLayer(effect, {.sprites = Sprites({"tex_soft_dot"}),
                           .colors = {color},
                           .glow = 1,
                           .lifetime = lifetime,
                           .stretch = size / DOT_SIZE,
                           .scaleOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 1.1f}},
                           .alphaOverLife = {{0, 0.5f}, {0.15f, 1}, {1, 0}}});
}

Emitter& AddRing(NodeRef effect, Color color, float diameter, float lifetime) {
  constexpr float RING_SIZE = 220;
  return AddLayer(effect, {.sprites = Sprites({"tex_ring"}),
                           .colors = {color},
                           .glow = 0.7f,
                           .lifetime = lifetime,
                           .scale = diameter / RING_SIZE,
                           .scaleOverLife = {{0, 0.25f}, {0.35f, 0.8f}, {1, 1}},
                           .alphaOverLife = {{0, 1}, {0.3f, 0.8f}, {1, 0}}});
}

Emitter& AddSparks(NodeRef effect, Color color, int count, float reach) {
  // Under a drag that takes speed off in proportion, a spark travels about speed / DRAG. A reach
  // of 130 gives speeds of 325 to 650, so the sparks end between roughly half the reach and all of
  // it.
  constexpr float DRAG = 5;
  return AddLayer(effect, {.sprites = Sprites({"tex_spark"}),
                           .colors = {color, color, WHITE},
                           .glow = 0.4f,
                           .count = count,
                           .lifetime = {0.4f, 0.7f},
                           .speed = {reach * DRAG / 2, reach * DRAG},
                           .drag = DRAG,
                           .spin = {-120, 120},
                           .scale = {0.3f, 0.55f},
                           .scaleOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}}});
}

// Alpha stays at 1, so growing from zero and shrinking back is what makes a glint come and go.
// With `during` at 0 they all start together.
Emitter& AddGlints(NodeRef effect, int count, Vec2 area, float during) {
  return AddLayer(effect, {.sprites = Sprites({"tex_glint"}),
                           .glow = 0.3f,
                           .count = count,
                           .area = area,
                           .delay = {0, during},
                           .lifetime = {0.35f, 0.55f},
                           .spin = {-60, 60},
                           .scale = {0.5f, 1.1f},
                           .scaleOverLife = {{0, 0}, {0.35f, 1}, {1, 0}},
                           .alphaOverLife = {{0, 1}}});
}

}  // namespace kelvadra
