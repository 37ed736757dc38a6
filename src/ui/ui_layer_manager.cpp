/*
 * Places a window under its layer's node and sets how its canvas sorts. SetLayer finds the camera
 * entry by key and the layer by the window's `uiType`, then takes an order above the open windows.
 * OnCreate logs the references that an entry lacks.
 */
#include "ui/ui_layer_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "ui/ui_manager.h"

namespace Orvantel::UI {

void UILayerManager::SetLayer(UIWindowBase& window, std::string_view cameraKey) const {
  const UICameraData& entry =
      GetUICameraDataByKey(cameraKey.empty() ? window.cameraKey : cameraKey);
  // The type is used as an index, so each UIType needs its row in LAYERS.
  const Layer& layer = LAYERS[static_cast<int>(window.uiType)];
  Canvas& canvas = window.GetCanvas();
  canvas.overrideSorting = true;
  canvas.sortingLayer = layer.sortingLayer;

  Node& node = window.GetNode();
  node.SetParent((entry.*layer.parent).Get());
  node.SetScale(1);
  node.sizeDelta = {};
  node.z = 0;
  // A GameUI window is not stretched and keeps its canvas's sorting order.
  if (window.uiType == UIType::GameUI) return;

  node.Stretch();
  node.z = window.posZ;
  node.SetAsLastSibling();
  // Over open windows at 3 and 7 this gives 8. With none open it is the lowest int32 plus 1, which
  // does not overflow.
  canvas.sortingOrder = UIManager::Instance()->GetExistMaxOrder() + 1;
}

void UILayerManager::RestoreLayer(UIWindowBase& window) const {
  window.GetCanvas().sortingOrder = 0;
}

const UILayerManager::UICameraData& UILayerManager::GetUICameraDataByKey(
    std::string_view key) const {
  // For an empty list `begin` equals `end`, so the empty key also reaches the throw.
  const auto entry =
      key.empty() ? uiCameraList.begin() : std::ranges::find(uiCameraList, key, &UICameraData::key);
  if (entry != uiCameraList.end()) return *entry;
  throw std::runtime_error(fmt::format(
      "{}{}", key.empty() ? "UICameraList is null ! " : "Dont Find UILayerData by ", key));
}

void UILayerManager::OnCreate() {
  for (int index = 0; index < std::ssize(uiCameraList); ++index) {
    const UICameraData& entry = uiCameraList[index];
    const auto report = [&](std::string_view fault) {
      WriteLog(LogLevel::Error, fmt::format("{}{} index : {}", fault, entry.key, index));
    };
    if (!entry.root) report("UILayerManager :Root is null!  key : ");
    if (!entry.camera) report("UILayerManager :Camera is null!  key : ");
    for (const Layer& layer : LAYERS) {
      if (!(entry.*layer.parent)) report(layer.missingParent);
    }
  }
}

}  // namespace Orvantel::UI
