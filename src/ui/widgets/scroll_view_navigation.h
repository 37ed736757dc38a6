#pragma once

#include "engine/canvas/scroll_view.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Scrolls a list until one of its items is in the middle, or as near to it as the list can go.
class ScrollViewNavigation : public Component {
 public:
  Handle<ScrollView> scrollRect;
  Handle<Node> viewport;
  Handle<Node> content;

  // Finds those of the three that the template has not set.
  void Init();

  void Navigate(NodeRef item, Action callback = {});

 protected:
  void OnCreate() override { Init(); }
};

}  // namespace Orvantel::UI
