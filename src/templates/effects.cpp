/*
 * Combines the layers into whole effects and offers them in two ways. The Build functions fill the
 * root of a template registered under a resource path, while the Add functions make a named child
 * below a node that a window already has. The Fill functions hold the looks that both ways share.
 * Layers run side by side below one node, and their delays and lifetimes are what put them in
 * sequence.
 */
#include "templates/effects.h"

#include <array>

#include "config/const_define.h"
#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "templates/effect_layers.h"
#include "templates/text_looks.h"
#include "ui/ui_helper.h"

namespace kelvadra {
namespace {

// `size` scales the light, the reach and the sparks together but leaves count and times alone. At
// 2 the flare is 520 across, the reach 260 and the spark scale 0.5 to 1.
void FillSparkBurst(NodeRef effect, Color color, float size) {
  AddFlare(effect, color, Vec2{260 * size}, 0.4f);
  AddSparks(effect, color, 10, 130 * size).scale = {0.25f * size, 0.5f * size};
}

void FillMedalGlow(NodeRef effect) {
  AddFlare(effect, Palette::GOLD, {900, 900}, 2.6f);
  // The rays last longest and so set the length of the glow. They open within the first 12 % of
  // 3.2 seconds, about 0.4. The last glint starts by 2.6 and lives 0.55 at most, so it is out just
  // before they are.
  AddLayer(effect, {.sprites = Sprites({"tex_rays"}),
                    .colors = {WARM_LIGHT},
                    .glow = 0.8f,
                    .lifetime = 3.2f,
                    .spin = -22,
                    .scale = 0.85f,
                    .scaleOverLife = {{0, 0.2f}, {0.12f, 1}},
                    .alphaOverLife = {{0, 1}, {0.65f, 0.9f}, {1, 0}}});
  AddRing(effect, WARM_LIGHT, 700, 0.7f);
  AddSparks(effect, Palette::YELLOW, 22, 380).lifetime = {0.7f, 1.2f};
  AddGlints(effect, 18, {460, 460}, 2.6f);
}

void BuildTouch(Node& root) {
  // The root's own emitter is given no sprites. It is there to lead the layers, each of which is a
  // child with a system of its own.
  root.Add<ParticleSystem>();
  AddFlare(root, WHITE.WithAlpha(0.6f), {260, 260}, 0.3f);
  AddRing(root, WHITE.WithAlpha(0.7f), 230, 0.4f);
  AddSparks(root, WARM_LIGHT, 6, 150);
}

void BuildPieceAppearance(Node& root) {
  root.Add<ParticleSystem>();
  AddFlare(root, LightOf(GridType::Purple).WithAlpha(0.8f), {460, 420}, 0.7f);
  AddRing(root, Palette::LILAC.WithAlpha(0.7f), 270, 0.5f);
  AddSparks(root, WARM_LIGHT, 8, 130).radius = 40;
}

// The single glint has no area and no delay, so it lights up at the centre together with the
// burst.
void BuildGemStar(Node& root) {
  FillSparkBurst(root.Add<ParticleSystem>(), Palette::YELLOW, 1);
  AddGlints(root, 1, {}, 0).scale = 1.5f;
}

void BuildBestScore(Node& root) {
  FillSparkBurst(root.Add<ParticleSystem>(), Palette::GOLD, 2);
  AddRing(root, WARM_LIGHT, 520, 0.6f);
  AddGlints(root, 10, {420, 220}, 0.8f);
}

void BuildMedalGlow(Node& root) { FillMedalGlow(root.Add<ParticleSystem>()); }

// A rocket climbs to the node and bursts there into trails, which sink as glittering stars.
void BuildFirework(Node& root, Color color) {
  // Both the rocket's lifetime and the delay of the burst, so that changing it keeps the two in
  // step.
  constexpr float CLIMB = 0.3f;
  root.Add<ParticleSystem>();
  // The negative radius starts the streak 480 behind its direction, which is below the node as 90
  // points up. At 480 / 0.3 = 1600 units a second it covers just that distance in its lifetime and
  // vanishes where the burst begins.
  AddLayer(root, {.sprites = Sprites({"tex_streak"}),
                  .colors = {WARM_LIGHT},
                  .glow = 0.6f,
                  .radius = -480,
                  .lifetime = CLIMB,
                  .direction = 90,
                  .speed = 480 / CLIMB,
                  .facesDirection = true,
                  .stretch = {0.6f, 1}});
  AddFlare(root, color, {720, 720}, 0.8f).delay = CLIMB;
  AddRing(root, color, 420, 0.45f).delay = CLIMB;
  AddLayer(root, {.sprites = Sprites({"tex_streak"}),
                  .colors = {color, color, WHITE},
                  .glow = 0.3f,
                  .count = 36,
                  .radius = 30,
                  .delay = CLIMB,
                  .lifetime = {0.55f, 0.8f},
                  .speed = {600, 1100},
                  .drag = 4.5f,
                  .facesDirection = true,
                  .stretch = {0.5f, 1.1f},
                  .scaleOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.3f}}});
  // The stars live 1 to 1.7 seconds against 0.8 at most for the trails, so they are left to sink
  // under gravity once the trails are gone.
  Emitter& stars = AddSparks(root, color, 44, 290);
  stars.delay = CLIMB;
  stars.lifetime = {1, 1.7f};
  stars.gravity = {0, -420};
  stars.flutter = {0, 2};
  // The delay set here replaces the one that AddGlints makes from `during`. The glints start 0.6
  // to 1.3 seconds in, while stars are still falling.
  AddGlints(root, 10, {480, 480}, 0).delay = {CLIMB + 0.3f, CLIMB + 1};
}

