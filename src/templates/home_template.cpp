/*
 * Builds the home page's node tree and hands the parts that change at run time to the fields of
 * HomePageUI. The window comes first, because the other parts hang from its `uiRoot` or go behind
 * it. Nodes added later are drawn in front, so the order of the calls is also the order of the
 * layers.
 */
#include "resources/asset_loader.h"
#include "screens/home_page_ui.h"
#include "templates/builders.h"
#include "templates/kit.h"
#include "ui/widgets/round_image.h"

namespace kelvadra {
namespace {

// Shared by the picture, its shade and its frame, which have to lie exactly on top of each other.
// STATUS_AT does the same for the two plates and the status text.
const Vec2 PICTURE_AT{0, 52};
const Vec2 PICTURE_SIZE{760, 396};
const Vec2 STATUS_AT{0, -208};

Image& AddCardPicture(NodeRef card, std::string_view name) {
  auto& picture = AddNode(card, name, PICTURE_AT, PICTURE_SIZE).Add<RoundImage>();
  picture.Radius = 32;
  picture.TriangleNum = 8;
  return picture;
}

// The locked status is written in red, which needs a light plate.
Node& AddLock(NodeRef card) {
  // One node holds the whole locked look, so that showing or hiding `mapLock` switches all of it.
  Node& lock = AddNode(card, "mapLock");
  AddCardPicture(lock, "shade").color = Color::Hex(0x5A2CC8, 0.42f);
  AddSprite(lock, "tex_counter_ring", PICTURE_AT, 1.25f);
  AddSprite(lock, "tex_icon_lock", PICTURE_AT + Vec2{0, 4}, 1.3f);
  AddPlate(lock, "tex_settings_row", STATUS_AT, {700, 96});
  return lock;
}

void AddAdventureCard(HomePageUI& view) {
  Node& card = AddPanel(view.uiRoot, Spot(540, 1000), {836, 600});
  view.eventMapImage = AddCardPicture(card, "eventMapImage");
  AddBar(card, "tex_timer_plate", STATUS_AT, {600, 84});
  // Comes after the picture and the timer bar to cover both, and before the frame and the status
  // row, which stay visible on top of it.
  view.mapLock = AddLock(card);
  AddPlate(card, "tex_card_frame", PICTURE_AT, PICTURE_SIZE);
  view.eventMapName = Named("eventMapName", AddRibbon(card, "UI_EVENT_BUTTON", {0, 308}, 540));

  const auto& status = AddRow(card, "status", STATUS_AT, 28);
  view.eventTimerText =
      Named("eventTimerText",
            FitToText(AddLabel(status, "UI_EVENT_START", PLAIN_TEXT.Sized(46), {}, 620)));
  view.eventTimerNumText =
      FitToText(AddNumber(status, "eventTimerNumText", PLAIN_TEXT.Sized(52), {}, 240));

  view.redPoint = Named("redPoint", AddSprite(card, "tex_red_point", {398, 282})).GetNode();
  view.redPoint->Hide();
}

// An empty node that marks a height. `anchorY` is a share of the screen's height from the bottom,
// and `y` the distance from there, so the mark follows its edge on taller screens.
Node& AddMarker(HomePageUI& view, float anchorY, float y) {
  Node& marker = AddNode(view.uiRoot, "marker", {0, y});
  marker.SetAnchor({0.5f, anchorY});
  return marker;
}

}  // namespace

void BuildHomePage(Node& root) {
  auto& view = AddWindow<HomePageUI>(root, UIType::Normal);
  Node& background = AddNode(root, "bgMask", {}, {1080, 2400});
  // The window's `uiRoot` is already there, and without this the background would be drawn over
  // it. Its height of 2400 reaches 240 past the 1920 design at the top and at the bottom.
  background.SetAsFirstSibling();
  view.bgMask = background.Add<Image>(AssetLoader::LoadAsset<Sprite>(HOME_BACKGROUND));
  view.bgMask->takesTouches = true;

  // On a 1920 screen these lie 908 and 260 above the centre. The point halfway, 584, is where the
  // loading canvas draws its logo, so move both pages together.
  view.logoAreaUpTrans = AddMarker(view, 1, -52);
  view.logoAreaDownTrans = AddMarker(view, 0.5f, 260);
  view.logoRootTrans = AddSprite(view.uiRoot, "tex_logo").GetNode();
  AddAdventureCard(view);

  view.buttonAreaUpTrans = AddMarker(view, 0.5f, -400);
  view.buttonAreaDownTrans = AddMarker(view, 0, 100);
  view.buttonRootTrans = AddNode(view.uiRoot, "buttons");
  const Button& play = AddButton(
      view.buttonRootTrans, "newPlayGame",
      {.key = "UI_HOME_PLAY", .icon = "tex_icon_play", .at = {0, 100}, .size = {640, 190}});
  // Clear, so the button's own face stays the visible part while the view gets an Image on the
  // button's node.
  view.newPlayGame = play.GetNode().Add<Image>();
  view.newPlayGame->color = CLEAR;
  view.advanture =
      AddButton(view.buttonRootTrans, "advanture",
                {ButtonColor::Yellow, "UI_EVENT_BUTTON", "tex_icon_flag", {0, -110}, {640, 150}});

  view.topRectTrans = AddStretched(view.uiRoot, "top");
  view.setting = AddSquareButton(view.topRectTrans, "setting", "tex_icon_gear", Spot(992, 88));
  PinTo(view.setting, {1, 1});
}

}  // namespace kelvadra
