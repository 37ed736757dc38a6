#include <set>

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

void AddBackdrop(Node& parent) {
  Node& node = parent.AddChild("backdrop");
  node.sizeDelta = Stage::CENTER * 2.0f;
  node.Add<Image>().sprite = Assets().Get<Sprite>("Assets/Game/GameRes/Textures/bg_game.png");
}

// A board on its backdrop, with its labels, drawn once so that every texture is uploaded.
void BuildBoard(Stage& stage) {
  AddBackdrop(stage.root);
  AddTiles(stage.root);
  AddLabels(stage.root);
  stage.Frames();
  stage.host.Screenshot();
}

// Drawing and reading back the screen again, which the next one repeats, with a new context.
void RedrawOfABoard(benchmark::State& state) {
  Stage stage;
  BuildBoard(stage);
  for (auto _ : state) {
    stage.Frames();
    benchmark::DoNotOptimize(stage.host.Screenshot());
  }
}

BENCHMARK(RedrawOfABoard)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new context with the renderer's shaders and buffer, and every texture of the picture decoded
// and uploaded again. The textures keep `kept_MB` for that (a shipped picture keeps nothing: its
// file is read again); their decoded pixels would be `decoded_MB`.
void RedrawOfABoardAfterALostContext(benchmark::State& state) {
  Stage stage;
  BuildBoard(stage);
  for (auto _ : state) {
    stage.host.LoseContext();
    stage.Frames();
    benchmark::DoNotOptimize(stage.host.Screenshot());
  }
  std::set<const Texture*> textures;
  for (const DrawBatch& batch : stage.host.LastDrawList().batches)
    textures.insert(batch.texture.get());
  double kept = 0, decoded = 0;
  for (const Texture* texture : textures) {
    kept += texture->KeptBytes();
    decoded += texture->Size().x * texture->Size().y * 4.0;
  }
  state.counters["textures"] = static_cast<double>(textures.size());
  state.counters["kept_MB"] = kept / 1e6;
  state.counters["decoded_MB"] = decoded / 1e6;
}

BENCHMARK(RedrawOfABoardAfterALostContext)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvadra
