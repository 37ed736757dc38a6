/*
 * Owns the nodes and runs the frame's calls on their components. `mNodes` holds the memory, while
 * the root and child lists hold plain pointers; a destroyed tree is cut from its list at once, but
 * its memory stays until FreeDestroyed. The call lists hold handles, so a component destroyed on
 * the way is passed over.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Components that join the list on the way have their turn in the next frame.
template <class Call>
void ForEachRunning(std::vector<Handle<Component>>& components, Call call) {
  std::erase(components, nullptr);
  // By index, since a call may add to the list and move its storage.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (component && component->IsRunning()) call(*component);
  }
}

}  // namespace

Scene::~Scene() { DestroyAll(); }

Node& Scene::CreateNode(std::string name) { return Adopt(std::move(name), nullptr); }

Node& Scene::Build(std::string name, const std::function<void(Node&)>& build) {
  Node& root = CreateNode(std::move(name));
  std::vector<Component*> added;
  auto* const outer = std::exchange(mUnderConstruction, &added);
  try {
    build(root);
  } catch (...) {
    mUnderConstruction = outer;
    // Components still listed in `added` were never created, so they are marked destroyed without
    // an OnDestroy.
    root.Destroy();
    throw;
  }
  // From here on, a component attached by a callback is created at once instead of growing `added`
  // while it is walked.
  mUnderConstruction = nullptr;
  for (Component* component : added) component->Create();
  // A second pass, so that no listed component is enabled before all of them have had their
  // OnCreate.
  for (Component* component : added) component->SyncRunning();
  mUnderConstruction = outer;
  return root;
}

Node* Scene::Find(std::string_view name) const {
  for (Node* root : mRoots) {
    if (!root->IsActive()) continue;
    if (root->name == name) return root;
    if (Node* found = root->FindDescendant(name, Hidden::Skip)) return found;
  }
  return nullptr;
}

bool Scene::Animate(Seconds delta) {
  bool moves = false;
  ForEachRunning(mToAnimate, [&](Component& component) { moves |= component.OnAnimate(delta); });
  return moves;
}

void Scene::Update() {
  // The size is read anew each round, so a component that an OnStart sets running starts in this
  // frame too.
  for (std::size_t i = 0; i < mToStart.size(); ++i) {
    Component* component = mToStart[i].Get();
    // A component that is not running stays unstarted. SyncRunning queues it again when it next
    // runs, so the list can be cleared below.
    if (component && component->IsRunning() && !std::exchange(component->mIsStarted, true)) {
      component->OnStart();
    }
  }
  mToStart.clear();
  ForEachRunning(mToUpdate, [](Component& component) {
    // A component first enabled during this walk has not had its OnStart, so it waits for the next
    // frame.
    if (component.mIsStarted) component.OnUpdate();
  });
}

void Scene::NotifyPause(bool paused) {
  for (Component* component : AllComponents()) {
    if (component->IsRunning()) component->OnApplicationPause(paused);
  }
}

void Scene::NotifyQuit() {
  for (Component* component : AllComponents()) {
    if (!component->IsDestroyed()) component->OnApplicationQuit();
  }
}

void Scene::DestroyAll() {
  while (!mRoots.empty()) mRoots.back()->Destroy();
  FreeDestroyed();
}

void Scene::FreeDestroyed() {
  if (!std::exchange(mHasDestroyed, false)) return;
  // Taken out of the list first, because a component's destructor may create or destroy nodes.
  std::vector<std::unique_ptr<Node>> destroyed;
  for (auto& node : mNodes) {
    if (node->IsDestroyed()) destroyed.push_back(std::move(node));
  }
  // The gaps are closed before `destroyed` goes out of scope and runs the destructors, which may
  // add nodes to this list.
  std::erase(mNodes, nullptr);
}

Node& Scene::Adopt(std::string name, Node* parent) {
  Node& node = *mNodes.emplace_back(std::make_unique<Node>(std::move(name)));
  node.Link(parent);
  return node;
}

void Scene::Created(Component& component) {
  if (mUnderConstruction) return mUnderConstruction->push_back(&component);
  component.Create();
  component.SyncRunning();
}

std::vector<Component*> Scene::AllComponents() const {
  std::vector<Component*> all;
  for (const Node* root : mRoots) root->CollectComponents(Hidden::Include, all);
  return all;
}

}  // namespace engine
