#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite stretched over the node's rectangle or, without a sprite, plain colour.
class Image : public Graphic {
 public:
  enum class Fill { Whole, Horizontal, Radial };

  Image() = default;
  explicit Image(SpritePtr sprite) : sprite(std::move(sprite)) {}

  SpritePtr sprite;

  // Keeps the sprite's borders at `borderScale` times their size and stretches only its middle.
  // Borders that do not fit are shrunk.
  bool isSliced = false;
  float borderScale = 1;

  // Horizontal shows the left part; a sliced image is narrowed instead of cut, to keep its rounded
  // end. Radial sweeps clockwise from the top.
  Fill fill = Fill::Whole;
  float fillAmount = 1;

  // See Vertex::glow.
  float glow = 0;

  // Gives the node the sprite's size.
  void SetNativeSize();

  void BuildMesh(Mesh& mesh, const Place& place) override;
};

// A part of a texture, which may repeat, stretched over the node's rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;

  // With y upward: (0, 0) to (1, 1) shows the whole texture once.
  Rect uvRect{{0, 0}, {1, 1}};

  void BuildMesh(Mesh& mesh, const Place& place) override;
};

}  // namespace engine