// Thrown up from a point near the foot of the screen.
void AddCannon(NodeRef effect, const Emitter& scraps, float x) {
  Node& cannon = effect->AddChild("cannon");
  cannon.position = {x, -620};
  Emitter& shot = AddLayer(cannon, scraps);
  // Angles run counterclockwise from the right, so the left cannon leans right and the right one
  // leans left. With the spread they cover 55 to 89 and 91 to 125 degrees, and neither shoots past
  // the vertical.
  const float aim = x < 0 ? 72 : 108;
  shot.direction = {aim - 17, aim + 17};
  shot.speed = {2200, 5000};
  shot.delay = {0, 0.2f};
}

}  // namespace

void RegisterEffectTemplates() {
  RegisterClearEffects();
  RegisterWordEffects();
  Assets().RegisterTemplate(Res::PREFAB_TOUCH_VFX, BuildTouch);
  Assets().RegisterTemplate(Res::PREFAB_SHAPE_COME_OUT, BuildPieceAppearance);
  Assets().RegisterTemplate(Res::PREFAB_DIAMOND_TARGET_STAR, BuildGemStar);
  Assets().RegisterTemplate(Res::PREFAB_BEST_SCORE_VFX, BuildBestScore);
  Assets().RegisterTemplate(Res::PREFAB_MEDAL_GET_VFX, BuildMedalGlow);

  constexpr std::array FIREWORKS{std::pair{Res::PREFAB_FIREWORK_YELLOW, GridType::Yellow},
                                 std::pair{Res::PREFAB_FIREWORK_RED, GridType::Red},
                                 std::pair{Res::PREFAB_FIREWORK_BLUE, GridType::LightBlue},
                                 std::pair{Res::PREFAB_FIREWORK_GREEN, GridType::Green},
                                 std::pair{Res::PREFAB_FIREWORK_PURPLE, GridType::Purple}};
  for (const auto& [path, color] : FIREWORKS) {
    // The tint is worked out now and kept by value in the builder, which must not refer to the
    // loop's variables as it can run after they are gone.
    Assets().RegisterTemplate(path,
                              [light = LightOf(color)](Node& root) { BuildFirework(root, light); });
  }
}

ParticleSystem& AddSparkBurst(Node& parent, std::string name, Color color, float size) {
  ParticleSystem& effect = AddEffect(parent, std::move(name));
  FillSparkBurst(effect, color, size);
  return effect;
}

// The last glint starts by 1.2 seconds and lives 0.55 at most, so the effect is over within 1.75.
ParticleSystem& AddTwinkles(Node& parent, std::string name, Vec2 area, int count) {
  ParticleSystem& effect = AddEffect(parent, std::move(name));
  AddGlints(effect, count, area, 1.2f);
  return effect;
}

ParticleSystem& AddPulse(Node& parent, std::string name, Color color, float radius) {
  ParticleSystem& effect = AddEffect(parent, std::move(name));
  // The ring starts on the circle itself, since 2.7 * 0.74 is about 2 radii, its diameter. For a
  // radius of 100 it widens from 200 to 270 across. Change the factor and the first scale
  // together, or it will start off the circle.
  AddRing(effect, color, radius * 2.7f, 0.6f).scaleOverLife = {{0, 0.74f}, {0.4f, 0.93f}, {1, 1}};
  Emitter& sparks = AddSparks(effect, color, 12, radius * 0.5f);
  sparks.radius = radius;
  sparks.glow = 0;
  return effect;
}

ParticleSystem& AddConfetti(Node& parent, std::string name) {
  Emitter paper{.sprites = Sprites({"tex_confetti_rect", "tex_confetti_rect", "tex_confetti_curl",
                                    "tex_confetti_star", "tex_confetti_triangle",
                                    "tex_confetti_dot", "tex_confetti_square"}),
                .colors = {},
                .count = 48,
                .lifetime = {3.2f, 4.6f},
                .drag = 2.6f,
                .gravity = {0, -850},
                .rotation = {0, 360},
                .spin = {-200, 200},
                .flutter = {0.4f, 1.5f},
                .scale = {0.9f, 1.4f},
                .alphaOverLife = {{0, 1}, {0.85f, 1}, {1, 0}}};
  // Copied before the loop below fills in the paper's colours. White leaves the tile sprites in
  // their own colours, where the paper shapes are tinted instead.
  Emitter tiles = paper;
  tiles.sprites = {};
  tiles.colors = {WHITE};
  tiles.count = 9;
  tiles.flutter = 0;
  tiles.scale = {0.3f, 0.45f};
  for (const GridType color : ConstDefine::GEN_SHAPE_COLORS) {
    paper.colors.push_back(LightOf(color));
    tiles.sprites.push_back(UIHelper::GetGridSprite(color));
  }

  ParticleSystem& effect = AddEffect(parent, std::move(name));
  // Each side has one cannon for paper and one for tiles, as an emitter has a single set of tints,
  // sizes and counts. Together they throw 2 * (48 + 9) = 114 pieces.
  for (const float x : {-560.f, 560.f}) {
    AddCannon(effect, paper, x);
    AddCannon(effect, tiles, x);
  }
  AddGlints(effect, 22, {1000, 1600}, 3);
  return effect;
}

ParticleSystem& AddMedalGlow(Node& parent, std::string name) {
  ParticleSystem& effect = AddEffect(parent, std::move(name));
  FillMedalGlow(effect);
  return effect;
}

}  // namespace kelvadra
