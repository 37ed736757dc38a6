/*
 * Times frames of a scene that holds one large arched headline, in two states: with its glyphs
 * still to be made, for three scripts, and with the headline left standing. Both put the label
 * under a canvas with its own camera and then let the test engine run its frames. The gap between
 * the two is what a fresh headline costs.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "config/path_define.h"
#include "engine/assets/asset_store.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "foundation/namespaces.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

// At 170 pixels to the em.
Label& AddHeadline(std::string_view font, std::string_view text) {
  Node& root = Scene::Current().CreateNode("root");
  root.Add<Canvas>();
  root.Add<CanvasScaler>().camera = root.Add<Camera>();
  // The font and its title material share this stem, so a font name works here only if both assets
  // exist under it.
  const std::string stem = fmt::format("{}/{}", PathDefine::FONT_PATH_PRE, font);
  Label& label = root.AddChild("headline").Add<Label>(Assets().Get<Font>(stem + ".asset"), text);
  label.SetMaterial(Assets().Get<FontMaterial>(stem + "_title_Material.mat"));
  label.style = {.size = 170, .arch = 25};
  return label;
}

// The frame in which none of a headline's glyphs has been rasterised yet.
void FirstHeadlineFrame(benchmark::State& state, std::string_view font, std::string_view text) {
  TestEngine engine;
  const Label& label = AddHeadline(font, text);
  for ([[maybe_unused]] auto _ : state) {
    // The page is turned while the label is hidden. All of these steps lie inside the timed loop,
    // so hiding and showing count too.
    label.Hide();
    GlyphAtlas::Current().TurnPage();
    label.Show();
    engine.Frames();
  }
}
BENCHMARK_CAPTURE(FirstHeadlineFrame, Latin, "font_en", "Well Done!");
BENCHMARK_CAPTURE(FirstHeadlineFrame, Japanese, "font_ja", "新記録達成！");
BENCHMARK_CAPTURE(FirstHeadlineFrame, Korean, "font_ko", "최고 기록 달성!");

void LaterHeadlineFrame(benchmark::State& state) {
  TestEngine engine;
  AddHeadline("font_en", "Well Done!");
  for ([[maybe_unused]] auto _ : state) engine.Frames();
}
BENCHMARK(LaterHeadlineFrame);

}  // namespace
}  // namespace kelvadra
