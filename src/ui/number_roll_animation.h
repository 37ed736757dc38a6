#pragma once

#include <vector>

#include "engine/reactive/stream.h"
#include "engine/text/label.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Base of an animation that runs on subscriptions. They end with it.
class AnimationTemplateBase {
 public:
  AnimationTemplateBase() = default;
  AnimationTemplateBase(const AnimationTemplateBase&) = delete;
  AnimationTemplateBase& operator=(const AnimationTemplateBase&) = delete;
  virtual ~AnimationTemplateBase() { Dispose(); }

  void AddDisposable(const Subscription& subscription);
  void Dispose();

 private:
  std::vector<Subscription> mDisposables;
};

// Counts a label from one number to another at an even pace, starting at once.
class NumberRollAnimation final : public AnimationTemplateBase {
 public:
  NumberRollAnimation(Label& numberText, int startNum, int endNum, Seconds duration);

 private:
  void Step();

  Handle<Label> mNumberText;
  int mStartNum, mEndNum;
  Seconds mDuration;
  bool mDirIsAdd;
  Watched<int> mCurNum;
  Seconds mElapsed{};
};

}  // namespace Orvantel::UI
