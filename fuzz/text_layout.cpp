/*
 * Turns the fuzz input into a font, a style, a box and a text, then shapes and arranges the text
 * as a label would. Each glyph placed must have finite coordinates. The engine, the fonts and the
 * layout live as long as the process, so one layout object serves input after input.
 */
#include "engine/text/text_layout.h"

#include <cmath>

#include <fuzzer/FuzzedDataProvider.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "foundation/namespaces.h"
#include "fuzzing.h"
#include "support/test_engine.h"

using namespace kelvadra;
using fuzzing::Expect;

// A label's text in any of the game's fonts and looks: the texts of the tables and whatever a
// player's name or a translation brings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TestEngine engine;
  static const std::array<FontPtr, 3> fonts{Assets().Get<Font>(Res::FONT_EN),
                                            Assets().Get<Font>(Res::FONT_JA),
                                            Assets().Get<Font>(Res::FONT_KO)};
  static TextLayout layout;
  FuzzedDataProvider input(data, size);
  // The range ends at the last index, since both of its bounds are included.
  const Font& font = *fonts[input.ConsumeIntegralInRange<std::size_t>(0, fonts.size() - 1)];
  const TextStyle style{.size = input.ConsumeFloatingPointInRange<float>(1, 200),
                        .align = input.PickValueInArray({Align::Left, Align::Center, Align::Right}),
                        .isRichText = input.ConsumeBool(),
                        .wraps = input.ConsumeBool(),
                        .shrinksToFit = input.ConsumeBool(),
                        .arch = input.ConsumeFloatingPointInRange<float>(-90, 90)};
  const Vec2 box{input.ConsumeFloatingPointInRange<float>(0, 2000),
                 input.ConsumeFloatingPointInRange<float>(0, 2000)};
  // This takes whatever bytes are left, so it has to come after the other choices. The text may be
  // empty or hold invalid UTF-8.
  const std::string text = input.ConsumeRemainingBytesAsString();
  layout.Shape(font, text, style.isRichText);
  layout.Arrange(style, Rect::Around({}, box));
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    Expect(std::isfinite(glyph.place.origin.x) && std::isfinite(glyph.place.origin.y),
           "every glyph has a place");
  }
  // The result is not looked at: the call is there to run the link lookup on whatever layout came
  // out.
  layout.LinkAt({});
  return 0;
}
