#include "foundation/node_extensions.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/painter.h"
#include "engine/host/application.h"

namespace Orvantel {
namespace {

Rect SpriteRect(const Node& node) {
  constexpr float PIXELS_PER_UNIT = 200;
  const Image* image = node.Get<Image>();
  const Vec2 size = image && image->sprite ? image->sprite->size : Vec2{};
  return Rect::Around(node.WorldPosition(), size / PIXELS_PER_UNIT);
}

}  // namespace

void OrvantelAPIExtension::SetLayer(Canvas& canvas, std::string_view sortingLayer,
                                    std::int32_t sortingOrder) {
  ResetLayer(canvas, sortingLayer, sortingOrder);
  canvas.SetEnabled(true);
  canvas.overrideSorting = true;
}

void OrvantelAPIExtension::ResetLayer(Canvas& canvas, std::string_view sortingLayer,
                                      std::int32_t sortingOrder) {
  canvas.sortingLayer = sortingLayer;
  canvas.sortingOrder = sortingOrder;
  canvas.overrideSorting = false;
}

void OrvantelAPIExtension::SetChildrenLayer(NodeRef root, int layer) {
  root->layer = layer;
  for (Node* child : root->Children()) SetChildrenLayer(child, layer);
}

void OrvantelAPIExtension::ResetTransform(NodeRef node) {
  node->SetLocalPosition({});
  node->SetScale(1);
}

float OrvantelAPIExtension::GetOverlapsRectArea(const Rect& first, const Rect& second) {
  const Rect overlap = first.Intersection(second);
  return overlap.IsEmpty() ? 0 : overlap.Size().x * overlap.Size().y;
}

Rect OrvantelAPIExtension::WorldRectOf(NodeRef node) {
  const Vec2 size = node->Size();
  const Vec2 a = node->LocalToWorld(-node->pivot * size);
  const Vec2 b = node->LocalToWorld((Vec2(1) - node->pivot) * size);
  return {glm::min(a, b), glm::max(a, b)};
}

float OrvantelAPIExtension::LowestDrawnEdge(NodeRef root) {
  float lowest = WorldRectOf(root).min.y;
  for (const Graphic* drawn : root->GetAllInChildren<Graphic>()) {
    lowest = std::min(lowest, WorldRectOf(*drawn).min.y);
  }
  return lowest;
}

std::optional<float> OrvantelAPIExtension::GetOverlapsRectArea(NodeRef first, NodeRef second) {
  const float area = GetOverlapsRectArea(SpriteRect(*first), SpriteRect(*second));
  return area > 0 ? std::optional(area) : std::nullopt;
}

std::shared_ptr<Texture> OrvantelAPIExtension::ScreenShot(const Camera& camera, const Rect& rect) {
  DrawList list;
  Painter::Current().Paint(list, &camera);
  const Bitmap screen = App().GetHost().Capture(list);

  const Rect area = rect.Intersection({{}, screen.size});
  Bitmap cut(area.IsEmpty() ? Vec2i{} : Vec2i(area.Size()));
  const Vec2i corner(area.min.x, screen.size.y - area.max.y);
  for (int y = 0; y < cut.size.y; ++y) {
    for (int x = 0; x < cut.size.x; ++x) {
      cut.At(x, y) = screen.At(corner.x + x, corner.y + y);
      cut.At(x, y).a = 255;
    }
  }
  return std::make_shared<Texture>(std::move(cut));
}

}  // namespace Orvantel
