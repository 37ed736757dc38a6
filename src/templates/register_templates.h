#pragma once

#include "foundation/namespaces.h"

namespace kelvadra {

// Gives the asset store every object template and the window table, and pairs each window with its
// mediator. It comes before anything takes from a pool or opens a window.
void RegisterTemplates();

}  // namespace kelvadra
