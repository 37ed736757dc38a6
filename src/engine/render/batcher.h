#pragma once

#include <vector>

#include "engine/canvas/mesh.h"
#include "engine/render/draw_list.h"

namespace engine {

// Gathers meshes, back to front, into few draw calls. A mesh joins an earlier batch of its texture
// when nothing drawn since lies under it, so labels between sprites do not break the batches up.
class Batcher {
 public:
  // `visible` is the part of the screen that the mesh may cover.
  void Add(const Mesh& mesh, const Affine& toScreen, float opacity, const Rect& visible,
           const Rect& screen);

  // Replaces the list's triangles and starts afresh.
  void Finish(DrawList& list);

 private:
  struct Batch {
    std::shared_ptr<const Texture> texture;
    std::optional<Rect> clip;
    Rect bounds;
    std::vector<DrawVertex> vertices;
    bool isOpaque = true;
  };

  Batch& BatchFor(const std::shared_ptr<const Texture>& texture, const std::optional<Rect>& clip,
                  const Rect& bounds);

  // Adds the triangles of the mesh, and a cover for each quad that hides what lies under it.
  void AddTriangles(const Mesh& mesh, Batch& batch, const std::optional<Rect>& clip);

  // Those past the count are kept for their memory.
  std::vector<Batch> mBatches;
  std::size_t mCount = 0;
  std::vector<DrawCover> mCovers;

  std::vector<DrawVertex> mCorners;
  std::shared_ptr<const Texture> mWhite =
      std::make_shared<Texture>(Bitmap({1, 1}, {255, 255, 255, 255}), Sampling{.mipmaps = false});
};

}  // namespace engine
