#include <benchmark/benchmark.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "foundation/namespaces.h"
#include "probes.h"
#include "support/stage.h"

namespace kelvadra {
namespace {

SpritePtr SpriteNamed(std::string_view name) {
  return Assets().Get<SpriteAtlas>(Res::ATLAS_COMMON)->GetSprite(name);
}

void AddTiles(Node& parent) {
  for (int cell = 0; cell < 81; ++cell) {
    const Vec2 place = Vec2{cell % 9 - 4, cell / 9 - 4} * 116.f;
    Stage::Square(parent, place).Get<Image>()->sprite = SpriteNamed("tex_green_grid");
  }
}

// Six labels of ten glyphs, outlined.
void AddLabels(Node& parent) {
  for (int line = 0; line < 6; ++line) {
    Node& node = parent.AddChild("label");
    node.position.y = 800 - 300 * line;
    auto& label = node.Add<Label>(Assets().Get<Font>(Res::FONT_EN), "Kelvadra42");
    label.SetMaterial(Assets().Get<FontMaterial>(Res::FONT_EN_OUTLINE_MATERIAL));
  }
}

void AddParticles(Node& parent) {
  const Emitter sparks{.sprites = {SpriteNamed("tex_spark")},
                       .count = 200,
                       .lifetime = {0.5f, 1},
                       .loops = true,
                       .speed = {200, 900},
                       .drag = 3,
                       .spin = {-200, 200}};
  parent.AddChild("sparks").Add<ParticleSystem>(sparks).Play();
}

// The whole frame up to the hand-over to the renderer, which the headless host does not make.
void FrameOf81Tiles60Glyphs200Particles(benchmark::State& state) {
  Stage stage;
  AddTiles(stage.root);
  AddLabels(stage.root);
  AddParticles(stage.root);
  stage.Advance(1s);

  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    stage.Frames();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["draw_calls"] = static_cast<double>(stage.host.LastDrawList().batches.size());
}

BENCHMARK(FrameOf81Tiles60Glyphs200Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvadra
