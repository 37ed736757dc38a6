#pragma once

#include "engine/core/basics.h"

namespace platform {

// How large the picture is drawn, as a share of its area's side on the surface. A device that
// cannot fill its window in time draws fewer pixels and shows them scaled up: when frames fall
// behind, the share is lowered as far as the time they took calls for; when they come with time to
// spare it goes back up, as far as their time allows. A picture that stands still is drawn at full
// size, and the next motion starts at the share that the last one came to, since the device that
// needed it is the same. A device that keeps up never leaves the full size, nor does one whose
// frames are slow with other work than drawing, and no share is below a half, where text can still
// be read.
class DrawScale {
 public:
  static constexpr float SMALLEST = 0.5f;
  static constexpr float STEP = 0.125f;

  // A picture that stands still this many frames is drawn whole.
  static constexpr int STILL_FRAMES = 6;

  explicit DrawScale(engine::Seconds period = engine::Seconds(1.0 / 60)) : mPeriod(period) {}

  // For the picture that the frame draws now.
  float Share() const { return mStillFrames >= STILL_FRAMES ? 1 : mShare; }

  // Before it is drawn: whether the frame asks for the same picture again, or for a new one.
  void TakeStillFrame();
  void TakeNewPicture();

  // The time that a frame took from its start to the end of its new picture, and the part of it
  // spent drawing and showing the picture.
  void TakeFrame(engine::Seconds work, engine::Seconds drawing);

 private:
  float ShareWithin(engine::Seconds aim, engine::Seconds time) const;
  void SetShare(float share);
  void Restart();

  engine::Seconds mPeriod;
  float mShare = 1;           // Of a picture in motion.
  int mFrames = 0;            // Since the share changed, or the picture began to move.
  engine::Seconds mCost{};    // Smoothed over those frames.
  int mLateFrames = 0;        // The last of them that came late, in a row,
  int mFarBehindFrames = 0;   // or far behind,
  engine::Seconds mLateTime;  // and the time they took.
  int mStillFrames = 0;
};

}  // namespace platform
