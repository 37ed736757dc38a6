/*
 * Turns the scene's canvases into a sorted list of graphics, then either draws that list or
 * searches it for a touch. Collect walks each root canvas that has a camera; Visit runs the
 * components of a node, whose OnPaint calls back into Add, Sort, Clip and ApplyEffects, and then
 * combines what they reported with the parent's state. Painting goes through the list from back to
 * front and hands each mesh to the batcher. Hit tests repeat the whole walk, so they see the
 * current layout rather than that of the last picture.
 */
#include "engine/canvas/painter.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/host/application.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Rect Narrowed(const std::optional<Rect>& clip, const Rect& to) {
  return clip ? clip->Intersection(to) : to;
}

// The square root of the change in area, so a map that stretches by 2 and by 8 counts as a scale
// of 4.
float ScaleOf(const Affine& map) { return std::sqrt(std::abs(map.Determinant())); }

}  // namespace

void Painter::Paint(DrawList& list, const Camera* only) {
  Collect(only);
  const Rect screen{{}, App().ScreenSize()};
  const float pixelScale = App().GetHost().PixelScale();
  for (const Item* item : mSorted) Draw(*item, screen, pixelScale);
  mBatcher.Finish(list);
  list.background = mBackground;
}

Graphic* Painter::HitTest(Vec2 screen) {
  Collect(nullptr);
  // What is drawn last lies on top, so the search runs from the end.
  const auto hit = std::find_if(mSorted.rbegin(), mSorted.rend(),
                                [&](const Item* item) { return item->TakesTouchAt(screen); });
  return hit == mSorted.rend() ? nullptr : (*hit)->graphic;
}

std::vector<Graphic*> Painter::HitTestAll(Vec2 screen) {
  Collect(nullptr);
  std::vector<Graphic*> hits;
  for (const Item* item : mSorted) {
    if (item->TakesTouchAt(screen)) hits.insert(hits.begin(), item->graphic);
  }
  return hits;
}

void Painter::Add(Graphic& graphic) {
  // The item's index serves as its number, which keeps graphics of one canvas in the order of the
  // walk.
  if (mLayerMask >> graphic.GetNode().layer & 1) mItems.push_back({&graphic, mItems.size()});
}

void Painter::Sort(const Canvas& canvas) {
  const auto found = std::ranges::find(sortingLayers, canvas.sortingLayer);
  // A layer that is not listed gets -1 and lies below every listed one; the overlay gets the
  // number just past the last.
  auto layer = found == sortingLayers.end() ? -1 : found - sortingLayers.begin();
  if (canvas.sortingLayer == OVERLAY_LAYER) layer = std::ssize(sortingLayers);
  // A smaller z sorts later and so lies in front. The running count settles what is still equal in
  // favour of the canvas visited later, so two canvases never share a key and their graphics don't
  // mix.
  mNodeKey = {static_cast<int>(layer), canvas.sortingOrder, -canvas.GetNode().z, ++mCanvasCount};
}

bool Painter::Item::TakesTouchAt(Vec2 screen) const {
  // A node scaled to nothing has no inverse map, so the determinant is checked before Inverse is
  // called.
  return graphic->takesTouches && (!state.clip || state.clip->Contains(screen)) &&
         state.toScreen.Determinant() != 0 &&
         state.rect.Contains(state.toScreen.Inverse().Point(screen));
}

void Painter::Collect(const Camera* only) {
  mItems.clear();
  mCanvasCount = 0;
  mBackground = BLACK;
  bool isFirst = true;
  for (Node* root : Scene::Current().Roots()) {
    auto* scaler = root->IsActive() ? root->Get<CanvasScaler>() : nullptr;
    const Camera* camera = scaler ? scaler->camera.Get() : nullptr;
    if (!camera || (only && camera != only)) continue;
    // With several cameras the first one that is walked sets the background.
    if (std::exchange(isFirst, false)) mBackground = camera->background;
    scaler->Apply();
    mLayerMask = camera->layerMask;
    mCanvasToScreen = camera->WorldToScreen() * root->ToWorld();
    Visit(*root, {.toScreen = camera->WorldToScreen()});
  }

  // The pointers are taken only now, because mItems may move its elements while it grows.
  mSorted.clear();
  for (const Item& item : mItems) mSorted.push_back(&item);
  const auto place = [](const Item* item) { return std::tie(item->state.key, item->number); };
  if (!std::ranges::is_sorted(mSorted, {}, place)) std::ranges::sort(mSorted, {}, place);
}

void Painter::Visit(Node& node, const State& parent) {
  // The components come first, because a layout group may change the size of its own node.
  const std::size_t firstItem = mItems.size();
  // These fields are shared by the whole walk. They are reset before this node's components report
  // and read before the children are visited, since each child overwrites them.
  mNodeKey.reset();
  mNodeClips = mNodeHasEffects = false;
  for (const auto& component : node.Components()) {
    if (component->IsRunning()) component->OnPaint(*this);
  }

  // A node without a sort key of its own takes its parent's, so it stays in the enclosing canvas's
  // place in the order.
  State state{parent.toScreen * node.ToParent(parent.rect), node.RectIn(parent.rect), parent.clip,
              parent.opacity * node.opacity, mNodeKey.value_or(parent.key)};
  if (mNodeClips) state.clip = Narrowed(state.clip, state.toScreen.Bounds(state.rect));
  for (Item& item : std::span(mItems).subspan(firstItem)) {
    item.state = state;
    item.canvasScale = ScaleOf(mCanvasToScreen);
    item.hasEffects = mNodeHasEffects;
    if (const auto& ownClip = item.graphic->clipRect) {
      // A graphic's own clip is measured in the root canvas's space, not the node's, and only
      // narrows what it inherited.
      item.state.clip = Narrowed(state.clip, mCanvasToScreen.Bounds(*ownClip));
    }
  }
  for (Node* child : node.Children()) {
    if (child->IsActive()) Visit(*child, state);
  }
}

void Painter::Draw(const Item& item, const Rect& screen, float pixelScale) {
  const State& state = item.state;
  const float scale = ScaleOf(state.toScreen);
  if (item.graphic->color.a * state.opacity <= 0 || scale == 0) return;
  // Text and particles reach beyond their rectangle, so only what is far away is passed over
  // unseen.
  if (!screen.Grown(screen.Size()).Overlaps(state.toScreen.Bounds(state.rect).Grown({1, 1})))
    return;

  mMesh.Clear();
  item.graphic->BuildMesh(mMesh, {state.rect, scale * pixelScale, item.canvasScale * pixelScale});
  if (item.hasEffects) {
    for (const auto& component : item.graphic->GetNode().Components()) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->IsRunning()) effect->ModifyMesh(mMesh, state.rect);
    }
  }
  mBatcher.Add(mMesh, state.toScreen, state.opacity, Narrowed(state.clip, screen), screen);
}

}  // namespace engine
