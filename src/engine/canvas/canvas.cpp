#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/painter.h"
#include "engine/host/application.h"

namespace engine {

Affine Camera::WorldToScreen() const {
  const Vec2 screen = App().ScreenSize();
  const float zoom = screen.y / (2 * orthographicSize);
  return Affine::From(screen / 2.f - GetNode().WorldPosition() * zoom, 0, {zoom, zoom});
}

Vec2 Camera::ScreenToLocal(Vec2 screen, NodeRef node) const {
  return (WorldToScreen() * node->ToWorld()).Inverse().Point(screen);
}

Vec2 Camera::LocalToScreen(Vec2 local, NodeRef node) const {
  return WorldToScreen().Point(node->LocalToWorld(local));
}

void Canvas::OnPaint(Painter& painter) {
  if (overrideSorting || !GetNode().Parent()) painter.Sort(*this);
}

void CanvasScaler::Apply() {
  if (!camera) return;
  const Vec2 screen = App().ScreenSize();
  const Vec2 ratio = screen / referenceResolution;
  const float pixelsPerUnit =
      std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);

  Node& root = GetNode();
  root.sizeDelta = screen / pixelsPerUnit;
  root.SetScale(2 * camera->orthographicSize / root.sizeDelta.y);
  // A camera below the canvas that it looks at would be moved along with it.
  if (!camera->GetNode().GetInParents<CanvasScaler>()) {
    root.position = camera->GetNode().WorldPosition();
  }
}

void RectClip::OnPaint(Painter& painter) { painter.Clip(); }

void SetSortingLayers(std::vector<std::string> names) {
  Painter::Current().sortingLayers = std::move(names);
}

}  // namespace engine
