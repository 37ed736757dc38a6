#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace engine {

inline constexpr float UNITS_PER_WORLD_UNIT = 100;

// Says which part of the world the screen shows: its node is the centre.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 9.6f;
  Color background = BLACK;
  std::uint32_t layerMask = ~0u;

  Affine WorldToScreen() const;

  // A point of the screen in the space of a node.
  Vec2 ScreenToLocal(Vec2 screen, NodeRef node) const;
  Vec2 LocalToScreen(Vec2 local, NodeRef node) const;
};

// What is drawn must lie below a root node with a canvas and a scaler. Within a canvas, graphics
// are drawn parents first and siblings in order. A canvas with its own sorting is taken out of that
// order and sorted with all others: by layer, then by order, then by z.
class Canvas : public Component {
 public:
  bool overrideSorting = false;
  std::string sortingLayer = "Default";
  std::int32_t sortingOrder = 0;

 protected:
  void OnPaint(Painter& painter) override;
};

// Sizes a root canvas in reference units and lays it over its camera's view.
class CanvasScaler : public Component {
 public:
  Handle<Camera> camera;
  Vec2 referenceResolution{1080, 1920};

  // 0 keeps the reference width and 1 the reference height.
  float matchWidthOrHeight = 1;

  // Happens at creation and before every picture; call it to see a change at once.
  void Apply();

 protected:
  void OnCreate() override { Apply(); }
};

// Cuts everything below its node, graphics and touches alike, to the node's rectangle.
class RectClip : public Component {
 protected:
  void OnPaint(Painter& painter) override;
};

// Lies in front of every other sorting layer, without being listed.
inline constexpr std::string_view OVERLAY_LAYER = "Overlay";

// The names of the sorting layers, back to front. "Default" and unknown names lie behind them all.
void SetSortingLayers(std::vector<std::string> names);

}  // namespace engine
