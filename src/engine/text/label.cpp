/*
 * Connects a text, its font and its style to a node, leaving shaping, layout and quads to
 * TextMesh. Measuring, finding links and building the mesh each shape the text first, which costs
 * little while nothing has changed. A new text or font therefore has to invalidate the mesh before
 * FitWidth measures it.
 */
#include "engine/text/label.h"

#include "engine/canvas/canvas.h"
#include "engine/text/text_mesh.h"

namespace engine {
namespace {

// Multiplies up to the root: 0.5 under a parent of 0.5 gives 0.25.
float OpacityOf(const Node* node) { return node ? node->opacity * OpacityOf(node->Parent()) : 1; }

}  // namespace

Label::Label(FontPtr font, std::string_view text)
    : mText(text), mTextMesh(std::make_unique<TextMesh>()) {
  // The node is not touched here, because fitsWidth is still false.
  SetFont(std::move(font));
}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
  if (text == mText) return;
  mText = text;
  mTextMesh->Invalidate();
  FitWidth();
}

void Label::SetFont(FontPtr font) {
  mFont = std::move(font);
  SetMaterial(nullptr);
  mTextMesh->Invalidate();
  FitWidth();
}

void Label::SetMaterial(FontMaterialPtr material) {
  mMaterial = material || !mFont ? std::move(material) : mFont->Material();
}

Vec2 Label::PreferredSize() const {
  if (!mFont) return {};
  // A fitted label cannot be limited by its node's width, which FitWidth derives from this very
  // result.
  const float width = fitsWidth ? maxWidth : GetNode().Size().x;
  return mTextMesh->Shape(*mFont, mText, style.isRichText).Measure(style, width);
}

std::optional<std::string> Label::LinkAt(Vec2 screen, const Camera& camera) const {
  if (!mFont) return std::nullopt;
  mTextMesh->Shape(*mFont, mText, style.isRichText);
  const TextLayout& layout = mTextMesh->Arrange(style, GetNode().LocalRect());
  return layout.LinkAt(camera.ScreenToLocal(screen, GetNode()));
}

void Label::BuildMesh(Mesh& mesh, const Place& place) {
  if (!mFont || mText.empty()) return;
  mTextMesh->Shape(*mFont, mText, style.isRichText);
  mTextMesh->Arrange(style, place.rect);
  const int resolution = mTextMesh->ChooseResolution(place);
  mesh = mTextMesh->Build(*mFont, {mMaterial, color, OpacityOf(&GetNode()), resolution});
}

void Label::OnCreate() { FitWidth(); }

void Label::OnDisable() { mTextMesh->Release(); }

void Label::FitWidth() {
  if (!fitsWidth) return;
  const float width = PreferredSize().x;
  GetNode().SetSize({maxWidth > 0 ? std::min(width, maxWidth) : width, GetNode().Size().y});
}

}  // namespace engine
