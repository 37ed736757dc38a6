/*
 * Rolls a label's number from a start to an end over time. A subscription to the frame timer works
 * out the value from the elapsed time, and storing it in the watched number makes the other
 * subscription write the label. Arriving at the end disposes both.
 */
#include "ui/number_roll_animation.h"

#include <utility>

#include "engine/host/application.h"
#include "engine/reactive/timer.h"

namespace Orvantel::UI {

void AnimationTemplateBase::AddDisposable(const Subscription& subscription) {
  if (subscription.IsActive()) mDisposables.push_back(subscription);
}

void AnimationTemplateBase::Dispose() {
  // The list is emptied before its subscriptions are disposed, so a repeated call finds nothing to
  // do.
  for (const Subscription& subscription : std::exchange(mDisposables, {})) subscription.Dispose();
}

NumberRollAnimation::NumberRollAnimation(Label& numberText, int startNum, int endNum,
                                         Seconds duration)
    : mNumberText(numberText),
      mStartNum(startNum),
      mEndNum(endNum),
      mDuration(duration),
      mDirIsAdd(endNum >= startNum),
      mCurNum(startNum) {
  AddDisposable(mCurNum.Subscribe(
      numberText, [this](int number) { mNumberText->SetText(std::to_string(number)); }));
  AddDisposable(Timer::EveryFrame().Subscribe(numberText, [this] { Step(); }));
}

void NumberRollAnimation::Step() {
  mElapsed += App().DeltaTime();
  const double progress = mDuration > 0s ? mElapsed / mDuration : 1;
  // From 10 to 20 in 2 s, 0.5 s gives 12.5, which is shown as 12.
  const double value = mStartNum + progress * (static_cast<double>(mEndNum) - mStartNum);
  const bool hasArrived = mDirIsAdd ? value >= mEndNum : value <= mEndNum;
  mCurNum.Set(hasArrived ? mEndNum : static_cast<int>(value));
  if (mCurNum.Value() == mEndNum) Dispose();
}

}  // namespace Orvantel::UI
