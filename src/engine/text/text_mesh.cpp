#include "engine/text/text_mesh.h"

#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// Glyphs do not lie on whole pixels, which blurs small ones unless they have twice the resolution.
constexpr int SMALL_TEXT = 48;
constexpr int LOWEST_RESOLUTION = 8;
constexpr int HIGHEST_RESOLUTION = 400;

int ResolutionFor(float drawnSize) {
  const int pixels = static_cast<int>(std::lround(drawnSize));
  const int sharp = std::max(pixels, std::min(2 * pixels, 2 * SMALL_TEXT));
  return std::clamp(sharp, LOWEST_RESOLUTION, HIGHEST_RESOLUTION);
}

Color Clamped(Color color) {
  const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

// A layer's colours on the baseline, halfway up a capital and at its top.
struct Gradient {
  Gradient(const TextLayer& layer, Color tint) {
    const Color gain{1 + layer.sheen, 1 + layer.sheen, 1 + layer.sheen};
    bottom = layer.bottom * tint;
    middle = Clamped(Lerp(layer.bottom, layer.top, layer.sheen > 0 ? 0.85f : 0.5f) * tint * gain);
    top = Clamped(layer.top * tint * gain);
    top = Lerp(top, WHITE.WithAlpha(top.a), std::min(2.2f * layer.sheen, 1.f));
  }

  // 0 is the baseline and 1 the top of a capital.
  Color At(float height) const {
    return Clamped(Lerp(middle, height < 0.5f ? bottom : top, std::abs(2 * height - 1)));
  }

  Color bottom, middle, top;
};

void AddGlyph(Mesh& mesh, const Affine& place, const GlyphAtlas::Entry& entry,
              const Gradient& gradient, float capHeight) {
  const auto corner = [&](Vec2 fraction) {
    const Vec2 point = entry.bounds.At(fraction);
    return Vertex{place.Point(point), entry.uv.At(fraction), gradient.At(point.y / capHeight)};
  };
  const auto addBand = [&](float low, float high) {
    if (low >= high) return;
    mesh.AddQuad({corner({0, low}), corner({0, high}), corner({1, high}), corner({1, low})});
  };
  const float middle = (capHeight / 2 - entry.bounds.min.y) / entry.bounds.Size().y;
  const float split = gradient.bottom == gradient.top ? 1 : std::clamp(middle, 0.f, 1.f);
  addBand(0, split);
  addBand(split, 1);
}

// The painter applies the opacity once more.
Color TintOf(const TextLayer& layer, const TextMesh::Paint& paint, const Markup& markup) {
  const Color own = markup.color.value_or(paint.color.WithAlpha(1));
  Color tint;
  for (int count = 0; count < layer.tints; ++count) tint = tint * own;
  const float alpha = own.a * paint.color.a;
  return tint.WithAlpha(alpha * std::pow(std::max(alpha * paint.opacity, 0.f), layer.fade - 1));
}

}  // namespace

TextLayout& TextMesh::Shape(const Font& font, std::string_view text, bool isRichText) {
  if (std::exchange(mShapedAsRich, isRichText) != isRichText) {
    mLayout.Shape(font, text, isRichText);
    mArrangedFor.reset();
  }
  return mLayout;
}

const TextLayout& TextMesh::Arrange(const TextStyle& style, const Rect& rect) {
  const std::pair wanted{style, rect};
  if (std::exchange(mArrangedFor, wanted) != wanted) {
    mLayout.Arrange(style, rect);
    mBuiltWith.reset();
  }
  return mLayout;
}

// While its scale changes, a label stretches the glyphs of its unscaled size. It gets its own once
// it has been the same for two pictures.
int TextMesh::ChooseResolution(const Graphic::Place& place) {
  const float drawn = mLayout.FittedSize() * place.pixelsPerUnit;
  const bool isSteady = std::exchange(mLastDrawnSize, drawn) == drawn;
  return ResolutionFor(isSteady ? drawn : mLayout.FittedSize() * place.canvasPixelsPerUnit);
}

const Mesh& TextMesh::Build(const Font& font, const Paint& paint) {
  if (std::exchange(mBuiltWith, paint) == paint) return mMesh;

  // A text that overflows even a fresh page has to make do with coarser glyphs.
  bool isBuilt = TryBuild(font, paint, paint.pixelsPerEm);
  for (int pixels = paint.pixelsPerEm; !isBuilt && pixels >= LOWEST_RESOLUTION; pixels /= 2) {
    GlyphAtlas::Current().TurnPage();
    isBuilt = TryBuild(font, paint, pixels);
  }
  return mMesh;
}

// Layer by layer, so that no glyph's outline covers its neighbour's face.
bool TextMesh::TryBuild(const Font& font, const Paint& paint, int pixelsPerEm) {
  GlyphAtlas& atlas = GlyphAtlas::Current();
  mMesh.Clear();
  mMesh.texture = atlas.Page();
  for (const TextLayer& layer : paint.material->layers) {
    for (const PlacedGlyph& glyph : mLayout.Glyphs()) {
      const auto* entry = atlas.Find(font, {glyph.id, pixelsPerEm, layer.stroke, layer.extrusion});
      if (!entry) return false;
      if (entry->bounds.IsEmpty()) continue;
      AddGlyph(mMesh, glyph.place * Affine{.origin = {0, -layer.drop}}, *entry,
               Gradient(layer, TintOf(layer, paint, glyph.markup)), font.CapHeight());
    }
  }
  return true;
}

void TextMesh::Release() {
  mMesh.texture = nullptr;
  mBuiltWith.reset();
}

}  // namespace engine
