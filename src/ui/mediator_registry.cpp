/*
 * Keeps one mediator factory for each window class; adding a class again replaces its factory.
 */
#include "ui/mediator_registry.h"

#include <map>

#include "ui/ui_window_base.h"

namespace Orvantel::UI::MediatorRegistry {
namespace {

std::map<std::type_index, Factory> factories;

}  // namespace

void Add(std::type_index windowClass, Factory factory) {
  factories[windowClass] = std::move(factory);
}

std::shared_ptr<Mediator> Create(UIWindowBase& window) {
  // Looks up the object's actual class, not UIWindowBase, so a derived window needs its own entry.
  const auto found = factories.find(typeid(window));
  return found == factories.end() ? nullptr : found->second(window);
}

}  // namespace Orvantel::UI::MediatorRegistry
