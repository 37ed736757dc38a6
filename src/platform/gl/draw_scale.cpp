#include "platform/gl/draw_scale.h"

#include <algorithm>
#include <cmath>

namespace platform {

using namespace engine;

namespace {

// The first frame after a change draws the whole picture anew and says nothing of the others. A
// share is lowered once a few frames in a row have come late, so that one slow frame lowers
// nothing, and raised once many have come early.
constexpr int FRAMES_BEFORE_LOWERING = 3;
constexpr int FRAMES_BEFORE_RAISING = 30;
constexpr double SMOOTHING = 0.2;

// A frame is late past a share of the period that leaves room for a device that waits for the
// display's own period, whose frames then take about as long as it. Most of a late frame must have
// gone into its picture, or drawing fewer pixels would not help.
constexpr double LATE = 1.1, MOSTLY = 0.5;

// What a lowered share aims at, and what a raised one must be expected to stay within, as parts
// of the period; the time is taken to go with the pixels drawn.
constexpr double AIM = 0.7, ROOM_TO_RAISE = 0.6;

double Squared(double share) { return share * share; }

}  // namespace

void DrawScale::TakeFrame(Seconds work, Seconds drawing) {
  mStillFrames = 0;
  if (++mFrames == 1) return;
  mCost = mFrames == 2 ? work : mCost + (work - mCost) * SMOOTHING;
  const bool isLate = work > LATE * mPeriod && drawing > MOSTLY * work;
  mLateFrames = isLate ? mLateFrames + 1 : 0;
  mLateTime = mLateFrames == 1 ? work : mLateTime + work;
  if (mLateFrames == FRAMES_BEFORE_LOWERING) {
    const Seconds late = mLateTime / mLateFrames;
    const double called = mShare * std::sqrt(AIM * mPeriod / late);
    return SetShare(std::min(static_cast<float>(std::floor(called / STEP) * STEP), mShare - STEP));
  }
  const double growth = Squared(mShare + STEP) / Squared(mShare);
  if (mShare < 1 && mFrames > FRAMES_BEFORE_RAISING && mCost * growth < ROOM_TO_RAISE * mPeriod) {
    SetShare(mShare + STEP);
  }
}

void DrawScale::TakeStillFrame() {
  if (++mStillFrames >= STILL_FRAMES) SetShare(1);
}

void DrawScale::SetShare(float share) {
  share = std::clamp(share, SMALLEST, 1.f);
  mLateFrames = 0;
  if (share == mShare) return;
  mShare = share;
  mFrames = 0;
  mCost = {};
}

}  // namespace platform
