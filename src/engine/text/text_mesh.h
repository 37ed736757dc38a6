#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

// What a label keeps from one picture to the next: its shaped text, its layout and its quads. Each
// is made again only when something that it depends on has changed.
class TextMesh {
 public:
  struct Paint {
    FontMaterialPtr material;
    Color color;
    float opacity = 1;  // Of the node and its ancestors together.
    int pixelsPerEm = 0;

    bool operator==(const Paint&) const = default;
  };

  // To be called when the text or the font has changed.
  void Invalidate() { mShapedAsRich.reset(); }

  // The steps, in their order.
  TextLayout& Shape(const Font& font, std::string_view text, bool isRichText);
  const TextLayout& Arrange(const TextStyle& style, const Rect& rect);
  int ChooseResolution(const Graphic::Place& place);
  const Mesh& Build(const Font& font, const Paint& paint);

  // Lets go of the atlas's page.
  void Release();

 private:
  bool TryBuild(const Font& font, const Paint& paint, int pixelsPerEm);

  TextLayout mLayout;
  Mesh mMesh;
  std::optional<bool> mShapedAsRich;
  std::optional<std::pair<TextStyle, Rect>> mArrangedFor;
  std::optional<Paint> mBuiltWith;
  float mLastDrawnSize = 0;
};

}  // namespace engine
