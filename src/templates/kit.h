#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/controls.h"
#include "engine/canvas/layout.h"
#include "templates/text_looks.h"
#include "ui/ui_window_base.h"

// What templates are written with. Each function adds to `parent`, in front of what it has, and
// returns what it added. `at` is the centre, from the parent's centre with y upward, and a size is
// that of the body, without shadow or glow.
//
// A window's animations take the alpha of every image and label to 1, so whatever should stay
// see-through uses its node's `opacity`.
namespace kelvadra {

// A point of the 1080 x 1920 design, measured from its top left corner as in a picture.
inline Vec2 Spot(float x, float y) { return {x - 540, 960 - y}; }

// Gives the node the name that Find and the tests know it by.
template <class T>
T& Named(std::string_view name, T& added) {
  NodeRef(added)->name = name;
  return added;
}

Node& AddNode(NodeRef parent, std::string_view name, Vec2 at = {}, Vec2 size = {});
Node& AddStretched(NodeRef parent, std::string_view name);

// Lines its shown children up, side by side and centred.
HorizontalLayoutGroup& AddRow(NodeRef parent, std::string_view name, Vec2 at, float spacing);

// Keeps a node of the design as far from an edge or corner as it is there, on a screen of any
// shape: (0, 1) is the top left corner and (0.5, 0) the bottom edge. Its parent covers the screen.
void PinTo(NodeRef node, Vec2 anchor);

// Pictures (kit_pictures.cpp).

// At `zoom` times its own size, with its own pivot. The node's scale stays 1 for animations.
Image& AddSprite(NodeRef parent, std::string_view sprite, Vec2 at = {}, float zoom = 1);

// Nine-sliced. A plate keeps its corners as they are drawn; a bar is scaled to its height first.
Image& AddPlate(NodeRef parent, std::string_view sprite, Vec2 at, Vec2 size);
Image& AddBar(NodeRef parent, std::string_view sprite, Vec2 at, Vec2 size);

// Plain colour over the whole parent, which stops touches.
Image& AddShade(NodeRef parent, Color color);

inline constexpr std::string_view HOME_BACKGROUND = "Assets/Game/GameRes/Textures/bg_home.png";
inline constexpr std::string_view GAME_BACKGROUND = "Assets/Game/GameRes/Textures/bg_game.png";

// Covers the parent whatever its shape, and stops touches.
Image& AddBackground(NodeRef parent, std::string_view path);

// Rays that turn slowly over a glow. The colour's alpha is their strength.
Node& AddRays(NodeRef parent, Vec2 at, float diameter, Color color);

// Cream in a gold frame with studs. The node that it returns has exactly the size given.
Node& AddPanel(NodeRef parent, Vec2 at, Vec2 size);

// Texts (kit_texts.cpp). A text wider than `width` shrinks to fit, and 0 sets no limit.

// Shows the text of the key. Words that code sets need a key all the same, or they lose their
// outline in Japanese and Korean; set them after the window base's OnOpen.
Label& AddLabel(NodeRef parent, std::string_view key, const TextLook& look, Vec2 at, float width);

// Wraps, and shrinks when the lines do not fit.
Label& AddParagraph(NodeRef parent, std::string_view key, Vec2 at, Vec2 size,
                    const TextLook& look = BODY_TEXT);

// For digits, which look the same in every language.
Label& AddNumber(NodeRef parent, std::string_view name, const TextLook& look, Vec2 at,
                 float width = 0);

// Large, arched and, unless another colour is given, golden.
Label& AddHeadline(NodeRef parent, std::string_view key, Vec2 at, Color color = Palette::GOLD);

// Returns the title, whose parent is the ribbon. The tails lie outside the width.
Label& AddRibbon(NodeRef parent, std::string_view key, Vec2 at, float width = 520);

// Lets a label in a row take only the room that its text needs, up to the width that it has now.
Label& FitToText(Label& label);

// Controls (kit_controls.cpp). Name each after the window's field that holds it.

enum class ButtonColor { Green, Blue, Yellow };

struct ButtonLook {
  ButtonColor color = ButtonColor::Green;
  std::string_view key;   // Of the caption, if it has one.
  std::string_view icon;  // A sprite, if it has one.
  Vec2 at{};
  Vec2 size{620, 170};
};

Button& AddButton(NodeRef parent, std::string_view name, const ButtonLook& look);
Label& CaptionOf(const Button& button);

// Blue, with an icon only.
Button& AddSquareButton(NodeRef parent, std::string_view name, std::string_view icon, Vec2 at);

// Without `at` it sits on the top right corner of its parent, a panel.
Button& AddCloseButton(NodeRef parent, std::string_view name, std::optional<Vec2> at = {});

// Without a look: add one to its `face`.
Button& AddPlainButton(NodeRef parent, std::string_view name, Vec2 at, Vec2 size);

// An icon, a label and a switch, which starts on. A tap anywhere on the row flips it. Its
// `targetGraphic` is the off look, which is shown while it is off.
Toggle& AddToggleRow(NodeRef parent, std::string_view name, std::string_view icon,
                     std::string_view key, Vec2 at, float width = 746);

// Windows (kit_windows.cpp).

void SetUpWindow(UIWindowBase& window, UIType layer);

// Makes a template's root a window whose `uiRoot` covers the screen.
template <std::derived_from<UIWindowBase> Window>
Window& AddWindow(Node& root, UIType layer) {
  Window& window = root.Add<Window>();
  SetUpWindow(window, layer);
  return window;
}

// Sets the window's `bgMask`. The enter animation ends on the usual alpha whatever is given here.
Image& AddDimmer(UIWindowBase& window, float alpha = UIWindowBase::MASK_ALPHA);

// A dimmer, and a panel with its title on a ribbon. Returns the panel.
Node& AddDialog(UIWindowBase& window, std::string_view titleKey, Vec2 size, Vec2 at = {});

}  // namespace kelvadra
