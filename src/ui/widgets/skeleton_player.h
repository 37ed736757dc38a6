#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Plays the animations of the skeleton in or below its node, one at a time.
class SkeletonPlayer : public Component {
 public:
  // Hears "Start", the name of each of the animation's own events, and "Complete".
  using Callback = std::function<void(std::string_view)>;

  struct Options {
    float timeScale = 1;
    Callback callback;
    bool loop = false;
    bool clearTrack = false;
  };

  // Both give null when there is no skeleton or it has no such animation.
  TrackEntryPtr Play(std::string_view animation, Options options);
  TrackEntryPtr PlayDelayed(std::string_view animation, Seconds delay, Options options);

  // Puts the skeleton into its setup pose.
  void Reset();

  bool IsPlaying(std::string_view animation) const;
  Skeleton* AnimationState() const { return mState.Get(); }

 protected:
  void OnCreate() override;

 private:
  bool Prepare(std::string_view animation, Options options);
  void Listen();
  void Tell(const TrackEntry& entry, std::string_view what) const;

  Handle<Skeleton> mState;
  Callback mCallback;
  bool mIsSubscribed = false;
  std::string mAnimation;
};

}  // namespace Orvantel::UI
