#pragma once

#include <optional>

#include "engine/canvas/mesh.h"
#include "engine/scene/node.h"

namespace engine {

// Something that is drawn in its node's rectangle. The mesh is built anew for every picture, so a
// graphic's fields can simply be assigned.
class Graphic : public Component {
 public:
  Color color;

  // Whether a touch on the rectangle stops here, however transparent the graphic is.
  bool takesTouches = false;

  // In the space of the root canvas; applies on top of the clipping of the ancestors.
  std::optional<Rect> clipRect;

  // What a graphic knows of its place while it builds its mesh.
  struct Place {
    Rect rect;
    float pixelsPerUnit;        // Drawn pixels for one unit of the node's space.
    float canvasPixelsPerUnit;  // The same, as if no node below the root canvas were scaled.
  };

  virtual void BuildMesh(Mesh& mesh, const Place& place) = 0;

  // Asks for a new picture, made without anything that the graphic has kept from earlier ones.
  virtual void SetVerticesDirty();

 protected:
  void OnPaint(Painter& painter) override;
};

// Changes the mesh of the graphic on its node after it is built.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh, const Rect& rect) = 0;

 protected:
  void OnPaint(Painter& painter) override;
};

}  // namespace engine
