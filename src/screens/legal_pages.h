/*
 * Opens the publisher's legal pages by joining a path that starts with a slash to the configured
 * site address.
 */
#pragma once

#include "config/configuration.h"
#include "engine/host/application.h"

namespace Orvantel::UI {

inline void OpenPrivacyPage() { App().OpenUrl(Config().publisher.webSite + "/privacy.html"); }
inline void OpenTermsPage() { App().OpenUrl(Config().publisher.webSite + "/terms.html"); }

}  // namespace Orvantel::UI
