#pragma once

#include <memory>
#include <vector>

#include "engine/core/basics.h"
#include "engine/core/engine_part.h"

namespace engine {

class Node;
class Timeline;

// Advances the tweens that are in no sequence.
class TweenRunner : public EnginePart<TweenRunner> {
 public:
  ~TweenRunner();

  // A reservation, not a limit.
  void SetCapacity(int tweens, int sequences) { mRunning.reserve(tweens + sequences); }

  void Add(std::shared_ptr<Timeline> timeline) { mRunning.push_back(std::move(timeline)); }
  void KillOwnedBy(const Node& node);
  void Advance();

  int ActiveCount() const;
  bool NeedsFrame() const;

 private:
  std::vector<std::shared_ptr<Timeline>> mRunning;
};

}  // namespace engine
