#pragma once

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set in its rectangle. A rectangle without width sets no limit.
struct TextStyle {
  float size = 56;  // Of the em, in the node's units.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1.25f;  // In em.

  // Reads <color=#RRGGBB>...</color> and <link="id">...</link>.
  bool isRichText = true;

  bool wraps = false;

  // Makes a text smaller that is too wide or, when it wraps, too tall.
  bool shrinksToFit = true;

  // Bends the lines: the degrees between the first letter and the last. A headline has about 25.
  float arch = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
