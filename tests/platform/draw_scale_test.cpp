#include "platform/gl/draw_scale.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr Seconds PERIOD{1.0 / 60};

// A device whose frames take a millisecond of the game's own and the rest for the pixels drawn.
Seconds DrawingAt(float share, Seconds wholePicture) { return wholePicture * share * share; }

// The share after that many frames, and whether any of the last ten came late.
std::pair<float, bool> Settle(DrawScale& scale, Seconds wholePicture, int frames) {
  bool isLate = false;
  for (int frame = 0; frame < frames; ++frame) {
    const Seconds drawing = DrawingAt(scale.Share(), wholePicture);
    isLate = frame >= frames - 10 && (isLate || 1ms + drawing > PERIOD);
    scale.TakeFrame(1ms + drawing, drawing);
  }
  return {scale.Share(), isLate};
}

TEST(DrawScale, DrawsSmallerWhileFramesFallBehindAndNeverBelowAHalf) {
  struct Case {
    Seconds wholePicture;
    float share;  // Once settled.
    bool isLate;
  };
  const Case cases[] = {
      {10ms, 1, false},    {15ms, 1, false},    {20ms, 0.625f, false},
      {35ms, 0.5f, false}, {200ms, 0.5f, true},
  };
  for (const Case& c : cases) {
    DrawScale scale(PERIOD);
    EXPECT_EQ(Settle(scale, c.wholePicture, 600), std::pair(c.share, c.isLate))
        << c.wholePicture.count();
  }
  // Two frames far behind are enough, after the first of a change, which says nothing.
  DrawScale scale(PERIOD);
  for (int frame = 0; frame < 3; ++frame) scale.TakeFrame(30ms, 29ms);
  EXPECT_EQ(scale.Share(), 0.5f);

  // At full size, the first frame after a rest counts: it is drawn where it changed, as any other.
  for (int frame = 0; frame < 600; ++frame) scale.TakeFrame(5ms, 4ms);
  ASSERT_EQ(scale.Share(), 1);
  for (int frame = 0; frame < DrawScale::STILL_FRAMES; ++frame) scale.TakeStillFrame();
  scale.TakeNewPicture();
  scale.TakeFrame(30ms, 29ms);
  EXPECT_EQ(scale.Share(), 1) << "one slow frame";
  scale.TakeFrame(30ms, 29ms);
  EXPECT_EQ(scale.Share(), 0.5f);
}

// Nor do frames that are slow with the game's own work, or that wait for a display of 60 Hz.
TEST(DrawScale, ASlowFrameNowAndThenLowersNothing) {
  DrawScale scale(PERIOD);
  for (int frame = 0; frame < 600; ++frame) {
    const Seconds work = frame % 3 == 0 ? 40ms : 8ms;
    scale.TakeFrame(work, work);
  }
  for (int frame = 0; frame < 600; ++frame) scale.TakeFrame(50ms, 2ms);
  for (int frame = 0; frame < 600; ++frame) scale.TakeFrame(17.5ms, 16ms);
  EXPECT_EQ(scale.Share(), 1);
}

// A still picture is drawn whole, and the next motion on the same device starts where the last
// one came to.
TEST(DrawScale, ComesBackToFullSizeWhenFramesHaveRoomOrThePictureStandsStill) {
  DrawScale scale(PERIOD);
  Settle(scale, 40ms, 60);
  ASSERT_EQ(scale.Share(), 0.5f);
  EXPECT_EQ(Settle(scale, 5ms, 600).first, 1);

  Settle(scale, 40ms, 60);
  for (int frame = 1; frame < DrawScale::STILL_FRAMES; ++frame) scale.TakeStillFrame();
  EXPECT_EQ(scale.Share(), 0.5f);
  scale.TakeStillFrame();
  EXPECT_EQ(scale.Share(), 1);
  scale.TakeNewPicture();
  EXPECT_EQ(scale.Share(), 0.5f);
  EXPECT_EQ(Settle(scale, 40ms, 60), std::pair(0.5f, false)) << "the share it needs at once";
  for (int frame = 0; frame < DrawScale::STILL_FRAMES; ++frame) scale.TakeStillFrame();
  scale.TakeNewPicture();
  EXPECT_EQ(Settle(scale, 5ms, 60).first, 1) << "back at once where the time allows it";
}

}  // namespace
}  // namespace platform
