/*
 * Plays named animations on numbered tracks over the nodes below the component's own. SetAnimation
 * and AddAnimation only fill a track; OnAnimate then moves it on through Advance, which picks the
 * entry, and Play, which poses the bones. An animation must stay in the map while an entry names
 * it, or `at` throws.
 */
#include "engine/skeleton/skeleton.h"

#include <utility>

#include "engine/host/application.h"

namespace engine {

TrackEntryPtr Skeleton::SetAnimation(int track, std::string_view name, bool loops) {
  if (!animations.contains(name)) return nullptr;
  App().RequestFrame();
  // Replaces the whole track, so its queue, wait and started flag go too.
  mTracks[track] = {std::make_shared<TrackEntry>(TrackEntry{std::string(name), loops})};
  return mTracks[track].current;
}

TrackEntryPtr Skeleton::AddAnimation(int track, std::string_view name, bool loops, Seconds delay) {
  if (!animations.contains(name)) return nullptr;
  App().RequestFrame();
  return mTracks[track].queue.emplace_back(
      std::make_shared<TrackEntry>(TrackEntry{std::string(name), loops, delay}));
}

TrackEntryPtr Skeleton::Current(int track) const {
  const auto found = mTracks.find(track);
  return found == mTracks.end() ? nullptr : found->second.current;
}

// The tracks themselves stay, since a handler may clear them while one is being advanced.
void Skeleton::ClearTracks() {
  for (auto& [number, track] : mTracks) track = {};
}

void Skeleton::SetToSetupPose() {
  for (const Bone& bone : mBones) {
    if (!bone.node) continue;
    bone.node->position = bone.position;
    bone.node->scale = bone.scale;
    bone.node->rotation = bone.rotation;
    bone.node->opacity = bone.opacity;
  }
}

void Skeleton::OnCreate() {
  RememberBones(GetNode());
  WantAnimate();
}

bool Skeleton::OnAnimate(Seconds delta) {
  bool moves = false;
  // Tracks come in rising number, so a higher one poses last. `|=` has no short cut, so each is
  // advanced.
  for (auto& [number, track] : mTracks) moves |= Advance(track, delta * timeScale);
  return moves;
}

void Skeleton::RememberBones(const Node& parent) {
  for (Node* bone : parent.Children()) {
    mBones.push_back({bone, bone->position, bone->scale, bone->rotation, bone->opacity});
    RememberBones(*bone);
  }
}

bool Skeleton::Advance(Track& track, Seconds delta) {
  if (!track.queue.empty()) {
    const Seconds delay = track.queue.front()->delay;
    const Seconds pass = track.current ? animations.at(track.current->animation).clip.Length() : 0s;
    // With no delay and a current clip of 2s, the next entry takes over once 2s have been waited;
    // a delay of 0.5s cuts in after 0.5s.
    if (track.waited >= (delay > 0s ? delay : pass)) {
      track.current = track.queue.front();
      track.queue.pop_front();
      track.waited = {};
      track.hasStarted = false;
    }
  }
  track.waited += delta;

  const TrackEntryPtr entry = track.current;
  if (!entry || (track.hasStarted && HasPlayedOut(*entry))) return !track.queue.empty();
  // The flag is set before the handlers run, as one that calls SetAnimation resets it for the new
  // entry. The copied pointer keeps this entry alive for Play.
  if (!std::exchange(track.hasStarted, true)) starts.Emit(*entry);
  Play(*entry, delta);
  return true;
}

void Skeleton::Play(TrackEntry& entry, Seconds delta) {
  const SkeletalAnimation& animation = animations.at(entry.animation);
  const Seconds length = animation.clip.Length();
  const Seconds from = std::exchange(entry.time, entry.time + delta);
  const bool repeats = entry.loops && length > 0s;
  const auto passAt = [&](Seconds time) { return repeats ? static_cast<int>(time / length) : 0; };

  animation.clip.Pose(entry.time - passAt(entry.time) * length);
  // One step may span passes: in a 2s loop, going from 1.5s to 2.5s visits passes 0 and 1, so
  // events at 1.8s and 0.2s both fire, with one completion between.
  for (int pass = passAt(from); pass <= passAt(entry.time); ++pass) {
    for (const SkeletalAnimation::Event& event : animation.events) {
      const Seconds time = pass * length + event.time;
      if (from <= time && time < entry.time) events.Emit(entry, event.name);
    }
    if (entry.time >= (pass + 1) * length) completions.Emit(entry);
  }
}

bool Skeleton::HasPlayedOut(const TrackEntry& entry) const {
  const Seconds length = animations.at(entry.animation).clip.Length();
  return entry.time >= length && !(entry.loops && length > 0s);
}

}  // namespace engine
