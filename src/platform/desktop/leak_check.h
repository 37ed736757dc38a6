#pragma once

namespace platform {

// A graphics driver keeps some memory for good, which LeakSanitizer takes for a leak once SDL has
// unloaded the driver. Call this while it is loaded.
void KeepGraphicsDriverLoaded();

}  // namespace platform
