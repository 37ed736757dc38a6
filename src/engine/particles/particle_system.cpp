/*
 * Simulates and draws one layer of particles. Restart fills the list through Spawn, OnAnimate only
 * advances ages and replaces or drops the dead, and BuildMesh works out place, size and tint
 * afresh from each age. A delay is simply a negative age, so waiting particles sit in the same
 * list.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/host/application.h"

namespace engine {
namespace {

float Draw(Spread spread) { return CosmeticRandom().Between(spread.low, spread.high); }

template <class T>
const T& DrawFrom(const std::vector<T>& choices) {
  // The list must not be empty; Restart sees to that for the sprites.
  return choices[CosmeticRandom().Range(0, static_cast<int>(choices.size()))];
}

// Drag slows the fall as it does the throw, so that light things settle at a steady speed.
Vec2 PositionOf(const ParticleSystem::Particle& particle, const Emitter& emitter) {
  const float age = particle.age;
  const float drag = emitter.drag;
  // The speed decays as exp(-drag * age), and travel is its integral. With drag 2 at age 1, travel
  // is about 0.43 instead of 1 and fall about 0.28 instead of 0.5. Zero drag needs its own
  // formula, since the other divides by it.
  const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fall = drag > 0 ? (age - travel) / drag : age * age / 2;
  return particle.origin + particle.velocity * travel + emitter.gravity * fall;
}

Vec2 SizeOf(const ParticleSystem::Particle& particle, const Emitter& emitter) {
  const float life = particle.age / particle.lifetime;
  Vec2 growth{emitter.scaleOverLife.Evaluate(life)};
  if (emitter.heightOverLife) growth.y = emitter.heightOverLife->Evaluate(life);
  // Flutter 2 at age 0.25 gives 180 degrees, half a turn. Only the height changes, and a negative
  // one turns the quad over.
  if (particle.flutter != 0) growth.y *= Direction(particle.flutter * particle.age * 360).x;
  return particle.sprite->size * emitter.stretch * growth * particle.scale;
}

}  // namespace

void ParticleSystem::Play() {
  for (auto* layer : GetNode().GetAllInChildren<ParticleSystem>()) layer->Restart();
}

void ParticleSystem::Stop() {
  for (auto* layer : GetNode().GetAllInChildren<ParticleSystem>()) layer->mParticles.clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(), [](const auto* layer) {
    return !layer->mIsPaused && !layer->mParticles.empty();
  });
}

void ParticleSystem::BuildMesh(Mesh& mesh, const Place& /*place*/) {
  if (mParticles.empty()) return;
  // A mesh has one texture, so that of the first particle serves for all.
  mesh.texture = mParticles.front().sprite->texture;
  for (const Particle& particle : mParticles) {
    if (particle.age < 0) continue;
    Color tint = particle.startColor * color;
    tint.a *= emitter.alphaOverLife.Evaluate(particle.age / particle.lifetime);
    const Affine quad =
        Affine::From(PositionOf(particle, emitter),
                     particle.rotation + particle.spin * particle.age, SizeOf(particle, emitter));
    const auto corner = [&](Vec2 at) {
      // Corners run from 0 to 1; taking off a half puts the particle's position at the middle of
      // the quad, so it turns and grows about its centre.
      return Vertex{quad.Point(at - 0.5f), particle.sprite->uv.At(at), tint, emitter.glow};
    };
    mesh.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
}

void ParticleSystem::OnEnable() {
  if (playsWhenShown) Play();
}

bool ParticleSystem::OnAnimate(Seconds delta) {
  if (mIsPaused || mParticles.empty()) return false;
  const auto hasDied = [](const Particle& particle) { return particle.age >= particle.lifetime; };
  for (Particle& particle : mParticles) {
    particle.age += static_cast<float>(delta.count());
    // Replaced before the erase below, which would otherwise take it as dead. The new particle
    // keeps its place in the grid but draws everything else again, including its delay; time past
    // the end of the old life is not carried over.
    if (emitter.loops && hasDied(particle)) particle = Spawn(particle.place);
  }
  std::erase_if(mParticles, hasDied);
  return true;
}

void ParticleSystem::Restart() {
  mParticles.clear();
  mIsPaused = false;
  // With no sprites, or with a null among them, the layer stays empty, and so Spawn can rely on
  // having a sprite.
  if (emitter.sprites.empty() || std::ranges::count(emitter.sprites, nullptr) > 0) return;
  // Centres the grid on the origin: 3 places across give -1, 0 and 1, and 4 give -1.5 to 1.5.
  const Vec2 middle = Vec2(emitter.places - 1) / 2.f;
  for (int i = 0; i < emitter.places.x * emitter.places.y; ++i) {
    const Vec2 place = Vec2{i % emitter.places.x, i / emitter.places.x} - middle;
    for (int n = 0; n < emitter.count; ++n) mParticles.push_back(Spawn(place));
  }
  App().RequestFrame();
}

ParticleSystem::Particle ParticleSystem::Spawn(Vec2 place) const {
  // Drawn once and shared, so the offset by radius, the velocity and the facing all agree.
  const float direction = Draw(emitter.direction);
  const Vec2 heading = Direction(direction);
  const Vec2 scatter = emitter.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
  return {.sprite = DrawFrom(emitter.sprites).get(),
          .startColor = DrawFrom(emitter.colors),
          .place = place,
          .origin = place * emitter.pitch + scatter + heading * Draw(emitter.radius),
          .velocity = heading * Draw(emitter.speed),
          .age = -Draw(emitter.delay) - Length(place) * emitter.ripple,
          .lifetime = Draw(emitter.lifetime),
          .scale = Draw(emitter.scale),
          .rotation = Draw(emitter.rotation) + (emitter.facesDirection ? direction : 0),
          .spin = Draw(emitter.spin),
          .flutter = Draw(emitter.flutter)};
}

}  // namespace engine
