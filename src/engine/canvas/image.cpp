#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// The four lines that cut one axis of a nine-sliced image, as fractions of it.
std::array<float, 4> Cuts(float low, float high, float length) {
  const float whole = std::max(length, low + high);
  return {0, low / whole, 1 - high / whole, 1};
}

void AddSliced(Mesh& mesh, const Rect& rect, const Image& image) {
  const Sprite& sprite = *image.sprite;
  const Insets border = sprite.border;
  const Vec2 size = rect.Size() / image.borderScale;
  const auto x = Cuts(border.left, border.right, size.x);
  const auto y = Cuts(border.bottom, border.top, size.y);
  const auto u = Cuts(border.left, border.right, sprite.size.x);
  const auto v = Cuts(border.bottom, border.top, sprite.size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part{rect.At({x[column], y[row]}), rect.At({x[column + 1], y[row + 1]})};
      const Rect uv{sprite.uv.At({u[column], v[row]}), sprite.uv.At({u[column + 1], v[row + 1]})};
      if (!part.IsEmpty()) mesh.AddRect(part, uv, image.color, image.glow);
    }
  }
}

// A fan from the centre to the edge, with a spoke at each corner that the sweep has passed.
void AddSweep(Mesh& mesh, const Rect& rect, const Rect& uv, float degrees, const Image& image) {
  const auto add = [&](Vec2 at) {
    return mesh.AddVertex({rect.At(at), uv.At(at), image.color, image.glow});
  };
  const auto addSpoke = [&](float clockwise) {
    const Vec2 way = Direction(90 - clockwise);
    return add(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
  };
  const std::uint32_t center = add({0.5f, 0.5f});
  std::uint32_t last = addSpoke(0);
  for (const float corner : {45.f, 135.f, 225.f, 315.f, 360.f}) {
    const std::uint32_t next = addSpoke(std::min(corner, degrees));
    mesh.AddTriangle(center, std::exchange(last, next), next);
    if (corner >= degrees) break;
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->size);
}

void Image::BuildMesh(Mesh& mesh, const Place& place) {
  const float amount = fill == Fill::Whole ? 1 : std::clamp(fillAmount, 0.f, 1.f);
  if (amount == 0 || place.rect.IsEmpty()) return;
  if (sprite) {
    mesh.texture = sprite->texture;
    mesh.opaque = sprite->opaque;
  }
  const Rect uv = sprite ? sprite->uv : Rect{};
  if (fill == Fill::Radial) return AddSweep(mesh, place.rect, uv, amount * 360, *this);

  const Rect shown{place.rect.min, place.rect.At({amount, 1})};
  if (sprite && isSliced) return AddSliced(mesh, shown, *this);
  mesh.AddRect(shown, {uv.min, uv.At({amount, 1})}, color, glow);
}

void RawImage::BuildMesh(Mesh& mesh, const Place& place) {
  mesh.texture = texture;
  mesh.AddRect(place.rect, {{uvRect.min.x, 1 - uvRect.min.y}, {uvRect.max.x, 1 - uvRect.max.y}},
               color);
}

}  // namespace engine
