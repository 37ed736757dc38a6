/*
 * Maintains the tree of nodes and carries each change down to their components. Siblings picks the
 * list that holds a node by `mParent`, so a node must leave its old list before that field
 * changes. Showing, hiding or moving a node ends in SyncRunning. Destroy first marks the whole
 * tree as dying, after which its nodes cannot be moved and whatever is added to them is destroyed
 * at once.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

Node& Node::AddChild(std::string childName) {
  Node& child = Scene::Current().Adopt(std::move(childName), this);
  if (mIsDying) child.Destroy();
  return child;
}

void Node::SetParent(Node* parent) {
  if (mIsDying) return;
  if (parent && parent->mIsDying) return Destroy();
  // World values must be read under the old parent. A node turned 90 degrees in the world gets a
  // rotation of 60 under a parent turned 30.
  const Vec2 worldPosition = WorldPosition();
  const float worldRotation = WorldRotation();
  std::erase(Siblings(), this);
  Link(parent);
  rotation = worldRotation - (parent ? parent->WorldRotation() : 0);
  SetWorldPosition(worldPosition);
  SyncRunning();
}

void Node::PlaceUnder(Node& parent) {
  SetParent(parent);
  SetLocalPosition({});
  rotation = 0;
}

void Node::SetAsFirstSibling() {
  if (mIsDying) return;
  std::erase(Siblings(), this);
  Siblings().insert(Siblings().begin(), this);
}

void Node::SetAsLastSibling() {
  if (mIsDying) return;
  std::erase(Siblings(), this);
  Siblings().push_back(this);
}

Node* Node::Find(std::string_view path) const {
  // For "a/b/c" the child "a" is asked for "b/c". Only the first child of a name is followed; a
  // later namesake is not tried.
  const std::size_t slash = path.find('/');
  const auto child = std::ranges::find(mChildren, path.substr(0, slash), &Node::name);
  if (child == mChildren.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view wanted, Hidden hidden) const {
  // Depth first: a match deep below the first child comes before the second child itself.
  for (Node* child : mChildren) {
    if (hidden == Hidden::Skip && !child->mIsActive) continue;
    if (child->name == wanted) return child;
    if (Node* found = child->FindDescendant(wanted, hidden)) return found;
  }
  return nullptr;
}

bool Node::IsActiveInHierarchy() const {
  return mIsActive && !mIsDying && (!mParent || mParent->IsActiveInHierarchy());
}

void Node::SetActive(bool active) {
  if (active == mIsActive) return;
  mIsActive = active;
  SyncRunning();
}

void Node::Destroy() {
  if (mIsDying) return;
  // The tree is closed to changes before any of its components hears of the end.
  MarkTreeDying();
  // The list is a copy, so a callback may attach more components meanwhile; Attach destroys those
  // itself.
  for (Component* component : ComponentsInTree(Hidden::Include)) component->Destroy();
  std::erase(Siblings(), this);
  mParent = nullptr;
  MarkTreeDestroyed();
  Scene::Current().mHasDestroyed = true;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *mComponents.emplace_back(std::move(component));
  added.mNode = this;
  // Without Create the component hears neither OnCreate nor OnDestroy. The node still owns it, so
  // the returned reference holds until the node is freed.
  if (mIsDying) {
    added.Destroy();
  } else {
    Scene::Current().Created(added);
  }
  return added;
}

std::vector<Component*> Node::ComponentsInTree(Hidden hidden) const {
  std::vector<Component*> all;
  CollectComponents(hidden, all);
  return all;
}

void Node::CollectComponents(Hidden hidden, std::vector<Component*>& all) const {
  for (const auto& component : mComponents) all.push_back(component.get());
  for (const Node* child : mChildren) {
    if (hidden == Hidden::Include || child->mIsActive) child->CollectComponents(hidden, all);
  }
}

std::vector<Node*>& Node::Siblings() const {
  return mParent ? mParent->mChildren : Scene::Current().mRoots;
}

void Node::Link(Node* parent) {
  mParent = parent;
  Siblings().push_back(this);
}

// By index, because OnEnable and OnDisable may add to either list.
void Node::SyncRunning() {
  for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->SyncRunning();
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    // Nothing below a hidden child runs, and no change above it can alter that, so its branch is
    // skipped.
    if (mChildren[i]->mIsActive) mChildren[i]->SyncRunning();
  }
}

void Node::MarkTreeDying() {
  mIsDying = true;
  for (Node* child : mChildren) child->MarkTreeDying();
}

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  for (Node* child : mChildren) child->MarkTreeDestroyed();
}

}  // namespace engine
