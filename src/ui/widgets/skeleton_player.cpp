/*
 * Drives track 0 of a skeleton. Play and PlayDelayed both pass through Prepare, which looks for
 * the skeleton if it is not there, stores the animation's name and callback, and subscribes on
 * first use. The skeleton's signals then arrive in Tell, which hands on those of the stored
 * animation alone.
 */
#include "ui/widgets/skeleton_player.h"

#include <utility>

#include "foundation/log_manager.h"

namespace Orvantel::UI {

void SkeletonPlayer::OnCreate() {
  mState = GetNode().GetInChildren<Skeleton>(Hidden::Include);
  if (!mState) LogManager::LogError("the animation data of ", GetNode().name, " is missing");
}

TrackEntryPtr SkeletonPlayer::Play(std::string_view animation, Options options) {
  // Read first, because the options are moved away in the next statement.
  const bool loop = options.loop;
  if (!Prepare(animation, std::move(options))) return nullptr;
  return mState->SetAnimation(0, animation, loop);
}

TrackEntryPtr SkeletonPlayer::PlayDelayed(std::string_view animation, Seconds delay,
                                          Options options) {
  const bool loop = options.loop;
  if (!Prepare(animation, std::move(options))) return nullptr;
  return mState->AddAnimation(0, animation, loop, delay);
}

void SkeletonPlayer::Reset() {
  if (mState) mState->SetToSetupPose();
}

bool SkeletonPlayer::IsPlaying(std::string_view animation) const {
  const TrackEntryPtr current = mState ? mState->Current(0) : nullptr;
  return current && current->animation == animation;
}

bool SkeletonPlayer::Prepare(std::string_view animation, Options options) {
  if (!mState) {
    mState = GetNode().GetInChildren<Skeleton>(Hidden::Include);
    // A skeleton found anew has not been subscribed to, so Listen has to run again.
    mIsSubscribed = false;
  }
  if (!mState) {
    LogManager::LogError("the source data of the animation ", animation, " is missing");
    return false;
  }
  // This takes effect at once, even for PlayDelayed: an animation that is still playing under
  // another name is no longer reported.
  mAnimation = animation;
  mCallback = std::move(options.callback);
  if (options.clearTrack) mState->ClearTracks();
  mState->timeScale = options.timeScale;
  // Later plays need no new subscription, since Tell reads the stored name and callback when a
  // signal comes.
  if (!std::exchange(mIsSubscribed, true)) Listen();
  return true;
}

void SkeletonPlayer::Listen() {
  mState->events.Subscribe(this, std::bind_front(&SkeletonPlayer::Tell, this));
  mState->completions.Subscribe(this, [this](const TrackEntry& entry) { Tell(entry, "Complete"); });
  mState->starts.Subscribe(this, [this](const TrackEntry& entry) { Tell(entry, "Start"); });
}

void SkeletonPlayer::Tell(const TrackEntry& entry, std::string_view what) const {
  // A copy, since the callback may play the next animation with another one.
  const Callback callback = mCallback;
  if (callback && entry.animation == mAnimation) callback(what);
}

}  // namespace Orvantel::UI
