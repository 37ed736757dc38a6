#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {

// A keyframed animation of some nodes. The times of its keys are in seconds.
struct Clip {
  enum class Channel { X, Y, Scale, Rotation, Opacity };

  struct Track {
    Handle<Node> node;
    Channel channel;
    Curve curve;
  };

  std::vector<Track> tracks;

  // Up to its last key.
  Seconds Length() const;
  void Pose(Seconds time) const;
};

// Plays one of its clips at a time, while its node is shown.
class Animator : public Component {
 public:
  std::map<std::string, Clip, std::less<>> states;

  // Takes the clip's first pose at once. A name that is unknown changes nothing.
  void Play(std::string_view state);
  bool IsPlaying() const { return mPlaying != nullptr; }

 protected:
  void OnCreate() override { WantAnimate(); }
  bool OnAnimate(Seconds delta) override;

 private:
  const Clip* mPlaying = nullptr;
  Seconds mTime{};
};

}  // namespace engine
