/*
 * Turns the distance between the centres of the item and the viewport into a normalized scroll
 * position and glides there. Navigate relies on the three handles that Init fills.
 */
#include "ui/widgets/scroll_view_navigation.h"

#include "engine/tween/tween.h"

namespace Orvantel::UI {

void ScrollViewNavigation::Init() {
  if (!scrollRect) scrollRect = GetNode().Get<ScrollView>();
  if (!viewport) viewport = GetNode().Find("Viewport");
  if (!content) content = GetNode().Find("Viewport/Content");
}

void ScrollViewNavigation::Navigate(NodeRef item, Action callback) {
  ScrollView& view = *scrollRect;
  const auto centerOf = [&view](const Node& node) {
    return view.GetNode().WorldToLocal(node.LocalToWorld(node.LocalRect().Center()));
  };
  const Vec2 offset = centerOf(*viewport) - centerOf(*item);
  const Vec2 overhang = content->Size() - viewport->Size();

  Vec2 target = view.NormalizedPosition();
  for (const int axis : {0, 1}) {
    // Content that fits has nowhere to scroll on this axis, and a zero overhang must not become a
    // divisor.
    if (overhang[axis] <= 0) continue;
    // An item 100 units right of the middle gives an offset of -100; with an overhang of 400 the
    // target rises by 0.25.
    target[axis] = std::clamp(target[axis] - offset[axis] / overhang[axis], 0.f, 1.f);
  }
  ValueTo<Vec2>(
      view, [&view] { return view.NormalizedPosition(); },
      [&view](Vec2 position) { view.SetNormalizedPosition(position); }, target, 0.8s)
      .OnComplete(std::move(callback));
}

}  // namespace Orvantel::UI
