/*
 * Runs the real cooker as a child process on small content folders and checks what it leaves among
 * the assets. A test writes SVG pictures, levels, fonts or tables into the content, calls Cook,
 * and then reads the cooked files, the manifest or the error text. The asset folder and the
 * cooker's record outlive a single Cook within a test, so a second call shows what the cooker does
 * after an edit, a removal or a failure.
 */
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/render/png.h"
#include "foundation/namespaces.h"
#include "support/child_process.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

const std::string ROOT = "Assets/Game/GameRes/";
const std::string ATLAS = ROOT + "Atlas/atlas_common.spriteatlas";
const std::string LEVEL = ROOT + "Texts/EventLevel/7.json";

// The attributes go into the root element, where the cooker finds its data- settings, and the
// shapes go inside it. Neither is escaped, so a case can pass broken XML on purpose.
std::string Svg(Vec2i size, std::string_view attributes = "", std::string_view shapes = "") {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="{}" height="{}" {}>{}</svg>)",
      size.x, size.y, attributes, shapes);
}

std::string Filled(Vec2i size, std::string_view color, std::string_view attributes = "") {
  return Svg(size, attributes,
             fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", color));
}

Vec2i ToVec2i(const json& pair) { return {pair[0].get<int>(), pair[1].get<int>()}; }

struct Cooker : testing::Test {
  int Cook() {
    // The record lies outside both the content and the assets and stays between calls, which is
    // what lets a later run skip work. Table.bytes is only named here; no test writes it into the
    // content.
    ChildProcess cooker({KELVADRA_COOKER, content.Path(), assets.Path(),
                         work.Path() / "record.json", "Table.bytes"});
    const int exitCode = cooker.Wait();
    // Replaced at each run, so a test reads the errors of its latest Cook only.
    errors = cooker.Errors();
    return exitCode;
  }

  std::string Read(const std::string& path) const {
    // A missing file reads as a plain word, which a test can compare with; parsed as JSON it would
    // throw.
    return ReadFile(assets.Path() / path).value_or("absent");
  }

  std::set<std::string> Manifest() const { return json::parse(Read("manifest.json"))["files"]; }

  // The test framework makes a new fixture for each test, so each one starts with no content, no
  // assets and no record.
  TempFolder content, assets, work;
  std::string errors;
};

TEST_F(Cooker, KeepsASpritesMeasuresWhateverItsScale) {
  content.Write("art/common/bar.svg", Filled({40, 20}, "red", R"(data-scale="0.5"
                data-slice="1 2 3 4" data-body="30 10" data-pivot="10 5")"));
  ASSERT_EQ(Cook(), 0) << errors;
  // Only pixels and opaque are in scaled pixels: 40 x 20 at 0.5 gives 20 x 10. Size, border and
  // body keep the drawing's units. The pivot becomes a fraction counted from the bottom: 10 / 40
  // is 0.25, and 5 / 20 from the top is 0.75 from below.
  EXPECT_EQ(json::parse(Read(ATLAS)), json::parse(R"({"bar": {
      "size": [40, 20], "pixels": [20, 10], "corner": [8, 8], "border": [1, 2, 3, 4],
      "body": [30, 10], "pivot": [0.25, 0.75], "opaque": [0, 0, 20, 10]}})"));
}

// Filtering mixes a texel with its neighbours, so only those whose neighbours are opaque count.
TEST_F(Cooker, FindsTheLargestPartOfASpriteThatHidesWhatLiesUnderItAndPicturesOpaqueThroughout) {
  const auto part = [](int x, int y, int width, int height) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="red"/>)", x, y, width,
                       height);
  };
  // Of the two solid parts the upper is the larger, 600 pixels against 240. It spans 4 to 34
  // across and 2 to 22 down, and loses one pixel on each side to its clear neighbours, which gives
  // the edges 5, 3, 33, 21 expected below.
  content.Write("art/common/framed.svg",
                Svg({40, 30}, "", part(4, 2, 30, 20) + part(0, 24, 40, 6)));
  // A single row always has a clear row beneath it, so no pixel of it counts and the key is left
  // out.
  content.Write("art/common/clear.svg", Svg({40, 30}, "", part(0, 0, 40, 1)));
  content.Write("art/common/large.svg", Filled({500, 400}, "red"));
  content.Write("art/backgrounds/day.svg", Filled({30, 20}, "red"));
  content.Write("art/backgrounds/dusk.svg", Filled({30, 20}, "rgba(255, 0, 0, 0.5)"));
  ASSERT_EQ(Cook(), 0) << errors;
  const json sprites = json::parse(Read(ATLAS));
  EXPECT_EQ(sprites["framed"]["opaque"], json::parse("[5, 3, 33, 21]"));
  EXPECT_FALSE(sprites["clear"].contains("opaque"));
  // The edge of the picture costs nothing: a sprite that is solid throughout keeps its full size.
  EXPECT_EQ(sprites["large"]["opaque"], json::parse("[0, 0, 500, 400]"));
  EXPECT_TRUE(IsOpaquePng(Read(ATLAS + ".large.png")));
  EXPECT_FALSE(IsOpaquePng(Read(ATLAS + ".png")));
  EXPECT_TRUE(IsOpaquePng(Read(ROOT + "Textures/bg_day.png")));
  EXPECT_FALSE(IsOpaquePng(Read(ROOT + "Textures/bg_dusk.png")));
}

