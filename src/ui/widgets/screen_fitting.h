#pragma once

#include <functional>

#include "engine/canvas/canvas.h"
#include "foundation/namespaces.h"

// Each of these acts once; the shape of the device's screen does not change.
namespace Orvantel {

// On a screen taller than the design, shows more height instead of less width. It goes on the node
// of a CanvasScaler.
class ViewportAdjust : public Component {
 protected:
  void OnCreate() override;
};

class IPanelAdapter {
 public:
  virtual ~IPanelAdapter() = default;

  virtual void RunScreenAdaptation() = 0;
};

// Moves a title panel clear of a notch, and a bottom panel clear of the navigation bar.
class PanelAdapterBase : public Component, public IPanelAdapter {
 public:
  enum class PanelType { TITLE, MAIN, BOTTOM };

  // The platform layer's answers, which app/ supplies. The height is in pixels.
  static inline std::function<bool()> isNotchScreen = [] { return false; };
  static inline std::function<float()> getBottomNaviHeight = [] { return 0.f; };

  PanelType panelType = PanelType::MAIN;
  int titleMoveDownHeight = 0;
  int bottomMoveUpHeight = 0;

  void RunScreenAdaptation() override;

 protected:
  void OnStart() override;
};

// Keeps its rectangle inside the safe area of a screen of 1125 x 2436 pixels, upright or turned.
class AutoSetAnchorPosForIphonex : public Component {
 public:
  Handle<Canvas> mCanvas;

 protected:
  void OnCreate() override;
};

}  // namespace Orvantel
