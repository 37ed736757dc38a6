/*
 * Sets up what windows are shown in: a camera, a root canvas with the managers on it, and a
 * stretched canvas for each sorting layer. The sorting order is set before any canvas uses a name
 * from it.
 */
#include "templates/interface_root.h"

#include "foundation/node_extensions.h"
#include "templates/kit.h"
#include "ui/ui_anim_manager.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_stack_manager.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/touch_area.h"

namespace kelvadra {
namespace {

void BuildInterfaceRoot(Node& root, Camera& camera) {
  root.Add<Canvas>();
  root.Add<CanvasScaler>().camera = camera;
  root.Add<ViewportAdjust>();

  UILayerManager::UICameraData entry{.root = root, .camera = camera};
  // Each entry of LAYERS names, by a pointer to member, the field of `entry` that receives its
  // node. All are filled before `entry` goes into the manager's list.
  for (const UILayerManager::Layer& layer : UILayerManager::LAYERS) {
    entry.*layer.parent = AddSortedLayer(root, layer.sortingLayer);
  }
  root.Add<UILayerManager>().uiCameraList = {entry};
  root.Add<UIAnimManager>();
  root.Add<UIStackManager>();

  Node& shield = Named("touchShield", AddSortedLayer(root, SortingLayer::SHIELD));
  shield.Add<TouchArea>();
  // Hidden from the start, as its touch area covers the whole screen.
  shield.Hide();

  UIManager& manager = root.Add<UIManager>();
  manager.uiRootNode = root;
  manager.uiCamera = camera;
  manager.touchShield = shield;
}

}  // namespace

Node& CreateInterfaceRoot() {
  SetSortingLayers({SortingLayer::BACK_TO_FRONT.begin(), SortingLayer::BACK_TO_FRONT.end()});
  Camera& camera = Scene::Current().CreateNode("UICamera").Add<Camera>();
  camera.background = Palette::DIMMER;
  return Scene::Current().Build("UIRoot", [&](Node& root) { BuildInterfaceRoot(root, camera); });
}

// The node takes the sorting layer's name, which is why callers that need another one wrap the
// call in Named.
Node& AddSortedLayer(Node& interfaceRoot, std::string_view sortingLayer) {
  Node& layer = AddStretched(interfaceRoot, sortingLayer);
  SetLayer(layer.Add<Canvas>(), sortingLayer, 0);
  return layer;
}

// The logo is 960 - 376 = 584 above the centre. Its anchor of 0.75 is the mean of the home page's
// two logo markers, 1 and 0.5, so it stays halfway between them at any screen height.
Node& AddLoadingCanvas(Node& interfaceRoot) {
  Node& canvas = Named("LoadingCanvas", AddSortedLayer(interfaceRoot, SortingLayer::MAX));
  AddBackground(canvas, HOME_BACKGROUND);
  // Where the home page has it, so that nothing jumps when that takes over.
  PinTo(AddSprite(canvas, "tex_logo", Spot(540, 376)), {0.5f, 0.75f});
  return canvas;
}

}  // namespace kelvadra
