#include "platform/desktop/leak_check.h"

#include <string_view>

#include <dlfcn.h>
#include <link.h>

// LeakSanitizer looks for this name. SDL never shuts the desktop's message bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

namespace platform {

namespace {

void KeepLoaded(const char* library) { dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE); }

}  // namespace

void KeepGraphicsDriverLoaded() {
  KeepLoaded("libEGL.so.1");
  const char* driver = nullptr;
  const auto findDriver = [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
    if (!std::string_view(library->dlpi_name).ends_with("_dri.so")) return 0;
    *static_cast<const char**>(found) = library->dlpi_name;
    return 1;
  };
  if (dl_iterate_phdr(findDriver, &driver)) KeepLoaded(driver);
}

}  // namespace platform