TEST_F(Cooker, NoSpriteTintsAnotherDownToTheThirdMipmap) {
  // The sizes are spread unevenly to make the packing hard: shade 1 is 40 x 12, shade 2 is 77 x
  // 23. The shade is both the file name and the red channel, so the expected colour can be read
  // back from the sprite's key.
  for (int shade = 1; shade <= 40; ++shade) {
    content.Write(fmt::format("art/common/{}.svg", shade),
                  Filled({3 + shade * 37 % 190, 1 + shade * 11 % 50},
                         fmt::format("rgb({}, 100, 200)", shade)));
  }
  ASSERT_EQ(Cook(), 0) << errors;
  const Bitmap sheet = DecodePng(Read(ATLAS + ".png")).value();
  const json sprites = json::parse(Read(ATLAS));
  ASSERT_EQ(sprites.size(), 40u);
  // With sides that are multiples of 8, the sheet halves evenly three times, and each texel of the
  // third mipmap covers a whole block of 8 x 8 pixels.
  ASSERT_EQ(sheet.size % 8, Vec2i(0));
  for (const auto& [name, sprite] : sprites.items()) {
    // Filtering reaches half a texel past the sprite, and a texel there is 8 pixels each way.
    const Vec2i first = (ToVec2i(sprite["corner"]) - 4) / 8 * 8;
    // The start is rounded down to a block and the end up. For a sprite of 40 x 12 with its corner
    // at 8, 8 the blocks run from 0, 0 to 56, 24, and every pixel in them must have the sprite's
    // colour.
    const Vec2i end = (ToVec2i(sprite["corner"]) + ToVec2i(sprite["pixels"]) + 4 + 7) / 8 * 8;
    const Pixel color{static_cast<std::uint8_t>(std::stoi(name)), 100, 200, 255};
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) ASSERT_EQ(sheet.At(x, y), color) << name;
    }
  }
}

TEST_F(Cooker, GivesALargeSpriteAPictureOfItsOwn) {
  content.Write("art/common/large.svg", Filled({500, 400}, "red"));
  ASSERT_EQ(Cook(), 0) << errors;
  const json large = json::parse(Read(ATLAS))["large"];
  EXPECT_EQ(large["alone"], true);
  EXPECT_EQ(ToVec2i(large["corner"]), Vec2i(0));
  EXPECT_EQ(PngSize(Read(ATLAS + ".large.png")), Vec2i(500, 400));
  // The shared sheet is still written, but is lower than the sprite, so the sprite cannot be in it
  // as well.
  EXPECT_LT(PngSize(Read(ATLAS + ".png")).value().y, 400);
}

TEST_F(Cooker, CutsAMapFromTheBottomUp) {
  content.Write("art/maps/map_9.svg", Svg({4, 12}, "", R"(<rect y="10" width="4" height="2"/>)"));
  ASSERT_EQ(Cook(), 0) << errors;
  // Twelve rows make six strips of two. The black bar fills rows 10 and 11, the lowest strip,
  // which must be number 1; the others stay clear.
  for (int number = 1; number <= 6; ++number) {
    const Bitmap expected({4, 2}, number == 1 ? Pixel{0, 0, 0, 255} : Pixel{});
    const std::string bytes = Read(fmt::format("{}Maps/tex_9_{}.bytes", ROOT, number));
    EXPECT_EQ(DecodePng(bytes).value().pixels, expected.pixels) << number;
  }
}

