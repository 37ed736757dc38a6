#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "foundation/namespaces.h"

// Small helpers for the objects of the scene.
namespace Orvantel {
inline namespace OrvantelAPIExtension {

template <class T>
T& GetComponentExt(NodeRef node) {
  return node->GetOrAdd<T>();
}

inline void Show(NodeRef node) { node->Show(); }
inline void Hide(NodeRef node) { node->Hide(); }

inline void Alpha(const Handle<Graphic>& graphic, float alpha) { graphic->color.a = alpha; }

// The first gives the canvas its own sorting, and the second takes it away again.
void SetLayer(Canvas& canvas, std::string_view sortingLayer, std::int32_t sortingOrder);
void ResetLayer(Canvas& canvas, std::string_view sortingLayer, std::int32_t sortingOrder);

// The layer that cameras select by, for hidden descendants too.
void SetChildrenLayer(NodeRef root, int layer);

void ResetTransform(NodeRef node);

float GetOverlapsRectArea(const Rect& first, const Rect& second);

// What a node's rectangle covers, in world space.
Rect WorldRectOf(NodeRef node);

// The lowest edge of what is drawn below a node, in world space.
float LowestDrawnEdge(NodeRef root);

// Of the sprites of two images, in world units; nothing when they do not overlap.
std::optional<float> GetOverlapsRectArea(NodeRef first, NodeRef second);

// What one camera sees in a rectangle of the screen, as an opaque picture.
std::shared_ptr<Texture> ScreenShot(const Camera& camera, const Rect& rect);

}  // namespace OrvantelAPIExtension
}  // namespace Orvantel
