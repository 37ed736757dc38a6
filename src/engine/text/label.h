#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace engine {

class Camera;
class TextMesh;

// UTF-8 text in its node's rectangle. The graphic's colour tints the material's face.
class Label : public Graphic {
 public:
  explicit Label(FontPtr font = nullptr, std::string_view text = {});
  ~Label() override;

  TextStyle style;

  // Gives the node the width of the text, so that a layout group can place it. Beyond `maxWidth`,
  // if that is set, the text wraps or shrinks as its style says. It takes effect at creation and
  // whenever the text or the font is set.
  bool fitsWidth = false;
  float maxWidth = 0;

  const std::string& Text() const { return mText; }
  void SetText(std::string_view text);

  // Setting a font also gives the label that font's own material.
  const FontPtr& GetFont() const { return mFont; }
  void SetFont(FontPtr font);

  // Null stands for the font's own.
  const FontMaterialPtr& Material() const { return mMaterial; }
  void SetMaterial(FontMaterialPtr material);

  // What the text takes at its full size, wrapped to the node's width if it wraps.
  Vec2 PreferredSize() const;

  // The id of the link under a point of the screen.
  std::optional<std::string> LinkAt(Vec2 screen, const Camera& camera) const;

  void BuildMesh(Mesh& mesh, const Place& place) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void FitWidth();

  std::string mText;
  FontPtr mFont;
  FontMaterialPtr mMaterial;
  std::unique_ptr<TextMesh> mTextMesh;
};

}  // namespace engine
