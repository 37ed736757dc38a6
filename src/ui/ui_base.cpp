/*
 * Stores the class name of an interface part, destroys its node on disposal, and converts
 * positions by the scale of a camera's root.
 */
#include "ui/ui_base.h"

#include "ui/ui_helper.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

Vec2 RootScale(std::string_view cameraKey) {
  return UIManager::Instance()->GetUILayerManager().GetUICameraDataByKey(cameraKey).root->scale;
}

}  // namespace

void UIBase::Init(std::string_view name) {
  // An empty name keeps the stored one. OnInit comes after, so overrides can read the name.
  if (!name.empty()) mUIClassName = name;
  OnInit();
}

void UIBase::OnUIDestroy() { UIHelper::RecycleUIWindow(&GetNode()); }

Vec2 UIBase::WorldPosToUIPos(Vec2 position, std::string_view cameraKey) {
  return position / RootScale(cameraKey);
}

Vec2 UIBase::UIPosToWorldPos(Vec2 position, std::string_view cameraKey) {
  return position * RootScale(cameraKey);
}

}  // namespace Orvantel::UI
