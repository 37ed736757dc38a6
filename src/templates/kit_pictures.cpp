/*
 * Builds the picture parts that templates are put together from. Nodes come from AddNode, and
 * AddSprite adds an image that takes its size and pivot from the loaded sprite; sliced plates and
 * bars, rays and panels are built on top of these. Shades and backgrounds stretch over their
 * parent instead. A sprite that fails to load leaves an image without a picture and a line in the
 * log, so callers still get something to set up.
 */
#include "resources/asset_loader.h"
#include "templates/kit.h"

namespace kelvadra {
namespace {

// Scales its children's pictures until they cover its node, but never below their own size.
class CoverLayout : public LayoutGroup {
 public:
  void Rebuild() override {
    const Vec2 room = GetNode().Size();
    for (Node* child : GetNode().Children()) {
      // The larger ratio wins, so the proportions hold and the other axis overflows: a 1080 x 2400
      // picture in a 1440 x 2400 room needs 1.33 and 1, and ends up 1440 x 3200.
      const Vec2 needed = room / child->sizeDelta;
      child->SetScale(std::max({1.f, needed.x, needed.y}));
    }
  }
};

// Turns its node, and lets the loop rest once the node is hidden.
class Turning : public Component {
 protected:
  void OnCreate() override { WantAnimate(); }

  bool OnAnimate(Seconds delta) override {
    constexpr double DEGREES_PER_SECOND = 9;
    float& rotation = GetNode().rotation;
    // The remainder keeps the angle within one turn, so the float doesn't lose precision as it
    // runs on. A turn takes 40 seconds.
    rotation = static_cast<float>(std::fmod(rotation - DEGREES_PER_SECOND * delta.count(), 360));
    return true;
  }
};

Image& AddSliced(NodeRef parent, std::string_view sprite, Vec2 at, Vec2 size, bool scalesToHeight) {
  Image& image = AddSprite(parent, sprite, at);
  if (!image.sprite) return image;
  image.isSliced = true;
  image.borderScale = scalesToHeight ? size.y / image.sprite->body.y : 1;
  // `size` is meant for the sprite's body, and the margins round it are added outside. With a body
  // of 100 x 42 in a sprite of 120 x 62, a bar of 300 x 84 gets a border scale of 2 and a node of
  // 340 x 124.
  image.GetNode().sizeDelta = size + (image.sprite->size - image.sprite->body) * image.borderScale;
  return image;
}

}  // namespace

Node& AddNode(NodeRef parent, std::string_view name, Vec2 at, Vec2 size) {
  Node& node = parent->AddChild(std::string(name));
  node.position = at;
  node.sizeDelta = size;
  return node;
}

Node& AddStretched(NodeRef parent, std::string_view name) {
  Node& node = AddNode(parent, name);
  node.Stretch();
  return node;
}

HorizontalLayoutGroup& AddRow(NodeRef parent, std::string_view name, Vec2 at, float spacing) {
  auto& row = AddNode(parent, name, at).Add<HorizontalLayoutGroup>();
  row.spacing = spacing;
  return row;
}

void PinTo(NodeRef node, Vec2 anchor) {
  // Makes up for the anchor's move within a 1080 x 1920 parent, so it has to read the old anchor
  // before SetAnchor. Going from an anchor y of 0.5 to 1 turns a y of 900 into -60.
  node->position -= (anchor - node->anchorMin) * Vec2{1080, 1920};
  node->SetAnchor(anchor);
}

Image& AddSprite(NodeRef parent, std::string_view sprite, Vec2 at, float zoom) {
  Node& node = AddNode(parent, sprite, at);
  Image& image = node.Add<Image>(AssetLoader::LoadSprite(sprite));
  if (image.sprite) {
    node.sizeDelta = image.sprite->size * zoom;
    node.pivot = image.sprite->pivot;
  } else {
    WriteLog(LogLevel::Error, "there is no sprite " + node.name);
  }
  return image;
}

Image& AddPlate(NodeRef parent, std::string_view sprite, Vec2 at, Vec2 size) {
  return AddSliced(parent, sprite, at, size, false);
}

Image& AddBar(NodeRef parent, std::string_view sprite, Vec2 at, Vec2 size) {
  return AddSliced(parent, sprite, at, size, true);
}

Image& AddShade(NodeRef parent, Color color) {
  Image& shade = AddStretched(parent, "shade").Add<Image>();
  shade.color = color;
  shade.takesTouches = true;
  return shade;
}

Image& AddBackground(NodeRef parent, std::string_view path) {
  Node& frame = AddStretched(parent, "background");
  frame.Add<CoverLayout>();
  Node& picture = AddNode(frame, "picture", {}, {1080, 2400});
  Image& image = picture.Add<Image>(AssetLoader::LoadAsset<Sprite>(path));
  image.takesTouches = true;
  return image;
}

Node& AddRays(NodeRef parent, Vec2 at, float diameter, Color color) {
  Node& rays = AddNode(parent, "rays", at);
  rays.opacity = color.a;
  rays.Add<Turning>();
  for (const std::string_view sprite : {"tex_soft_dot", "tex_rays"}) {
    Image& image = AddSprite(rays, sprite);
    image.color = color.WithAlpha(1);
    image.GetNode().sizeDelta = {diameter, diameter};
  }
  return rays;
}

Node& AddPanel(NodeRef parent, Vec2 at, Vec2 size) {
  constexpr float STUD_INSET = 26;
  Node& panel = AddNode(parent, "panel", at, size);
  // The plate is a child because its node grows by the sprite's margins, while the panel keeps
  // exactly the given size.
  AddPlate(panel, "tex_panel", {}, size);
  const Vec2 corner = size / 2.f - STUD_INSET;
  for (const float side : {-1.f, 1.f}) AddSprite(panel, "tex_stud", {side * corner.x, -corner.y});
  return panel;
}

}  // namespace kelvadra
