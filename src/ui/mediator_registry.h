#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/mvc/mediator.h"
#include "ui/ui_types.h"

// Knows which mediator class goes with which window class.
namespace Orvantel::UI::MediatorRegistry {

using Factory = std::function<std::shared_ptr<Mediator>(UIWindowBase&)>;

void Add(std::type_index windowClass, Factory factory);

// For a class that derives from WindowMediator and has a NAME.
template <class M>
void Add() {
  using Window = typename M::Window;
  Add(typeid(Window), [](UIWindowBase& window) {
    return std::make_shared<M>(M::NAME, static_cast<Window&>(window));
  });
}

// Null when the window's class has no mediator.
std::shared_ptr<Mediator> Create(UIWindowBase& window);

}  // namespace Orvantel::UI::MediatorRegistry
