#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// A part of the interface that is known by the full name of its class.
class UIBase : public Component {
 public:
  const std::string& UIClassName() const { return mUIClassName; }

  void Init(std::string_view name);
  void Dispose() { OnUIDestroy(); }

  // Once, when the window has been created and its mediator exists.
  virtual void OnInit() {}
  virtual void OnUIDestroy();

  static Vec2 WorldPosToUIPos(Vec2 position, std::string_view cameraKey = {});
  static Vec2 UIPosToWorldPos(Vec2 position, std::string_view cameraKey = {});

 private:
  std::string mUIClassName;
};

}  // namespace Orvantel::UI
