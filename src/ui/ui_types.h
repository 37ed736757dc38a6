#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace Orvantel::UI {

class UIWindowBase;

// The layers that windows lie on, back to front.
enum class UIType { GameUI, Fixed, Normal, TopBar, Upper, PopUp };

// For `isPlayAnim`.
inline constexpr bool WITH_ANIM = true;
inline constexpr bool NO_ANIM = false;

// An argument is found by its exact type, so wrap a lambda: `Refresh({Action([] { ... })})`.
using UIArgs = std::vector<std::any>;

// The argument at an index, or an empty T when there is none or it has another type. Any kind of
// text can be read as a std::string.
template <class T>
T ArgAt(const UIArgs& args, std::size_t index) {
  const std::any* arg = index < args.size() ? &args[index] : nullptr;
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* literal = std::any_cast<const char*>(arg)) return *literal;
    if (const auto* view = std::any_cast<std::string_view>(arg)) return T(*view);
  }
  const T* value = std::any_cast<T>(arg);
  return value ? *value : T{};
}

using UICallBack = std::function<void(UIWindowBase&, const UIArgs&)>;

// The step that an enter or exit animation takes when it ends.
using UIAnimCallBack = std::function<void(UIWindowBase&, const UICallBack&, const UIArgs&)>;

}  // namespace Orvantel::UI
