#pragma once

#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts {

// The player's texts in the device's language, and the font and materials that it needs.
namespace I18N {

// Null until Init.
inline FontPtr fontAsset;

// Whether the language needs another font than the one that the templates are written with.
inline bool needChangeFont = false;

// The text of a key. A key that the table lacks is its own text, so that it shows on screen.
std::string T(std::string_view key);

// The same with `value` in place of the mark "%n%".
std::string T(std::string_view key, std::string_view value);

void Init();

// Gives the label this language's twin of the named material, if there is one.
void RefreshMaterial(Label* label, std::string_view sharedMaterialName);

}  // namespace I18N

// Tells a window how to localise the label on the same node.
class I18NTextMeshPro : public Component {
 public:
  // The label keeps its font and material in every language.
  bool ignore = false;

  // Empty for a label whose text is set by code.
  std::string i18nCode;
};

// The key of a label without rich text.
class I18NText : public Component {
 public:
  std::string i18nCode;
};

}  // namespace Vostrel::Scripts
