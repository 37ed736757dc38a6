#pragma once

#include <string_view>

#include "engine/reactive/stream.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Orvantel {
inline namespace OrvantelAPIExtension {

// The clicks on a button, an image or a label; none for a null one. Each call adds a handler that
// plays the click sound, before any that the caller subscribes. The sound is always the same.
Stream<> OnPointerWithSoundClickAsObservable(const Handle<Component>& control,
                                             std::string_view sfxPath = {});

}  // namespace OrvantelAPIExtension
}  // namespace Orvantel
