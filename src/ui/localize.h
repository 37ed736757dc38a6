#pragma once

#include "config/i18n.h"

namespace Orvantel::UI {

// Gives the label the language's font and, if its I18NTextMeshPro has a key, the language's
// material and the key's text.
void Localize(Label& label);

}  // namespace Orvantel::UI
