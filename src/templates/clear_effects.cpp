/*
 * Builds the effects that play when a line or a box of cells is cleared, and registers one of each
 * for every color that shapes can have. Both are made of a flare, the breaking tiles and a last
 * accent: a streak for a line, a ring for a box. AddBreakingTiles lays the same set of layers over
 * any grid of cells.
 */
#include <fmt/core.h>

#include "config/const_define.h"
#include "engine/assets/asset_store.h"
#include "templates/effect_layers.h"
#include "templates/effects.h"
#include "ui/ui_helper.h"

namespace kelvadra {
namespace {

// The float keeps the fraction, 116.33. A whole 116 would put the tiles off by about 2.7 over the
// eight steps of a row.
constexpr float CELL_PITCH = 1047.f / 9;

// The cells are empty by the time the effect plays, so it draws the tiles once more to break them.
void AddBreakingTiles(Node& effect, GridType color, Vec2i cells) {
  const SpritePtr tile = UIHelper::GetGridSprite(color);
  // Changes the layer in place and hands back its address, so that a caller can still adjust it
  // afterwards.
  const auto inEveryCell = [&](Emitter& emitter) {
    emitter.places = cells;
    emitter.pitch = CELL_PITCH;
    emitter.ripple = 0.02f;
    return &emitter;
  };

  Emitter* tiles = inEveryCell(AddLayer(effect, {.sprites = {tile},
                                                 .lifetime = {0.28f, 0.36f},
                                                 .spin = {-70, 70},
                                                 .scaleOverLife = {{0, 1}, {0.3f, 1.12f}, {1, 0}},
                                                 .alphaOverLife = {{0, 1}}}));
  // Has to follow inEveryCell, which sets the ripple. Only the whole tiles go without it; the
  // flash, the shards and the glints keep 0.02.
  tiles->ripple = 0;

  inEveryCell(AddLayer(effect, {.sprites = Sprites({"tex_cell_flash"}),
                                .glow = 0.8f,
                                .lifetime = 0.24f,
                                .scaleOverLife = {{0, 1}, {0.4f, 1.1f}, {1, 0.8f}},
                                .alphaOverLife = {{0, 0.3f}, {0.25f, 0.55f}, {1, 0}}}));

  // The shards are small copies of the tile. Whole tiles are largest at 0.3 of their life, about
  // 0.08 to 0.11 seconds in, and the first shards set off at 0.12, just as the tiles begin to
  // shrink.
  inEveryCell(AddLayer(effect, {.sprites = {tile},
                                .count = 4,
                                .radius = {10, 35},
                                .delay = {0.12f, 0.18f},
                                .lifetime = {0.45f, 0.8f},
                                .speed = {250, 850},
                                .drag = 4.5f,
                                .rotation = {0, 90},
                                .spin = {-400, 400},
                                .scale = {0.17f, 0.36f},
                                .scaleOverLife = {{0, 1}, {0.5f, 0.9f}, {1, 0}},
                                .alphaOverLife = {{0, 1}}}));

  inEveryCell(AddGlints(effect, 1, {100, 130}, 0))->delay = {0.12f, 0.45f};
}

// Lies along a row; the game turns it for a column.
void BuildLineClear(Node& root, GridType color) {
  root.Add<ParticleSystem>();
  AddFlare(root, LightOf(color), {1700, 380}, 0.6f);
  AddBreakingTiles(root, color, {ConstDefine::X_NUM, 1});
  // Added last, so that the streak runs in front of the tiles.
  AddLayer(root, {.sprites = Sprites({"tex_streak"}),
                  .glow = 1,
                  .delay = 0.08f,
                  .lifetime = 0.4f,
                  .stretch = {4.2f, 3.4f},
                  .scaleOverLife = {{0, 0.3f}, {0.35f, 1}, {1, 1.15f}},
                  .heightOverLife = Curve{{0, 1}, {0.25f, 1}, {1, 0}}});
}

void BuildBoxClear(Node& root, GridType color) {
  root.Add<ParticleSystem>();
  AddFlare(root, LightOf(color), {800, 800}, 0.6f);
  AddBreakingTiles(root, color, {3, 3});
  AddRing(root, LightOf(color), 600, 0.5f).delay = 0.08f;
}

}  // namespace

void RegisterClearEffects() {
  // The builders run later, when a template is made, so each captures its color by value. The
  // paths are the keys of the templates and differ only in the kind and the color's name.
  for (const GridType color : ConstDefine::GEN_SHAPE_COLORS) {
    const auto path = [color](std::string_view kind) {
      return fmt::format("Assets/Game/GameRes/Prefabs/Game/{}{}.prefab", kind, ColorName(color));
    };
    Assets().RegisterTemplate(path("VFX_Eliminate_"),
                              [color](Node& root) { BuildLineClear(root, color); });
    Assets().RegisterTemplate(path("VFX_Eliminate_sq_"),
                              [color](Node& root) { BuildBoxClear(root, color); });
  }
}

}  // namespace kelvadra
