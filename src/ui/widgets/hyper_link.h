#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Opens the web address of the link that is clicked in the label on its node.
class HyperLink : public Component {
 protected:
  void OnCreate() override;

 private:
  void OpenLinkUnderPointer() const;
};

}  // namespace Orvantel::UI
