#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine_part.h"
#include "engine/scene/node.h"

namespace engine {

// Owns every node. There is one scene, and it lasts as long as the application.
class Scene : public EnginePart<Scene> {
 public:
  Scene() = default;
  ~Scene();

  // A new root at the world's origin.
  Node& CreateNode(std::string name);

  // A new root that `build` fills. The components that it adds get OnCreate when it has returned.
  Node& Build(std::string name, const std::function<void(Node&)>& build);

  std::span<Node* const> Roots() const { return mRoots; }
  std::size_t NodeCount() const { return mNodes.size(); }

  // The first shown node of that name, or the first shown component of that type.
  Node* Find(std::string_view name) const;
  template <class T>
  T* Find() const {
    for (const Node* root : mRoots) {
      if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
  }

  // The steps of a frame and of the application's life, which the engine takes.
  bool Animate(Seconds delta);
  void Update();
  bool HasComponentsToStart() const { return !mToStart.empty(); }
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyAll();
  void FreeDestroyed();

 private:
  friend class Component;
  friend class Node;

  Node& Adopt(std::string name, Node* parent);
  void Created(Component& component);
  std::vector<Component*> AllComponents() const;

  std::vector<std::unique_ptr<Node>> mNodes;
  std::vector<Node*> mRoots;
  std::vector<Handle<Component>> mToStart, mToUpdate, mToAnimate;
  std::vector<Component*>* mUnderConstruction = nullptr;
  bool mHasDestroyed = false;
};

}  // namespace engine
