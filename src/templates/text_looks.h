/*
 * Holds the shared colours and text styles. A look is a plain constant, and its methods return
 * changed copies, so a template can adjust one without touching the others.
 */
#pragma once

#include <string_view>

#include "config/res.h"
#include "engine/text/label.h"
#include "foundation/namespaces.h"

namespace kelvadra {

namespace Palette {

inline constexpr Color INK = Color::Hex(0x2B1450);
// AddDimmer replaces its alpha with that of the window.
inline constexpr Color DIMMER = Color::Hex(0x170A3A);
inline constexpr Color GOLD = Color::Hex(0xFFAE1F);
inline constexpr Color YELLOW = Color::Hex(0xFFE440);
inline constexpr Color AQUA = Color::Hex(0x3FD8F0);
inline constexpr Color LILAC = Color::Hex(0xB9A4F0);
inline constexpr Color WINE = Color::Hex(0x5E2A4E);  // Text on cream.

}  // namespace Palette

// How a label is drawn. Start from one of those below: `SCORE_TEXT.Sized(96).Tinted(...)`.
struct TextLook {
  // This is only a view, so the path has to outlive the look. When it is empty, AddText sets no
  // material and the font's own stays.
  std::string_view material;  // The English one's path; none for plain text.
  float size = 56;
  Color color = WHITE;
  Align align = Align::Center;

  // Each of these replaces one field and copies the rest, so they can be chained in any order.
  // SCORE_TEXT.Sized(96) keeps its material, white and the centring. A new field has to be added
  // to all three.
  constexpr TextLook Sized(float other) const { return {material, other, color, align}; }
  constexpr TextLook Tinted(Color other) const { return {material, size, other, align}; }
  constexpr TextLook Aligned(Align other) const { return {material, size, color, other}; }
};

inline constexpr TextLook BODY_TEXT{{}, 56, Palette::WINE};
inline constexpr TextLook PLAIN_TEXT{{}, 56};
inline constexpr TextLook OUTLINED_TEXT{Res::FONT_EN_OUTLINE_MATERIAL, 56};
inline constexpr TextLook PLUM_OUTLINED_TEXT{Res::FONT_EN_ADV_PURPLEOUTLINE_MATERIAL, 56};
inline constexpr TextLook RED_OUTLINED_TEXT{Res::FONT_EN_ADV_OUTLINE_MATERIAL, 54};
inline constexpr TextLook TITLE_TEXT{Res::FONT_EN_ADV_BLUEOUTLINE_MATERIAL, 80};
inline constexpr TextLook SCORE_TEXT{Res::FONT_EN_SCORE_MATERIAL, 128};
inline constexpr TextLook HEADLINE_TEXT{Res::FONT_EN_TITLE_MATERIAL, 170, Palette::GOLD};

}  // namespace kelvadra
