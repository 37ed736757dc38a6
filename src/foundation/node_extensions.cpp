#include "foundation/node_extensions.h"

#include "engine/canvas/image.h"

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

std::optional<float> OrvantelAPIExtension::GetOverlapsRectArea(NodeRef first, NodeRef second) {
  const float area = GetOverlapsRectArea(SpriteRect(*first), SpriteRect(*second));
  return area > 0 ? std::optional(area) : std::nullopt;
}

}  // namespace Orvantel
