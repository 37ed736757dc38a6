#pragma once

#include <span>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/particles/emitter.h"

namespace engine {

// One layer of an effect. Further layers are systems on the nodes below, which play and stop with
// it. Hiding a system stops it.
class ParticleSystem : public Graphic {
 public:
  // Where a particle is follows from its age alone, so the frame rate changes nothing.
  struct Particle {
    const Sprite* sprite;
    Color startColor;
    Vec2 place, origin, velocity;
    float age;  // Negative until it is born.
    float lifetime, scale, rotation, spin, flutter;
  };

  // Without an emitter it only leads the systems below it.
  ParticleSystem() = default;
  explicit ParticleSystem(Emitter emitter) : emitter(std::move(emitter)) {}

  Emitter emitter;
  bool playsWhenShown = false;

  // From the start, also when it is playing already.
  void Play();
  void Stop();

  // Holds this system's particles where they are until the next Play.
  void Pause() { mIsPaused = true; }

  // Of this system or one below it.
  bool IsPlaying() const;

  std::span<Particle> Particles() { return mParticles; }

  void BuildMesh(Mesh& mesh, const Place& place) override;

 protected:
  void OnCreate() override { WantAnimate(); }
  void OnEnable() override;
  void OnDisable() override { mParticles.clear(); }
  bool OnAnimate(Seconds delta) override;

 private:
  void Restart();
  Particle Spawn(Vec2 place) const;

  std::vector<Particle> mParticles;
  bool mIsPaused = false;
};

}  // namespace engine
