/*
 * Compares pairs of handmade draw lists and checks which rectangles DamageFinder wants drawn
 * again. ListOf gives each quad its own batch with an optional clip, so a case can move, add, drop
 * or reorder quads one by one. An empty list of areas means that nothing changed, while no list at
 * all means the whole screen.
 */
#include "engine/render/damage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Quad {
  Rect rect;
  std::optional<Rect> clip;
};

DrawList ListOf(const std::vector<Quad>& quads, Color background = BLACK) {
  DrawList list{background};
  for (const auto& [rect, clip] : quads) {
    list.batches.push_back({nullptr, clip, static_cast<std::uint32_t>(list.vertices.size()), 6});
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      list.vertices.push_back({rect.At(corner), corner, {255, 255, 255, 255}});
    }
  }
  return list;
}

// MOVED is FAR shifted by 2 and overlaps it, so a move gives one joined area.
const Rect STILL{{0, 0}, {10, 10}}, FAR{{500, 500}, {510, 510}}, MOVED{{502, 500}, {512, 510}};
const Rect UNDER{{100, 100}, {140, 140}}, OVER{{120, 120}, {160, 160}};

struct Case {
  const char* change;
  DrawList before, after;
  std::vector<Rect> areas;
};

TEST(DamageFinder, FindsWhatMovedOrChangedPlaceAndNothingThatStayed) {
  // The clip ends at x = 510, where FAR ends too. MOVED is visible from 502 to 510 only, so the
  // joined area is just FAR.
  const Rect clip{{}, {510, 600}};
  // When UNDER and OVER swap, the picture can change only where they overlap, so the area of one
  // of them is enough.
  const Case cases[] = {
      {"nothing", ListOf({{STILL}, {FAR}}), ListOf({{STILL}, {FAR}}), {}},
      {"a move", ListOf({{STILL}, {FAR}}), ListOf({{STILL}, {MOVED}}), {FAR.Union(MOVED)}},
      {"a new one in between",
       ListOf({{STILL}, {FAR}}),
       ListOf({{STILL}, {UNDER}, {FAR}}),
       {UNDER}},
      {"one gone", ListOf({{UNDER}, {STILL}}), ListOf({{STILL}}), {UNDER}},
      {"two that swap",
       ListOf({{STILL}, {UNDER}, {OVER}, {FAR}}),
       ListOf({{STILL}, {OVER}, {UNDER}, {FAR}}),
       {UNDER}},
      {"a move out of sight", ListOf({{FAR, STILL}}), ListOf({{MOVED, STILL}}), {}},
      {"a move cut by a clip", ListOf({{FAR, clip}}), ListOf({{MOVED, clip}}), {FAR}},
  };
  for (const Case& test : cases) {
    DamageFinder finder;
    const auto areas = finder.Between(test.before, test.after);
    ASSERT_TRUE(areas) << test.change;
    EXPECT_THAT(*areas, testing::UnorderedElementsAreArray(test.areas)) << test.change;
  }
}

TEST(DamageFinder, GivesTheWholeScreenForANewBackgroundAndKeepsFewAreas) {
  DamageFinder finder;
  EXPECT_FALSE(finder.Between(ListOf({{STILL}}), ListOf({{STILL}}, WHITE)));

  std::vector<Quad> spots;
  // The spots are 10 wide and 40 apart; the last spans 760 to 770. Merging them into few areas
  // must neither lose a spot nor reach beyond their common bounds.
  for (int i = 0; i < 20; ++i) spots.push_back({STILL.Moved({40.f * i, 20})});
  const auto areas = finder.Between({}, ListOf(spots));
  ASSERT_TRUE(areas);
  EXPECT_LE(areas->size(), DamageFinder::MOST_AREAS);
  Rect all = areas->front();
  for (const Rect& area : *areas) all = all.Union(area);
  EXPECT_EQ(all, Rect({0, 20}, {770, 30}));
}

}  // namespace
}  // namespace engine
