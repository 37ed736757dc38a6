#pragma once

#include <utility>

#include "engine/canvas/controls.h"
#include "engine/mvc/mediator.h"
#include "ui/click_stream.h"
#include "ui/ui_window_base.h"

namespace Orvantel::UI {

// Base of a window's mediator, which lives as long as its window. A subclass inherits the
// constructor, has a NAME that is its window's short name with "Mediator" after it, and binds the
// controls in OnRegister.
template <class View>
class WindowMediator : public Mediator {
 public:
  using Window = View;

  WindowMediator(std::string_view name, View& view) : Mediator(name), mView(view) {}

  // Null once the window is destroyed.
  View* ViewComponent() const { return mView.Get(); }

 protected:
  // A click plays the click sound and then runs the action.
  void Bind(const Handle<Component>& control, Action action) {
    OnPointerWithSoundClickAsObservable(control).Subscribe(this, std::move(action));
  }
  void Bind(const Handle<Component>& control, void (View::*operation)()) {
    Bind(control, [this, operation] { (*mView.*operation)(); });
  }

  // Passes over the value that the toggle gives on subscription, and notes it in `count`.
  void BindToggle(const Handle<Toggle>& toggle, int& count, std::function<void(bool)> onChange) {
    toggle->isOn.Subscribe(this, [&count, onChange = std::move(onChange)](bool isOn) {
      if (std::exchange(count, 1) > 0) onChange(isOn);
    });
  }

  Handle<View> mView;
};

}  // namespace Orvantel::UI
