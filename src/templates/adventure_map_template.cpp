/*
 * Builds the adventure's main window: a scrolling map, a scrolling shelf of awards, and a header
 * with the toggles that choose between them. Milestones turns the list of bar lengths into points,
 * and AddPath draws the stretches, level markers and medal from them. The lists it fills in the
 * view run in the order of the path, so an index means the same step in each. The header is added
 * last, because it must lie over both tabs.
 */
#include <cmath>

#include "config/const_define.h"
#include "engine/canvas/canvas.h"
#include "foundation/node_extensions.h"
#include "screens/advanture_main_view.h"
#include "templates/builders.h"
#include "templates/effects.h"
#include "templates/kit.h"
#include "ui/sorting_layers.h"
#include "ui/widgets/touch_area.h"

namespace kelvadra {
namespace {

constexpr float HEADER_HEIGHT = 186;
constexpr int PICTURE_COUNT = 6;
const Vec2 PICTURE_SIZE{1080, 562};

// A little less than the pictures, which keeps the current level clear of the button at every stop
// of the scrolling.
constexpr float MAP_HEIGHT = 3280;

// From the middle of the map's lower edge: right, up and back to the middle, then the same on the
// left, and so on.
std::vector<Vec2> Milestones() {
  // A list of N lengths gives N + 1 places, since the start is one too. The path comes back to the
  // middle only if the first and third bars of each group of three are equally long.
  std::vector<Vec2> places{{0, 400}};
  float side = 1;
  for (int bar = 0; const int length : ConstDefine::ADVANTURE_LEVEL_PROGRESS_LEN) {
    const int leg = bar++ % 3;
    // The side flips before the third bar and then holds for the first bar of the next group. The
    // legs thus run right, up, left, then left, up, right, and so on.
    if (leg == 2) side = -side;
    places.push_back(places.back() + (leg == 1 ? Vec2{0, length} : Vec2{side * length, 0}));
  }
  return places;
}

// A dotted track. Returns the bar that fills it.
Node& AddStretchOfPath(NodeRef parent, Vec2 from, Vec2 to) {
  constexpr float DOT_PITCH = 30;
  const float length = Length(to - from);
  // The unturned track runs to the left of its node, towards negative x. Turned by 180 it runs
  // right, and by 270 it runs up. There is no case for a slanted or falling stretch.
  const float rotation = to.y > from.y ? 270 : to.x > from.x ? 180 : 0;
  Node& stretch = AddNode(parent, "stretch", from);
  stretch.rotation = rotation;
  // Turned to run to the right, the pictures would be lit from below.
  const float upright = rotation == 180 ? -1 : 1;

  AddBar(stretch, "tex_map_bar_track", {-length / 2, 0}, {length, 56}).GetNode().scale.y = upright;
  // Starting at this remainder puts one dot exactly in the middle, with equal margins at both
  // ends. For a length of 200 the first dot is at 10, then 40 and so on through 100 to 190.
  for (float x = std::fmod(length / 2, DOT_PITCH); x < length; x += DOT_PITCH) {
    AddSprite(stretch, "tex_map_bar_dot", {-x, 0});
  }
  Node& bar = AddNode(stretch, "bar", {}, {0, ConstDefine::ADVANTURE_PROGRESS_HGT});
  // With the pivot on its right edge, the empty bar grows from the start of the stretch as its
  // width is set. The fill is stretched over the bar, and so follows that width.
  bar.pivot.x = 1;
  Node& fill = AddPlate(bar, "tex_map_bar_fill", {}, {}).GetNode();
  fill.Stretch();
  fill.scale.y = upright;
  return bar;
}

void AddPath(AdvantureMainView& view, Node& map) {
  const std::vector<Vec2> places = Milestones();
  const Vec2 goal = places.back() + Vec2{0, AdvantureMainView::MEDAL_BAR_LENGTH};
  // Stretch i leads from place i to place i + 1, so there is one stretch fewer than there are
  // places. The last place leads on to the medal by a stretch of its own.
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    view.progressImages.emplace_back(AddStretchOfPath(map, places[i], places[i + 1]));
  }
  view.medalProgress = AddStretchOfPath(map, places.back(), goal);

