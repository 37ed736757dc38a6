#pragma once

#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

inline constexpr int FOR_EVER = -1;

// A change over time. It runs from the next frame on, whether or not this reference to it is kept,
// and ends with its owner. Copies share the one tween, and a default one has ended.
class Tween {
 public:
  // What a tween does, made when it starts, after its delay, which is when start values are read.
  struct Motion {
    std::function<void(float fraction)> apply;
    float distance = 0;
  };

  Tween() = default;
  Tween(const Owner& owner, Seconds duration, std::function<Motion()> begin);

  // Without either, a tween eases with OutQuad.
  Tween Ease(engine::Ease ease) const;
  Tween Ease(const Curve& curve) const;

  Tween Delay(Seconds delay) const;

  // Each pass starts again from the values that the first one read.
  Tween Loops(int passes) const;

  // Takes as long as the distance needs, in place of its duration.
  Tween AtSpeed(float unitsPerSecond) const;

  // Goes on while the application is paused.
  Tween InRealTime() const;

  // Each replaces an earlier action of its kind.
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;

  // Stops the tween where it is; it does not complete.
  void Kill() const;

 protected:
  friend class Sequence;

  std::shared_ptr<Timeline> mTimeline;

 private:
  template <class Field, class Value>
  Tween With(Field Timeline::*field, Value&& value) const;
};

// Steps, one after the other. A tween that is added belongs to the sequence from then on. A
// sequence starts when it is made, so a field that only remembers one is a Tween.
class Sequence : public Tween {
 public:
  Sequence();
  explicit Sequence(const Owner& owner);

  Sequence Append(const Tween& tween) const;

  // Runs beside the last step, which then lasts until both are done.
  Sequence Join(const Tween& tween) const;

  Sequence Wait(Seconds time) const;
  Sequence Call(Action action) const;
};

// Kills the tweens that the node or one of its components owns, but not those inside a sequence.
void KillTweens(NodeRef node);

// Tweens a float, a Vec2 or a Color from what `get` returns when the tween starts.
template <class T>
Tween ValueTo(const Owner& owner, std::type_identity_t<std::function<T()>> get,
              std::type_identity_t<std::function<void(T)>> set, T to, Seconds duration) {
  return Tween(owner, duration, [=] {
    const T from = get();
    Tween::Motion motion{[=](float fraction) { set(Lerp(from, to, fraction)); }};
    if constexpr (std::is_same_v<T, float>) motion.distance = std::abs(to - from);
    if constexpr (std::is_same_v<T, Vec2>) motion.distance = Length(to - from);
    return motion;
  });
}

// Tweens a field of the owner.
template <class T>
Tween FieldTo(const Owner& owner, T& field, std::type_identity_t<T> to, Seconds duration) {
  return ValueTo<T>(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}  // namespace engine
