/*
 * Hands canvases to SetLayer with a layer and an order. For graphics outside the interface,
 * LayerOf climbs from the graphic's node to the nearest canvas that overrides sorting, and settles
 * for the default layer at the top.
 */
#include "ui/widgets/ui_depth_setting.h"

#include "foundation/node_extensions.h"
#include "ui/sorting_layers.h"

namespace Orvantel::UI {
namespace {

std::string LayerOf(const Node* node) {
  if (!node) return std::string(SortingLayer::DEFAULT);
  const Canvas* canvas = node->Get<Canvas>();
  return canvas && canvas->overrideSorting ? canvas->sortingLayer : LayerOf(node->Parent());
}

}  // namespace

void UIDepthSetting::OnStart() {
  if (isUI) return SetLayer(GetComponentExt<Canvas>(this), sortingLayerName, order);
  for (const Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) {
    SetLayer(GetComponentExt<Canvas>(graphic), LayerOf(&graphic->GetNode()), order);
  }
}

}  // namespace Orvantel::UI
