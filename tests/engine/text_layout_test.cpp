/*
 * Checks how marked-up text is parsed and how its glyphs are measured, broken into lines, aligned,
 * shrunk and bent. The fixture shapes a text with the current font, arranges it in a box centred
 * on the origin with y pointing up, and reads back the placed glyphs. It uses one layout for
 * everything, so each call replaces the result of the one before. A test may change `font` first
 * to try the rules of another language.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "foundation/namespaces.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  std::span<const PlacedGlyph> Set(std::string_view text, const TextStyle& style, Vec2 size = {}) {
    layout.Shape(*font, text, style.isRichText);
    layout.Arrange(style, Rect::Around({}, size));
    return layout.Glyphs();
  }

  float WidthOf(std::string_view text) {
    layout.Shape(*font, text, false);
    return layout.Measure({}, 0).x;
  }

  // The text with a bar wherever it was broken, in a box as wide as `ruler`.
  std::u32string Wrapped(std::string_view text, std::string_view ruler, Align align = Align::Left) {
    // WidthOf shapes the ruler in the same layout, but as an argument it is finished before Set
    // shapes the text. The 5 extra units keep rounding from breaking a line that just fits.
    const auto glyphs =
        Set(text, {.align = align, .wraps = true, .shrinksToFit = false}, {WidthOf(ruler) + 5, 0});
    RichText parsed;
    parsed.Parse(text, false);
    std::u32string result;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
      // A lower baseline than the previous glyph's means a new line. Matching by index needs one
      // glyph for each character, so this suits only texts that the font covers.
      if (index > 0 && glyphs[index].place.origin.y < glyphs[index - 1].place.origin.y)
        result += '|';
      result += parsed.characters.at(index);
    }
    return result;
  }

  // Of the baselines.
  Rect Bounds() const {
    const Vec2 first = layout.Glyphs().front().place.origin;
    Rect bounds{first, first};
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
      bounds = bounds.Union({glyph.place.origin, glyph.place.Point({glyph.advance, 0})});
    }
    return bounds;
  }

  // Members are built in this order, so the engine exists before the font is requested from the
  // assets.
  TestEngine engine;
  FontPtr font = Assets().Get<Font>(Res::FONT_EN);
  TextLayout layout;
};

TEST(RichText, ColoursNestAndLinksKeepTheirIds) {
  RichText text;
  text.Parse(R"(a<color=#FF0000>b<color=#00FF0033>c</color><link="x?y=1">d</color>é</link>f)",
             true);
  ASSERT_EQ(text.characters, U"abcdéf");
  std::vector<std::optional<Color>> colors;
  std::vector<int> links;
  for (const Markup& markup : text.markup) {
    colors.push_back(markup.color);
    links.push_back(markup.link);
  }
  const Color red = Color::Hex(0xFF0000);
  const auto none = std::nullopt;
  // Closing the inner colour brings back the red. The last two digits of 00FF0033 are the opacity:
  // 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_THAT(colors, ElementsAre(none, red, Color::Hex(0x00FF00, 0.2f), red, none, none));
  // Each number is an index into `links`, and -1 means no link.
  EXPECT_THAT(links, ElementsAre(-1, -1, -1, 0, 0, -1));
  EXPECT_THAT(text.links, ElementsAre("x?y=1"));
}

TEST(RichText, KeepsWhatIsNoTagAndSurvivesBadBytes) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"1 < 2 <b>", U"1 < 2 <b>"},
      {"<color=#12345G>a", U"<color=#12345G>a"},
      {"<color=#123456", U"<color=#123456"},
      {"</color></link>a", U"a"},
      {"\x80z\xE3\x81z\xF0\x9F", U"\uFFFDz\uFFFDz\uFFFD"},
      {"あ한😀", U"あ한😀"},
  };
  RichText text;
  for (const auto& [source, expected] : cases) {
    text.Parse(source, true);
    EXPECT_EQ(text.characters, expected) << source;
  }
  text.Parse("</color>", false);
  EXPECT_EQ(text.characters, U"</color>");
}

TEST_F(TextLayoutTest, KernsAndLeavesOutWhatTheFontLacks) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  EXPECT_FLOAT_EQ(WidthOf("1あ"), WidthOf("1"));
  EXPECT_GT(WidthOf("1\u202F0"), WidthOf("10"));
}

TEST_F(TextLayoutTest, AlignsInTheRectangle) {
  Set("Hello ", {.align = Align::Right, .verticalAlign = VerticalAlign::Top}, {600, 400});
  // The box runs from -300 to 300, and the trailing space does not push the word away from the
  // right edge.
  EXPECT_NEAR(Bounds().min.x, 300 - WidthOf("Hello"), 0.01);
  EXPECT_NEAR(Bounds().min.y, 200 - 56, 5);
  Set("a\n\nb", {.align = Align::Left, .verticalAlign = VerticalAlign::Bottom}, {600, 400});
  EXPECT_NEAR(Bounds().min.x, -300, 0.01);
  EXPECT_NEAR(Bounds().min.y, -200 + 15, 5);
  // The empty line counts, so the baselines are two lines apart: 2 * 1.25 * 56 = 140.
  EXPECT_NEAR(Bounds().Size().y, 2 * 1.25 * 56, 0.01);
  Set("H", {}, {600, 400});
  EXPECT_NEAR(Bounds().Center().x, 0, 0.01);
  // Capitals are 0.7 of the size, 39.2 here, so centring one puts its baseline at -19.6.
  EXPECT_NEAR(Bounds().min.y, -0.7 * 56 / 2, 0.5);
}

TEST_F(TextLayoutTest, WrapsBetweenWords) {
  EXPECT_EQ(Wrapped("one two six", "one two"), U"one two |six");
  EXPECT_EQ(Wrapped("one two\u00A0six", "one two s"), U"one |two\u00A0six");
  // A line may not begin with "!", so "two" moves down with it although it would have fitted.
  EXPECT_EQ(Wrapped("one two !", "one two"), U"one |two !");
  EXPECT_EQ(Wrapped("well-known", "well-kno"), U"well-|known");
  EXPECT_EQ(Wrapped("mmmmm", "mm"), U"mm|mm|m");
  // Centred text is balanced: three words would fit on the first line, but two and two are closer
  // in length.
  EXPECT_EQ(Wrapped("on on on on", "on on on", Align::Center), U"on on |on on");
  font = Assets().Get<Font>(Res::FONT_KO);
  EXPECT_EQ(Wrapped("최고 기록을", "최고 기록"), U"최고 |기록을");
}

TEST_F(TextLayoutTest, WrapsJapaneseByItsRules) {
  font = Assets().Get<Font>(Res::FONT_JA);
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"あいうえおか", U"あいうえ|おか"}, {"あいうえ。か", U"あいう|え。か"},
      {"ブロクシャー", U"ブロク|シャー"}, {"漢字列「語」", U"漢字列|「語」"},
      {"駒を盤面配置", U"駒を|盤面配置"}, {"残存数1個", U"残存数|1個"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Wrapped(text, "国国国国"), expected) << text;
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMust) {
  const float width = WidthOf("Einstellungen");
  Set("Einstellungen", {}, {width, 10});
  // A box exactly as wide as the text does not shrink it, and neither does the height of 10.
  EXPECT_EQ(layout.FittedSize(), 56);
  for (const bool wraps : {false, true}) {
    Set("Einstellungen", {.wraps = wraps}, {width / 2, 500});
    EXPECT_NEAR(Bounds().Size().x, 0.49 * width, 0.01 * width);
    // Even with wrapping on, a single word is shrunk and not broken, so it stays on one baseline.
    EXPECT_EQ(Bounds().Size().y, 0);
  }
  Set("one two six ten one two six ten", {.wraps = true}, {300, 120});
  EXPECT_GT(layout.FittedSize(), 30);
  // The span of the baselines leaves out one line, which is added here. At size 32 a line takes
  // 40, so three lines would just fill the 120.
  EXPECT_LE(Bounds().Size().y + 1.25 * layout.FittedSize(), 120);
  Set("Einstellungen", {.shrinksToFit = false}, {width / 2, 100});
  EXPECT_EQ(layout.FittedSize(), 56);
}

TEST_F(TextLayoutTest, ArchRaisesTheMiddleAndTurnsTheEnds) {
  const auto glyphs = Set("ooooo", {.arch = 50});
  EXPECT_GT(glyphs[2].place.origin.y, glyphs[0].place.origin.y + 10);
  const auto degrees = [](Vec2 axis) { return std::atan2(axis.y, axis.x) / Radians(1); };
  // `place.x` is the direction in which the glyph runs: the first climbs at 20 degrees and the
  // last descends at the same angle.
  EXPECT_NEAR(degrees(glyphs[0].place.x), 20, 0.5);
  EXPECT_NEAR(degrees(glyphs[4].place.x), -20, 0.5);
}

}  // namespace
}  // namespace kelvadra
