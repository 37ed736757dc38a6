#pragma once

#include <memory>
#include <optional>

#include "engine/core/basics.h"

namespace engine {

class Host;

// Owns the engine's parts and takes them through each frame. One exists at a time.
class Engine {
 public:
  explicit Engine(Host& host);
  ~Engine();

  // Runs paced frames, resting between them when it can, until the application quits. Returns the
  // exit code.
  int Run();

  // One frame, as long as the host's clock has moved since the last.
  void Frame();

  // How long the loop may rest after the last frame: zero while anything moves, and nothing when
  // only input can change something.
  std::optional<Seconds> RestTime() const;

  // Set once the application has quit; frames then do nothing.
  std::optional<int> ExitCode() const;

 private:
  struct Parts;

  void HandleEvents();
  void FinishQuit();

  std::unique_ptr<Parts> mParts;
};

}  // namespace engine
