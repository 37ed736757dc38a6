#include "platform/gl/draw_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

using namespace engine;

namespace {

// The first frame after a change draws the whole picture anew and says nothing of the others. A
// share is lowered once a few frames in a row have come late, or two far behind, so that one slow
// frame lowers nothing, and raised once many have come early.
constexpr int FRAMES_BEFORE_LOWERING = 3, FAR_FRAMES_BEFORE_LOWERING = 2;
constexpr int FRAMES_BEFORE_RAISING = 30;
constexpr double SMOOTHING = 0.2;

// A frame is late past a share of the period that leaves room for a device that waits for the
// display's own period, whose frames then take about as long as it, and far behind past the half
// of a period that it would show a period late even then. Most of a late frame must have gone into
// its picture, or drawing fewer pixels would not help.
constexpr double LATE = 1.1, FAR_BEHIND = 1.5, MOSTLY = 0.5;

// What a lowered share aims at, and what a raised one must be expected to stay within, as parts
// of the period; the time is taken to go with the pixels drawn.
constexpr double AIM = 0.7, ROOM_TO_RAISE = 0.6;

double Squared(double share) { return share * share; }

}  // namespace

void DrawScale::TakeStillFrame() { ++mStillFrames; }

// After a rest a reduced picture is drawn whole again, which says nothing of the frames to come;
// one at full size is drawn where it changed, as any other.
void DrawScale::TakeNewPicture() {
  if (std::exchange(mStillFrames, 0) < STILL_FRAMES) return;
  Restart();
  if (mShare == 1) mFrames = 1;
}

void DrawScale::TakeFrame(Seconds work, Seconds drawing) {
  if (++mFrames == 1) return;
  mCost = mFrames == 2 ? work : mCost + (work - mCost) * SMOOTHING;
  const bool isLate = work > LATE * mPeriod && drawing > MOSTLY * work;
  const bool isFarBehind = isLate && work > FAR_BEHIND * mPeriod;
  mLateFrames = isLate ? mLateFrames + 1 : 0;
  mFarBehindFrames = isFarBehind ? mFarBehindFrames + 1 : 0;
  mLateTime = mLateFrames == 1 ? work : mLateTime + work;
  if (mLateFrames == FRAMES_BEFORE_LOWERING || mFarBehindFrames == FAR_FRAMES_BEFORE_LOWERING) {
    const Seconds late = mLateTime / mLateFrames;
    return SetShare(std::min(ShareWithin(AIM * mPeriod, late), mShare - STEP));
  }
  if (mShare < 1 && mFrames > FRAMES_BEFORE_RAISING &&
      Squared(mShare + STEP) / Squared(mShare) * mCost < ROOM_TO_RAISE * mPeriod) {
    SetShare(std::max(ShareWithin(ROOM_TO_RAISE * mPeriod, mCost), mShare + STEP));
  }
}

// The largest share, in steps, whose frames the time of these ones at this share calls for.
float DrawScale::ShareWithin(Seconds aim, Seconds time) const {
  const double called = mShare * std::sqrt(aim / time);
  return static_cast<float>(std::floor(called / STEP) * STEP);
}

void DrawScale::SetShare(float share) {
  share = std::clamp(share, SMALLEST, 1.f);
  mLateFrames = mFarBehindFrames = 0;
  if (share == mShare) return;
  mShare = share;
  Restart();
}

void DrawScale::Restart() {
  mFrames = 0;
  mCost = {};
  mLateFrames = mFarBehindFrames = 0;
}

}  // namespace platform
