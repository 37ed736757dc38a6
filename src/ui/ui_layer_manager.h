#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "ui/sorting_layers.h"
#include "ui/ui_types.h"

namespace Orvantel::UI {

// Puts a window under its layer's node and in front of the open windows.
class UILayerManager : public Component {
 public:
  struct UICameraData {
    std::string key;
    Handle<Node> root;
    Handle<Camera> camera;
    Handle<Node> gameUILayerParent, fixedLayerParent, normalLayerParent;
    Handle<Node> topbarLayerParent, upperLayerParent, popUpLayerParent;
  };

  struct Layer {
    std::string_view sortingLayer;
    Handle<Node> UICameraData::*parent;
    std::string_view missingParent;
  };

  // In the order of UIType.
  static constexpr std::array<Layer, 6> LAYERS{{
      {SortingLayer::GAME_UI, &UICameraData::gameUILayerParent,
       "UILayerManager :GameUILayerParent is null! key : "},
      {SortingLayer::FIXED, &UICameraData::fixedLayerParent,
       "UILayerManager :FixedLayerParent is null! key : "},
      {SortingLayer::NORMAL, &UICameraData::normalLayerParent,
       "UILayerManager :NormalLayerParent is null! key : "},
      {SortingLayer::TOP_BAR, &UICameraData::topbarLayerParent,
       "UILayerManager :TopbarLayerParent is null! key : "},
      {SortingLayer::UPPER, &UICameraData::upperLayerParent,
       "UILayerManager :m_UpperParent is null! key : "},
      {SortingLayer::POP_UP, &UICameraData::popUpLayerParent,
       "UILayerManager :popUpLayerParent is null! key : "},
  }};

  std::vector<UICameraData> uiCameraList;

  // Without a key the window's own decides.
  void SetLayer(UIWindowBase& window, std::string_view cameraKey = {}) const;
  void RestoreLayer(UIWindowBase& window) const;

  // The empty key gives the first entry. Throws when there is no such entry.
  const UICameraData& GetUICameraDataByKey(std::string_view key) const;

 protected:
  void OnCreate() override;
};

}  // namespace Orvantel::UI
