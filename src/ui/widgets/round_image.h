#pragma once

#include "engine/canvas/image.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// An image with rounded corners.
class RoundImage : public Image {
 public:
  static constexpr int MinTriangleNum = 1;
  static constexpr int MaxTriangleNum = 20;

  using Image::Image;

  float Radius = 0;
  int TriangleNum = 6;  // For each corner.

  void BuildMesh(Mesh& mesh, const Place& place) override;
};

}  // namespace Orvantel