// A soft colour that reaches past every edge of the map.
TEST_F(Cooker, BlursAMapAcrossItsEdgesWithWhatItDrawsBeyondThem) {
  // The raw string has a delimiter of its own because url(#soft) is followed by a quote, which
  // would end a plain one. The square reaches 40 past each edge, five times the blur's deviation,
  // so the map itself must stay pure red; a blur of the cropped square would fade towards the
  // edges.
  content.Write("art/maps/map_9.svg", Svg({120, 120}, "", R"svg(
      <filter id="soft" x="-50%" y="-50%" width="200%" height="200%">
        <feGaussianBlur stdDeviation="8"/>
      </filter>
      <rect x="-40" y="-40" width="200" height="200" fill="red" filter="url(#soft)"/>)svg"));
  ASSERT_EQ(Cook(), 0) << errors;
  for (int number = 1; number <= 6; ++number) {
    const Bitmap expected({120, 20}, Pixel{255, 0, 0, 255});
    const std::string bytes = Read(fmt::format("{}Maps/tex_9_{}.bytes", ROOT, number));
    EXPECT_EQ(DecodePng(bytes).value().pixels, expected.pixels) << number;
  }
}

TEST_F(Cooker, CooksOnlyWhatChangedAndAlwaysToTheSameBytes) {
  // The three sprites differ in name alone, so their sizes and colours give the packing no order
  // to go by.
  for (const char* name : {"a", "b", "c"}) {
    content.Write(fmt::format("art/common/{}.svg", name), Filled({9, 9}, "teal"));
  }
  content.Write("levels/7.json", "first");
  ASSERT_EQ(Cook(), 0) << errors;
  const std::string atlas = Read(ATLAS), sheet = Read(ATLAS + ".png");
  EXPECT_EQ(Manifest(), (std::set<std::string>{ATLAS, ATLAS + ".png", LEVEL, "Table.bytes"}));

  // A mark in place of the cooked atlas: it survives only if the cooker leaves the atlas alone
  // while it cooks the changed level.
  assets.Write(ATLAS, "left alone");
  content.Write("levels/7.json", "other");
  ASSERT_EQ(Cook(), 0);
  EXPECT_EQ(Read(ATLAS), "left alone");
  EXPECT_EQ(Read(LEVEL), "other");

  // Losing one output makes the cooker redo the whole atlas, so the mark goes too, and both files
  // must match the first run byte for byte.
  fs::remove(assets.Path() / (ATLAS + ".png"));
  ASSERT_EQ(Cook(), 0);
  EXPECT_EQ(Read(ATLAS), atlas);
  EXPECT_EQ(Read(ATLAS + ".png"), sheet);
}

TEST_F(Cooker, FollowsFilesThatComeAndGoEvenAcrossAFailure) {
  const fs::path level = content.Write("levels/7.json", "{}");
  const fs::path sprite = content.Write("art/common/old.svg", Svg({4, 4}));
  ASSERT_EQ(Cook(), 0) << errors;

  const fs::path broken = content.Write("art/common/broken.svg", "");
  ASSERT_EQ(Cook(), 1);
  // The second run has the same content as the first failure and must fail again, not take the
  // sprite as dealt with.
  ASSERT_EQ(Cook(), 1);

  // These changes are made after two failures, so the cooker must still know from the last good
  // run which outputs have lost their source.
  fs::remove(broken);
  fs::remove(level);
  fs::rename(sprite, sprite.parent_path() / "new.svg");
  ASSERT_EQ(Cook(), 0) << errors;
  EXPECT_EQ(json::parse(Read(ATLAS)).begin().key(), "new");
  EXPECT_EQ(Read(LEVEL), "absent");
  EXPECT_FALSE(Manifest().contains(LEVEL));
}

TEST_F(Cooker, NamesTheFileThatItCannotCook) {
  // Each case is a file, its text and a part of the expected message. Borders of 5 and 5 need 10
  // of a width of 9, and a height of 9 does not divide into six strips. A sprite that is too wide
  // is reported under its atlas, not its file.
  const std::array<std::string, 3> cases[] = {
      {"art/common/a.svg", "<svg>", "a.svg: needs a width"},
      {"art/common/a.svg", Svg({9, 9}, "", "<g>"), "a.svg: XML"},
      {"art/common/a.svg", Svg({9, 9}, R"(data-slice="1 2 3")"), "a.svg: data-slice must be 4"},
      {"art/common/a.svg", Svg({9, 9}, R"(data-slice="5 0 5 0")"), "a.svg: the borders"},
      {"art/common/a.svg", Svg({9, 9}, R"(data-scale="50%")"), "a.svg: data-scale"},
      {"art/common/a.svg", Svg({2048, 9}), "common: does not fit"},
      {"art/maps/map_1.svg", Svg({9, 9}), "map_1.svg: its height"}};
  for (const auto& [name, text, fault] : cases) {
    const fs::path file = content.Write(name, text);
    EXPECT_EQ(Cook(), 1) << fault;
    EXPECT_THAT(errors, HasSubstr(fault));
    // Without this the map's case would run with the last faulty sprite still in the content.
    fs::remove(file);
  }
}

TEST_F(Cooker, NamesTheLineOfACharacterThatItsFontDoesNotDraw) {
  // The font is read from where the system installs it, so the test needs it on the machine.
  content.Write("fonts/fonts.json", R"({"font_ko": {"thinning": 0, "depth": 1,
      "file": "/usr/share/fonts/truetype/nanum/NanumSquareRoundEB.ttf"}})");
  content.Write("fonts/materials.json", R"({"plain": [{}]})");

  // The font lists the second syllable but has no outline for it. The other column is not its own.
  content.Write("tables/i18n.csv", "Id,Ja,Ko\n# A remark.\nGOOD,😀,가 1\nBAD,a,가갂\n");
  EXPECT_EQ(Cook(), 1);
  EXPECT_THAT(errors, HasSubstr("i18n.csv:4:"));
  EXPECT_THAT(errors, HasSubstr("font_ko does not draw \"갂\" (U+AC02) in Ko"));
  EXPECT_THAT(errors, testing::Not(HasSubstr("i18n.csv:3:")));
}

