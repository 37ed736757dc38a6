#include "ui/widgets/hyper_link.h"

#include <algorithm>
#include <cctype>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

// Any other kind of address would let a text open a file or start a program.
bool IsWebAddress(std::string address) {
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

void HyperLink::OnCreate() {
  GetNode().GetOrAdd<PointerTrigger>().clicks.Subscribe(this, [this] { OpenLinkUnderPointer(); });
}

void HyperLink::OpenLinkUnderPointer() const {
  const Label* label = GetNode().Get<Label>();
  if (!label || !IsRunning()) return;
  const std::optional<std::string> link =
      label->LinkAt(Input::Current().PointerPosition(), *UIManager::Instance()->uiCamera);
  if (link && IsWebAddress(*link)) App().OpenUrl(*link);
}

}  // namespace Orvantel::UI
