#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine_part.h"
#include "engine/core/geometry.h"
#include "foundation/namespaces.h"

namespace Orvantel {

struct BidRequest {
  enum class Kind { Video, Banner } kind;
  Vec2i size;
  std::string slotId;
};

struct BidOutcome {
  std::string value;  // The response or the error, for the mediation to read.
  std::optional<std::string> errorMessage;
};

// Header bidding: it makes an offer for a place before the mediation fills it.
class BiddingService : public EnginePart<BiddingService> {
 public:
  virtual ~BiddingService() = default;

  virtual void Initialize(std::string_view appId, std::string_view mediationName) = 0;

  // The answer comes on the main thread, never inside the call.
  virtual void RequestBid(const BidRequest& request,
                          std::function<void(const BidOutcome&)> onAnswer) = 0;
};

}  // namespace Orvantel