// One font serves six languages, and a slip in the last of them counts as much as in the first. A
// cooked font is checked again when only the texts change.
TEST_F(Cooker, HoldsEveryColumnOfAFontToItAfterEachEdit) {
  // A font needs the licence that lies beside the content.
  const TempFolder project;
  // The fixture's content folder lies directly in the temporary directory, so this test has its
  // content one level down, with the notice beside it.
  project.Write("NOTICE.md", "licences");
  const fs::path texts = project.Write("content/tables/i18n.csv", "Id,En,It\nGOOD,Play,Giocherò\n");
  project.Write("content/fonts/materials.json", R"({"plain": [{}]})");
  project.Write(
      "content/fonts/fonts.json",
      R"({"font_en": {"thinning": 0, "depth": 1, "file": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}})");
  // Like the fixture's Cook, but on the project's content and without a table name. It shares the
  // assets and the record, so the second call finds the font cooked already.
  const auto cook = [&] {
    ChildProcess cooker(
        {KELVADRA_COOKER, project.Path() / "content", assets.Path(), work.Path() / "record.json"});
    const int exitCode = cooker.Wait();
    errors = cooker.Errors();
    return exitCode;
  };
  // This run has to succeed, accented letter included, so that the edit below meets a font that
  // needs no cooking.
  ASSERT_EQ(cook(), 0) << errors;
  // The temporary stream closes at the end of the statement, so the new line is on the disk before
  // the cooker starts.
  std::ofstream(texts, std::ios::app) << "BAD,Star,星\n";
  EXPECT_EQ(cook(), 1);
  EXPECT_THAT(errors, HasSubstr("i18n.csv:3: font_en does not draw \"星\" (U+661F) in It"));
  EXPECT_THAT(errors, testing::Not(HasSubstr("i18n.csv:2:")));
}

}  // namespace
}  // namespace kelvadra
