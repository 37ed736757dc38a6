/*
 * Translates a label in place: first the font, then the material and text that belong to its key.
 */
#include "ui/localize.h"

#include "foundation/log_manager.h"

namespace Orvantel::UI {
namespace {

std::string MaterialName(const Label& label) {
  return label.Material() ? label.Material()->name : "";
}

}  // namespace

void Localize(Label& label) {
  const auto* tag = label.GetNode().Get<I18NTextMeshPro>();
  std::string authoredMaterial;
  if (I18N::needChangeFont && !(tag && tag->ignore)) {
    // Has to be read before SetFont, since a new font can bring its own material and the authored
    // name would be lost.
    authoredMaterial = MaterialName(label);
    label.SetFont(I18N::fontAsset);
  }
  if (!tag || tag->i18nCode.empty()) return;
  I18N::RefreshMaterial(&label, authoredMaterial);
  label.SetText(I18N::T(tag->i18nCode));
  LogManager::LogError("mat:", MaterialName(label));
}

}  // namespace Orvantel::UI
