#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/stream.h"
#include "engine/tween/clip.h"

namespace engine {

// A clip over a skeleton's bones, with named moments.
struct SkeletalAnimation {
  struct Event {
    Seconds time;
    std::string name;
  };

  Clip clip;
  std::vector<Event> events;
};

// One playing of an animation on a track.
struct TrackEntry {
  std::string animation;
  bool loops = false;

  // For a queued entry: how far the one before it plays. Zero lets that one finish a pass.
  Seconds delay{};
  Seconds time{};
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// Animates its bones, which are the nodes below its own; what a bone carries moves with it. Each
// track plays one animation, and a higher track overrides a lower one on the bones they share.
class Skeleton : public Component {
 public:
  std::map<std::string, SkeletalAnimation, std::less<>> animations;
  float timeScale = 1;

  // Both give null for an unknown name. The first replaces the track's entries and the second
  // queues one behind them.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loops);
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loops, Seconds delay);

  TrackEntryPtr Current(int track) const;
  void ClearTracks();

  // The pose that the bones had when the skeleton was created.
  void SetToSetupPose();

  Subject<TrackEntry> starts;
  Subject<TrackEntry> completions;  // After each pass of a loop.
  Subject<TrackEntry, std::string> events;

 protected:
  void OnCreate() override;
  bool OnAnimate(Seconds delta) override;

 private:
  struct Bone {
    Handle<Node> node;
    Vec2 position, scale;
    float rotation, opacity;
  };

  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
    Seconds waited{};
    bool hasStarted = false;
  };

  void RememberBones(const Node& parent);
  bool Advance(Track& track, Seconds delta);
  void Play(TrackEntry& entry, Seconds delta);
  bool HasPlayedOut(const TrackEntry& entry) const;

  std::vector<Bone> mBones;
  std::map<int, Track> mTracks;
};

}  // namespace engine