  // The markers come after all the stretches, and cover the joints where two of them meet.
  for (const Vec2 place : places) {
    view.levelImageList.emplace_back(AddSprite(map, "tex_adv_unlock_level", place));
  }
  for (const Vec2 place : places) {
    view.levelLabelList.emplace_back(
        AddNumber(map, "milestone", PLAIN_TEXT.Sized(54), place + Vec2{0, 2}, 82));
  }
  view.mapIndicator = Named("mapIndicator", AddSprite(map, "tex_map_marker"));
  view.mapIndicatorText =
      AddNumber(view.mapIndicator, "mapIndicatorText", RED_OUTLINED_TEXT, {0, 15}, 92);

  view.medalGetParticle = AddMedalGlow(AddNode(map, "glow", goal), "medalGetParticle");
  view.grayMedal = Named("grayMedal", AddSprite(map, "tex_adv_medal_gray", goal));
  view.medalParent = AddNode(map, "medalParent", goal);
  view.fireworksParent1 = AddNode(map, "fireworksParent1", goal + Vec2{-310, -30});
  view.fireworksParent2 = AddNode(map, "fireworksParent2", goal + Vec2{310, -90});
}

ScrollView& AddScrollingTab(AdvantureMainView& view, std::string_view name) {
  Node& viewport = AddNode(view.uiRoot, name);
  // The tab begins below the header, and the clip keeps its content from showing above that edge.
  viewport.Stretch({.top = HEADER_HEIGHT});
  viewport.Add<TouchArea>();
  viewport.Add<RectClip>();
  auto& tab = viewport.Add<ScrollView>();
  tab.viewport = viewport;
  tab.content = AddNode(viewport, "content", {}, {1080, MAP_HEIGHT});
  return tab;
}

// The header's bar, turned to frame the map on a screen that is wider than its pictures.
void AddSideBars(Node& map) {
  constexpr float BREADTH = 600;
  constexpr float SHADOW = 10;
  for (const float side : {-1.f, 1.f}) {
    // Each bar's centre is 830 from the middle, so its inner edge is at 530, 10 inside the
    // picture's edge at 540. The pictures are added later and hide that overlap. Twice the map's
    // height lets the bars run on past both ends.
    const Vec2 at{side * ((PICTURE_SIZE.x + BREADTH) / 2 - SHADOW), MAP_HEIGHT / 2};
    AddPlate(map, "tex_header_bar", at, {2 * MAP_HEIGHT, BREADTH}).GetNode().rotation = side * -90;
  }
}

void AddMapTab(AdvantureMainView& view) {
  view.mapRect = AddScrollingTab(view, "mapRect");
  Node& map = AddNode(view.mapRect->content, "map");
  // The map's origin is the middle of the content's lower edge, so heights on it count upwards
  // from there.
  map.SetAnchor({0.5f, 0});
  AddSideBars(map);
  for (int i = 0; i < PICTURE_COUNT; ++i) {
    // The centres are at 281, 843 and so on. The six pictures reach 3372, which is 92 more than
    // MAP_HEIGHT.
    Node& picture = AddNode(map, "picture", {0, (i + 0.5f) * PICTURE_SIZE.y}, PICTURE_SIZE);
    view.mapImageList.emplace_back(picture.Add<Image>());
  }
  AddPath(view, map);

  // A child of the window and not of the map, so it stays in place while the map scrolls.
  view.level = AddButton(view.uiRoot, "level",
                         {.key = "UI_EVENT_LEVEL", .at = Spot(540, 1790), .size = {560, 170}});
  view.levelText = CaptionOf(*view.level);
  PinTo(view.level, {0.5f, 0});
  // The level marker lies on this layer, and must pass behind the button.
  SetLayer(GetComponentExt<Canvas>(view.level), SortingLayer::TOP_BAR, 1);
}

void AddAwardTab(AdvantureMainView& view) {
  view.awardRect = AddScrollingTab(view, "awardRect");
  auto& shelves = view.awardRect->content->Add<GridLayoutGroup>();
  // Three cells take up 1032 of the content's 1080.
  shelves.cellSize = {344, 470};
  shelves.columns = 3;
  shelves.verticalPadding = 64;

  view.nonMedalTip = Named("nonMedalTip", AddPanel(view.uiRoot, {}, {860, 760}));
  AddSprite(view.nonMedalTip, "tex_adv_medal_gray", {0, 110}, 1.3f);
  AddParagraph(view.nonMedalTip, "UI_MAP_NO_MEDALS", {0, -195}, {720, 200});
}

// Hands AddTab's parts back to AddHeader. These are only references: the nodes own the components.
struct Tab {
  Toggle& toggle;
  Label& selected;
  Label& unselected;
};

// Both labels carry the same text over the same spot, one in the look of a selected tab and one in
// that of an unselected tab.
Tab AddTab(NodeRef parent, std::string_view name, std::string_view key, float x, bool isOn) {
  Node& tab = AddNode(parent, name, {x, 0}, {310, 130});
  tab.Add<TouchArea>();
  auto& toggle = tab.Add<Toggle>(isOn);
  toggle.onLook = AddBar(tab, "tex_tab_selected", {}, {300, 92}).GetNode();
  return {toggle, AddLabel(tab, key, {Res::FONT_EN_YELLOW_BTN_MATERIAL, 54}, {0, 5}, 260),
          AddLabel(tab, key, PLAIN_TEXT.Sized(52).Tinted(Palette::LILAC), {}, 260)};
}

void AddHeader(AdvantureMainView& view) {
  Node& header = AddNode(view.uiRoot, "header", Spot(540, 92));
  PinTo(header, {0.5f, 1});
  // The bar's centre is 92 + 11 = 103 below the top of the screen, half its height of 206, so it
  // starts right at the top edge. It reaches 20 below HEADER_HEIGHT, over the top of the tabs. Its
  // triple width covers screens wider than the pictures.
  AddPlate(header, "tex_header_bar", {0, -11}, {3 * PICTURE_SIZE.x, 206});
  const Image& plate = AddBar(header, "tex_tab_plate", {}, {620, 112});

  const Tab map = AddTab(plate, "mapToggle", "UI_MAP_TAB_MAP", -150, true);
  view.mapToggle = map.toggle;
  view.mapTextSelected = map.selected;
  view.mapTextUnSelected = map.unselected;
  const Tab awards = AddTab(plate, "awardToggle", "UI_MAP_TAB_AWARDS", 150, false);
  view.awardToggle = awards.toggle;
  view.awardTextSelected = awards.selected;
  view.awardTextUnSelected = awards.unselected;
  // The tabs start with just the map on, which suits a group where one toggle is chosen at a time.
  Toggle::Group({view.mapToggle, view.awardToggle});

  view.close = AddCloseButton(view.uiRoot, "close", Spot(992, 88));
  PinTo(view.close, {1, 1});
}

}  // namespace

void BuildAdvantureMainView(Node& root) {
  auto& view = AddWindow<AdvantureMainView>(root, UIType::Normal);
  view.topRectTrans = view.uiRoot;
  // The window is already in the root, so the background's parent has to be moved to the front of
  // the order to lie behind it.
  AddBackground(root, HOME_BACKGROUND).GetNode().Parent()->SetAsFirstSibling();
  AddMapTab(view);
  AddAwardTab(view);
  AddHeader(view);
  // Comes last, since AddHeader is what fills in the toggles and their labels.
  view.UpdateToggleLabel();
}

}  // namespace kelvadra
