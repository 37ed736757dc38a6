/*
 * Makes up for a screen whose shape differs from the design, by enlarging the camera's view,
 * shifting panels or insetting a rectangle. Lengths given in pixels or as shares of the screen are
 * converted through the camera's orthographic size or the scaler's reference height.
 */
#include "ui/widgets/screen_fitting.h"

#include "engine/host/application.h"
#include "ui/ui_manager.h"

namespace Orvantel {

void ViewportAdjust::OnCreate() {
  CanvasScaler* scaler = GetNode().Get<CanvasScaler>();
  if (!scaler) return;
  const Vec2 screen = App().ScreenSize();
  const Vec2 design = scaler->referenceResolution;
  if (screen.y / screen.x <= design.y / design.x) return;
  // A 1000 x 2000 design on a 1000 x 2500 screen gives 2.5 * 0.5 = 1.25. Less tall screens have
  // returned above, so the view only grows.
  scaler->camera->orthographicSize *= screen.y / screen.x * design.x / design.y;
  scaler->matchWidthOrHeight = 0;
  scaler->Apply();
}

void PanelAdapterBase::OnStart() {
  const float viewHeight = 2 * UIManager::Instance()->uiCamera->orthographicSize;
  titleMoveDownHeight = 70;
  // Pixels become view units: 60 of 2400 pixels in a view 20 units high are 0.5, which the cast
  // cuts to 0.
  bottomMoveUpHeight = static_cast<int>(getBottomNaviHeight() / App().ScreenSize().y * viewHeight);
  RunScreenAdaptation();
}

void PanelAdapterBase::RunScreenAdaptation() {
  if (!isNotchScreen()) return;
  // The shift is relative, so each further call moves the panel again.
  if (panelType == PanelType::TITLE) GetNode().position.y -= titleMoveDownHeight;
  if (panelType == PanelType::BOTTOM) GetNode().position.y += bottomMoveUpHeight;
}

void AutoSetAnchorPosForIphonex::OnCreate() {
  const CanvasScaler* scaler = mCanvas ? mCanvas->GetNode().Get<CanvasScaler>() : nullptr;
  if (!scaler) return;
  const float height = scaler->referenceResolution.y;
  if (App().ScreenSize() == Vec2i{1125, 2436}) {
    const float margin = 0.0541872f * height;
    GetNode().SetOffsets({0, margin}, {0, -margin});
  } else if (App().ScreenSize() == Vec2i{2436, 1125}) {
    const float side = height / 1125 * 132;
    GetNode().SetOffsets({side, 0.056f * height}, {-side, 0});
  }
}

}  // namespace Orvantel
