#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/host/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace engine {

// An engine with one root canvas on a 1080 x 1920 screen, so that a unit is a pixel.
class Stage : public TestEngine {
 public:
  static constexpr Vec2 CENTER{540, 960};

  Stage() {
    root.Add<Canvas>();
    auto& scaler = root.Add<CanvasScaler>();
    scaler.camera = Scene::Current().CreateNode("camera").Add<Camera>();
    scaler.Apply();
  }

  // A plain square of 100 that takes touches.
  static Node& Square(Node& parent, Vec2 position = {}, Color color = WHITE) {
    Node& node = parent.AddChild("square");
    node.position = position;
    node.sizeDelta = {100, 100};
    auto& image = node.Add<Image>();
    image.color = color;
    image.takesTouches = true;
    return node;
  }

  Node& root = Scene::Current().CreateNode("root");
};

}  // namespace engine
