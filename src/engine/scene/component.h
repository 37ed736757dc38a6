#pragma once

#include "engine/core/basics.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Painter;

// Gives a node a look or a behaviour. It lives and dies with its node.
class Component : public Object {
 public:
  // Not yet known inside the constructor.
  Node& GetNode() const { return *mNode; }

  bool IsEnabled() const { return mIsEnabled; }
  void SetEnabled(bool enabled);

  // Enabled, on a node that is shown with all its ancestors.
  bool IsRunning() const { return mIsRunning; }

  void Show() const;
  void Hide() const;
  void SetActive(bool active) const;

 protected:
  // The calls that the engine makes at every frame; a component says which it wants.
  void WantUpdate();
  void WantAnimate();

  // When the component is added or, inside a template, once the whole tree stands and its fields
  // are set. A hidden component gets it too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // In the first frame in which the component runs, before any OnUpdate.
  virtual void OnStart() {}

  // After the frame's input. It does not keep the loop awake: Application::RequestFrame does.
  virtual void OnUpdate() {}

  // Before the frame's tweens, timers and input, so that whatever they set going does not jump by
  // the time that the loop slept. Returns whether something still moves.
  virtual bool OnAnimate(Seconds /*delta*/) { return false; }

  // Whenever the canvas is walked, parents first: to lay children out, sort, clip or draw.
  virtual void OnPaint(Painter& /*painter*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Painter;
  friend class Scene;

  void Create();
  void SyncRunning();
  void Destroy();

  Node* mNode = nullptr;
  bool mIsCreated = false;
  bool mIsEnabled = true;
  bool mIsRunning = false;
  bool mIsStarted = false;
  bool mWantsUpdate = false;
  bool mWantsAnimate = false;
};

}  // namespace engine
