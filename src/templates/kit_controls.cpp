/*
 * Makes the buttons and the switch rows. Every button starts as a plain one, a node that takes the
 * touches with a stretched `face` inside, and the other makers only put pictures and text on that
 * face. Sizes within a button follow from its body, so one look works at many sizes.
 */
#include "templates/kit.h"
#include "ui/widgets/touch_area.h"

namespace kelvadra {
namespace {

struct ButtonArt {
  std::string_view sprite, material;
};

// In the order of ButtonColor.
constexpr ButtonArt BUTTON_ART[] = {
    {"tex_btn_green", Res::FONT_EN_GREEN_BTN_MATERIAL},
    {"tex_btn_blue", Res::FONT_EN_BLUE_BTN_MATERIAL},
    {"tex_btn_yellow", Res::FONT_EN_YELLOW_BTN_MATERIAL},
};

// Divides the wanted side of an icon to get its zoom: a side of 126 means 1.5.
constexpr float ICON_SIZE = 84;

// A little more than the body, to be easy to hit.
const Vec2 SMALL_BUTTON_AREA{132, 132};

// The knob is a child of the track, so switching the track on or off takes the knob with it.
Image& AddSwitchLook(Node& row, Vec2 at, std::string_view track, std::string_view knob, float x) {
  Image& look = AddSprite(row, track, at);
  AddSprite(look, knob, {x, 0});
  return look;
}

}  // namespace

Button& AddPlainButton(NodeRef parent, std::string_view name, Vec2 at, Vec2 size) {
  Node& node = AddNode(parent, name, at, size);
  node.Add<TouchArea>();
  Button& button = node.Add<Button>();
  button.face = AddStretched(node, "face");
  return button;
}

Button& AddButton(NodeRef parent, std::string_view name, const ButtonLook& look) {
  // The colour is used as an index, so a new ButtonColor needs its entry at the same place in the
  // table, or this reads the wrong art or runs past the end.
  const ButtonArt& art = BUTTON_ART[static_cast<int>(look.color)];
  Button& button = AddPlainButton(parent, name, look.at, look.size);
  AddBar(button.face, art.sprite, {}, look.size);

  const float height = look.size.y;
  // A short button that has both an icon and a caption draws them smaller.
  const bool hasBoth = !look.icon.empty() && !look.key.empty();
  // The height that icon and caption are measured by. At 620 x 170 it stays 170, as 0.3 * 620 =
  // 186 is more, but at 400 x 170 it drops to 120.
  const float line = hasBoth ? std::min(height, 0.3f * look.size.x) : height;
  // The lip takes the bottom of the body, so the face's centre lies higher.
  const auto& row = AddRow(button.face, "content", {0, 0.06f * height}, 0.1f * line);
  // What the caption may take up. At 620 x 170 with an icon this is 620 - 85 - 98.6 = 436.4. The
  // 85 left out has to hold both ends and the gap of 17 between icon and text.
  float room = look.size.x - 0.5f * height;
  if (!look.icon.empty()) {
    const float side = (hasBoth ? 0.58f : 0.72f) * line;
    AddSprite(row, look.icon, {}, side / ICON_SIZE);
    room -= side;
  }
  if (!look.key.empty()) {
    FitToText(AddLabel(row, look.key, {art.material, 0.5f * line}, {}, room));
  }
  return button;
}

// Looks among hidden nodes too, so it works while the button is not shown. A button made without a
// key has no label and ends in the panic.
Label& CaptionOf(const Button& button) {
  Label* caption = button.face->GetInChildren<Label>(Hidden::Include);
  if (!caption) Panic("the button " + button.GetNode().name + " has no caption");
  return *caption;
}

Button& AddSquareButton(NodeRef parent, std::string_view name, std::string_view icon, Vec2 at) {
  Button& button = AddPlainButton(parent, name, at, SMALL_BUTTON_AREA);
  AddSprite(button.face, "tex_btn_square");
  AddSprite(button.face, icon, {0, 5}, 0.86f);
  return button;
}

Button& AddCloseButton(NodeRef parent, std::string_view name, std::optional<Vec2> at) {
  // Needs a parent with a size of its own. For a panel of 800 x 1000 the centre lands at {372,
  // 480}, so the button overlaps the corner.
  const Vec2 corner = parent->sizeDelta / 2.f - Vec2{28, 20};
  Button& button = AddPlainButton(parent, name, at.value_or(corner), SMALL_BUTTON_AREA);
  AddSprite(button.face, "tex_btn_close");
  return button;
}

Toggle& AddToggleRow(NodeRef parent, std::string_view name, std::string_view icon,
                     std::string_view key, Vec2 at, float width) {
  Node& row = AddNode(parent, name, at, {width, 132});
  row.Add<TouchArea>();
  AddPlate(row, "tex_settings_row", {}, row.sizeDelta);
  // Positions count from the row's centre, so both ends are reached through half the width. At 746
  // the disc sits at -301 and the switch at 261, and the label fills -227 to 155 between them.
  const float edge = width / 2;
  AddSprite(AddSprite(row, "tex_icon_disc", {72 - edge, 0}), icon, {0, 2}, 0.82f);
  AddLabel(row, key, BODY_TEXT.Aligned(Align::Left), {-36, 0}, width - 364);

  const Vec2 place{edge - 112, 0};
  Image& off = AddSwitchLook(row, place, "tex_toggle_track_off", "tex_toggle_knob_off", -44);
  Image& on = AddSwitchLook(row, place, "tex_toggle_track_on", "tex_toggle_knob_on", 44);
  Toggle& toggle = row.Add<Toggle>(true);
  toggle.onLook = on.GetNode();
  toggle.targetGraphic = off;
  // The toggle is given only the on look as `onLook`, so this keeps the off look opposite to it.
  // The captured reference is to the image in the scene, not to a local, and stays good after this
  // function returns.
  toggle.isOn.Subscribe(off, [&off](bool isOn) { off.SetActive(!isOn); });
  return toggle;
}

}  // namespace kelvadra
