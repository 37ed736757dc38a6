#pragma once

#include <memory>
#include <string>

#include "engine/core/engine_part.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// Entitles its holder to one review flow.
struct ReviewInfo {
  std::string token;
};

// A call to the review service, which is over in some later frame.
struct ReviewOperation {
  bool isDone = false;
  int errorCode = 0;
  ReviewInfo result;  // Of a request that ended without an error.
};

// The store's in-app review.
class ReviewService : public EnginePart<ReviewService> {
 public:
  virtual ~ReviewService() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Orvantel
