#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts {

// Answers the engine's late-binding requests for sprite atlases while it is enabled.
class AtlasLoader final : public Component {
 public:
  // A request for an atlas that is still loading, or that failed to load, gets no answer.
  void RequestAtlas(const std::string& name, const AtlasReceiver& callback);

 private:
  void OnEnable() override;
  void OnDisable() override { mRequests.Dispose(); }

  Subscription mRequests;
  std::vector<std::string> mLoadingResName;
};

}  // namespace Vostrel::Scripts
