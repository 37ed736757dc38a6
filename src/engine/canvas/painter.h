#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/engine_part.h"
#include "engine/render/batcher.h"

namespace engine {

// Walks the root canvases and puts their graphics in drawing order, for a picture or a hit test.
class Painter : public EnginePart<Painter> {
 public:
  std::vector<std::string> sortingLayers;

  // Each camera draws its own canvases; with `only`, the others' are left out.
  void Paint(DrawList& list, const Camera* only = nullptr);

  // The topmost graphic that takes a touch at this point of the screen.
  Graphic* HitTest(Vec2 screen);

  // All that do, from the top down.
  std::vector<Graphic*> HitTestAll(Vec2 screen);

  // For OnPaint; they concern the node that is being visited.
  void Add(Graphic& graphic);
  void Sort(const Canvas& canvas);
  void Clip() { mNodeClips = true; }
  void ApplyEffects() { mNodeHasEffects = true; }

 private:
  struct SortKey {
    int layer = 0;
    std::int32_t order = 0;
    float nearness = 0;
    int canvasNumber = 0;

    auto operator<=>(const SortKey&) const = default;
  };

  // What a node hands down to its graphics and children.
  struct State {
    Affine toScreen;
    Rect rect;
    std::optional<Rect> clip;
    float opacity = 1;
    SortKey key;
  };

  struct Item {
    Graphic* graphic;
    std::size_t number;
    State state;
    float canvasScale = 1;
    bool hasEffects = false;

    bool TakesTouchAt(Vec2 screen) const;
  };

  void Collect(const Camera* only);
  void Visit(Node& node, const State& parent);
  void Draw(const Item& item, const Rect& screen, float pixelScale);

  std::vector<Item> mItems;
  std::vector<const Item*> mSorted;
  Mesh mMesh;
  Batcher mBatcher;
  Color mBackground;

  // Of the walk that is under way.
  Affine mCanvasToScreen;
  std::uint32_t mLayerMask = 0;
  int mCanvasCount = 0;
  std::optional<SortKey> mNodeKey;
  bool mNodeClips = false;
  bool mNodeHasEffects = false;
};

}  // namespace engine
