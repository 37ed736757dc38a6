/*
 * Reads the measures of an SVG drawing from its root element and renders it to pixels with librsvg
 * and Cairo. The text is loaded once, by the constructor, and every measure is parsed from it anew
 * when asked for. To render with a margin, the root element is first rewritten to show more, and
 * the extra pixels are cut away at the end.
 */
#include "cooker/drawing.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "cooker/job.h"

namespace kelvadra {
namespace {

constexpr float MAX_SIDE = 4096;

// T is deduced from the object alone, which lets a lambda convert to the function pointer.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, std::type_identity_t<void (*)(T*)> free) {
  return {object, free};
}

// Cairo keeps a pixel as one word, with alpha in the top byte.
Pixel FromCairo(Pixel stored) {
  const auto word = std::bit_cast<std::uint32_t>(stored);
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(word >> shift); };
  // The word 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80. Colours stay
  // multiplied by alpha, as Cairo stores them.
  return {byte(16), byte(8), byte(0), byte(24)};
}

// The canvas without a border of that many pixels on each side.
Bitmap Inside(const Bitmap& canvas, int border) {
  if (border == 0) return canvas;
  Bitmap bitmap(canvas.size - Vec2i(2 * border));
  for (int y = 0; y < bitmap.size.y; ++y) {
    // In a canvas 14 wide with a border of 2, the first row starts at pixel 2 * 14 + 2 = 30.
    const auto row = canvas.pixels.begin() + (y + border) * canvas.size.x + border;
    std::copy_n(row, bitmap.size.x, bitmap.pixels.begin() + y * bitmap.size.x);
  }
  return bitmap;
}

}  // namespace

Drawing::Drawing(std::filesystem::path file) : mFile(std::move(file)), mText(ReadInput(mFile)) {}

std::vector<float> Drawing::Numbers(std::string_view attribute, std::vector<float> fallback) const {
  const std::size_t start = mText.find("<svg");
  if (start == std::string::npos) Refuse(mFile, "is not an SVG drawing");
  const std::string root = mText.substr(start, mText.find('>', start) - start);
  // The whitespace before the name keeps "width" from matching inside "stroke-width".
  const std::regex pattern(fmt::format(R"(\s{}\s*=\s*["']([^"']*))", attribute));
  std::smatch match;
  if (!std::regex_search(root, match, pattern)) return fallback;

  std::istringstream value(match[1]);
  const std::vector<float> numbers(std::istream_iterator<float>(value), {});
  // Only spaces may part the numbers. A unit or a comma stops the stream before its end, so "24px"
  // is refused.
  if (numbers.size() != fallback.size() || !value.eof()) {
    Refuse(mFile, fmt::format("{} must be {} plain number(s)", attribute, fallback.size()));
  }
  return numbers;
}

Vec2 Drawing::Size() const {
  const Vec2 size{Numbers("width", {0})[0], Numbers("height", {0})[0]};
  // A missing attribute falls back to 0 and so is refused here as well.
  if (size.x <= 0 || size.y <= 0) Refuse(mFile, "needs a width and a height");
  return size;
}

Vec2 Drawing::Body() const {
  const auto body = Numbers("data-body", {Size().x, Size().y});
  return {body[0], body[1]};
}

Insets Drawing::Border() const {
  const auto slice = Numbers("data-slice", {0, 0, 0, 0});
  const Insets border{slice[0], slice[1], slice[2], slice[3]};
  if (border.left + border.right > Size().x || border.top + border.bottom > Size().y) {
    Refuse(mFile, "the borders of data-slice overlap");
  }
  return border;
}

Vec2 Drawing::Pivot() const {
  const Vec2 size = Size();
  const auto fromTopLeft = Numbers("data-pivot", {size.x / 2, size.y / 2});
  // The attribute counts y down from the top, the result up from the bottom: in a drawing of 100 x
  // 40, "25 10" becomes 0.25 and 0.75.
  return {fromTopLeft[0] / size.x, 1 - fromTopLeft[1] / size.y};
}

Bitmap Drawing::Rasterise(float margin) const {
  const Vec2 size = Size();
  const float scale = Numbers("data-scale", {1})[0];
  const Vec2 wanted = size * scale;
  if (std::min(wanted.x, wanted.y) <= 0 || std::max(wanted.x, wanted.y) > MAX_SIDE) {
    Refuse(mFile, fmt::format("must have 1 to {} pixels each way", MAX_SIDE));
  }
  // Pixels and border are rounded up to whole numbers, and the drawing is stretched to fill them.
  // A size of 10 with a scale of 2 and a margin of 1.5 gives 20 pixels, a border of 3, units of
  // 0.5 per pixel, a widened size of 13 and a canvas of 26.
  const Vec2i pixels(std::ceil(wanted.x), std::ceil(wanted.y));
  const int border = static_cast<int>(std::ceil(margin * scale));
  const Vec2 pixelSize = size / Vec2(pixels);
  const Vec2 widened = size + 2.0f * pixelSize * static_cast<float>(border);

  Bitmap canvas(pixels + Vec2i(2 * border));
  // Cairo draws straight into the canvas, which therefore must outlive the surface and keep its
  // pixels where they are.
  const auto surface =
      Owned(cairo_image_surface_create_for_data(&canvas.pixels.front().r, CAIRO_FORMAT_ARGB32,
                                                canvas.size.x, canvas.size.y, canvas.size.x * 4),
            cairo_surface_destroy);
  const auto context = Owned(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(context.get(), 1 / pixelSize.x, 1 / pixelSize.y);

  const std::string text = Widened(pixelSize * static_cast<float>(border));
  g_autoptr(GError) error = nullptr;
  const auto svg = Owned(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      [](RsvgHandle* handle) { g_object_unref(handle); });
  const RsvgRectangle viewport{0, 0, widened.x, widened.y};
  if (!svg || !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
    Refuse(mFile, error->message);
  }
  // Cairo may hold drawing back, so it has to be flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());
  for (Pixel& pixel : canvas.pixels) pixel = FromCairo(pixel);
  return Inside(canvas, border);
}

// The renderer draws and blurs only what lies within the document's view, so the margin has to
// become part of it: the root element is given the wider size and view.
std::string Drawing::Widened(Vec2 margin) const {
  if (margin == Vec2(0)) return mText;
  const Vec2 size = Size();
  const auto view = Numbers("viewBox", {0, 0, size.x, size.y});
  // The view may have units of its own: with a size of 10 and a view 100 wide, a margin of 2 is 20
  // in the view.
  const Vec2 inView = margin * Vec2(view[2], view[3]) / size;

  const std::size_t start = mText.find("<svg");
  const std::size_t end = mText.find('>', start);
  // The old measures have to go, since XML allows an attribute only once in an element.
  static const std::regex measures(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
  std::string root = std::regex_replace(mText.substr(start, end - start), measures, "");
  // The new ones go right behind the 4 characters of "<svg".
  root.insert(4, fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}")",
                             size.x + 2 * margin.x, size.y + 2 * margin.y, view[0] - inView.x,
                             view[1] - inView.y, view[2] + 2 * inView.x, view[3] + 2 * inView.y));
  return mText.substr(0, start) + root + mText.substr(end);
}

}  // namespace kelvadra
