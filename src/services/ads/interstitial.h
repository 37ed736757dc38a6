#pragma once

#include <string_view>

#include "engine/core/basics.h"
#include "foundation/namespaces.h"
#include "services/ads/placements.h"

namespace Vostrel::Scripts::Ads {

// Plays an interstitial over the advertisement overlay if the rules allow one at this placement.
// `then` runs once: inside this call if they do not, and otherwise when the overlay closes.
void OfferInterstitial(std::string_view placement, Action then = {});

// The one on resume is shown at once and has nothing to continue.
void OfferResumeInterstitial();

}  // namespace Vostrel::Scripts::Ads
