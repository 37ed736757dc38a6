#pragma once

#include "engine/canvas/graphic.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace engine {

// A trigger that sinks under the finger.
class Button : public PointerTrigger {
 public:
  // The node that shrinks while pressed. It is apart from the button's own, which the game may be
  // scaling at the same time.
  Handle<Node> face;
  float pressedScale = 0.93f;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ScaleFace(float scale, Seconds duration, Ease ease);

  Tween mFeedback;
};

// A switch that a click flips.
class Toggle : public PointerTrigger {
 public:
  explicit Toggle(bool on = false) : isOn(on) {}

  // Emits on subscription and on every change, also one made by code.
  Watched<bool> isOn;

  // Shown while the toggle is on.
  Handle<Node> onLook;

  // The toggle's main picture; the toggle itself leaves it alone.
  Handle<Graphic> targetGraphic;

  // Makes tabs of toggles: one is on at a time, and a click cannot switch it off.
  static void Group(std::vector<Handle<Toggle>> tabs);

 protected:
  void OnCreate() override;

 private:
  bool mIsTab = false;
};

}  // namespace engine
