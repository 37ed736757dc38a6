/*
 * Poses nodes from curves over time and plays such clips by name. Play applies the first pose at
 * once, and OnAnimate advances the clock until the clip's longest curve has ended.
 */
#include "engine/tween/clip.h"

#include <algorithm>

#include "engine/host/application.h"

namespace engine {
namespace {

void Set(Node& node, Clip::Channel channel, float value) {
  switch (channel) {
    case Clip::Channel::X: node.position.x = value; break;
    case Clip::Channel::Y: node.position.y = value; break;
    case Clip::Channel::Scale: node.SetScale(value); break;
    case Clip::Channel::Rotation: node.rotation = value; break;
    case Clip::Channel::Opacity: node.opacity = value; break;
  }
}

}  // namespace

Seconds Clip::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
  return Seconds(length);
}

void Clip::Pose(Seconds time) const {
  const auto at = static_cast<float>(time.count());
  for (const Track& track : tracks) {
    if (track.node) Set(*track.node, track.channel, track.curve.Evaluate(at));
  }
}

void Animator::Play(std::string_view state) {
  const auto found = states.find(state);
  // An unknown state leaves the current clip playing.
  if (found == states.end()) return;
  // Points into the map, so the entry must stay there while it plays.
  mPlaying = &found->second;
  mTime = {};
  mPlaying->Pose(mTime);
  App().RequestFrame();
}

bool Animator::OnAnimate(Seconds delta) {
  if (!mPlaying) return false;
  mTime += delta;
  mPlaying->Pose(mTime);
  // Tested after posing, so that the final pose is applied before the clip is dropped.
  if (mTime >= mPlaying->Length()) mPlaying = nullptr;
  return true;
}

}  // namespace engine
