#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// The state behind a Tween: its delay, its passes and its actions. What one pass does is left to
// the two kinds below.
class Timeline {
 public:
  // The part of a stretch of time that was not needed; nothing while more is needed.
  using LeftOver = std::optional<Seconds>;

  virtual ~Timeline() = default;

  bool IsActive() const;
  void Kill() { mState = State::Killed; }
  LeftOver Advance(Seconds time);
  void Rewind();

  // Lets go of the actions, which often hold a reference to this very tween.
  virtual void Release();

  std::optional<Owner> owner;
  const Timeline* sequence = nullptr;
  Seconds delay{};
  int passes = 1;
  Action onStart, onComplete;

  std::variant<Ease, Curve> ease = Ease::OutQuad;
  float speed = 0;

  bool isRealTime = false;
  Seconds lastAdvance{};

 protected:
  virtual LeftOver Play(Seconds time) = 0;
  virtual void RewindPass() = 0;

 private:
  enum class State { Waiting, Playing, Complete, Killed };

  State mState = State::Waiting;
  Seconds mWaited{};
  int mPassesDone = 0;
};

// Takes one value from where it is to its target.
class MotionTimeline final : public Timeline {
 public:
  MotionTimeline(Seconds duration, std::function<Tween::Motion()> begin)
      : mDuration(duration), mBegin(std::move(begin)) {}

  void Release() override;

 private:
  LeftOver Play(Seconds time) override;
  void RewindPass() override { mElapsed = {}; }
  float Fraction() const;

  Seconds mDuration, mElapsed{};
  std::function<Tween::Motion()> mBegin;
  Tween::Motion mMotion;
};

// Steps in a row, each made of timelines that run side by side.
class SequenceTimeline final : public Timeline {
 public:
  ~SequenceTimeline() override { SequenceTimeline::Release(); }

  void Add(std::shared_ptr<Timeline> timeline, bool joinsLastStep);
  void Release() override;

 private:
  struct Track {
    std::shared_ptr<Timeline> timeline;
    std::size_t step;
  };

  LeftOver Play(Seconds time) override;
  void RewindPass() override;

  std::vector<Track> mTracks;
  std::size_t mFirstOfStep = 0;
};

}  // namespace engine
