#include "engine/canvas/controls.h"

#include "engine/tween/motions.h"

namespace engine {

void Button::OnCreate() {
  PointerTrigger::OnCreate();
  downs.Subscribe([this](const Pointer&) { ScaleFace(pressedScale, 0.06s, Ease::OutQuad); });
  ups.Subscribe([this](const Pointer&) { ScaleFace(1, 0.16s, Ease::OutBack); });
}

void Button::OnDisable() {
  mFeedback.Kill();
  if (face) face->SetScale(1);
}

// In real time, since a button may be on a card that has paused the game.
void Button::ScaleFace(float scale, Seconds duration, Ease ease) {
  mFeedback.Kill();
  if (face && IsRunning()) mFeedback = ScaleTo(face, scale, duration).Ease(ease).InRealTime();
}

void Toggle::Group(std::vector<Handle<Toggle>> tabs) {
  for (const Handle<Toggle>& tab : tabs) {
    tab->mIsTab = true;
    tab->isOn.Subscribe([tabs, tab](bool on) {
      for (const Handle<Toggle>& other : tabs) {
        if (on && other && other != tab) other->isOn.Set(false);
      }
    });
  }
}

void Toggle::OnCreate() {
  PointerTrigger::OnCreate();
  clicks.Subscribe([this] { isOn.Set(mIsTab || !isOn.Value()); });
  isOn.Subscribe([this](bool on) {
    if (onLook) onLook->SetActive(on);
  });
}

}  // namespace engine
