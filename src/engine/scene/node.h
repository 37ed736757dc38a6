#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

enum class Hidden { Skip, Include };

// An object of the scene: a rectangle in a tree, with components.
//
// The anchors are two points of the parent's rectangle, as fractions of it. The node's size is the
// distance between them plus `sizeDelta`, and its pivot lies `position` away from them. Everything
// is centred unless set otherwise. The fields are read whenever the canvas is drawn, so they can
// simply be assigned.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;

  Vec2 position{};  // The anchored position.
  Vec2 sizeDelta{};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, counter-clockwise.
  float z = 0;         // Of two canvases that sort alike, the greater is further back.
  float opacity = 1;   // Multiplies the alpha of everything in and below the node.
  int layer = 0;       // 0 to 31: a camera draws the layers of its mask.

  explicit Node(std::string name) : name(std::move(name)) {}

  Node* Parent() const { return mParent; }
  std::span<Node* const> Children() const { return mChildren; }
  Node& AddChild(std::string childName);

  // Makes the node the parent's last child, or a root. It keeps its world position and rotation,
  // and its own scale.
  void SetParent(Node* parent);
  void SetParent(Node& parent) { SetParent(&parent); }

  // Makes the node the parent's last child, at the parent's origin and unturned.
  void PlaceUnder(Node& parent);

  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Follows names separated by "/" from this node down.
  Node* Find(std::string_view path) const;

  // The first node of that name anywhere below.
  Node* FindDescendant(std::string_view wanted, Hidden hidden = Hidden::Include) const;

  bool IsActive() const { return mIsActive; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // With everything below it. Handles read as null at once; the memory goes at the frame's end.
  void Destroy();

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // Every T of this node, hidden or not, and of those below it, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
    std::vector<T*> all;
    for (Component* component : ComponentsInTree(hidden)) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* GetInChildren(Hidden hidden = Hidden::Skip) const {
    const std::vector<T*> all = GetAllInChildren<T>(hidden);
    return all.empty() ? nullptr : all.front();
  }

  // On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !mParent ? found : mParent->GetInParents<T>();
  }

  std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }

  void SetScale(float uniform) { scale = {uniform, uniform}; }
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }

  // Covers the parent, less the margins.
  void Stretch(Insets margins = {});

  Vec2 Size() const { return SizeIn(ParentRect()); }
  void SetSize(Vec2 size);

  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return RectIn(ParentRect()); }

  // The lower left and the upper right corner, each measured from its anchor.
  Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

  // The pivot in the parent's space.
  Vec2 LocalPosition() const { return position + AnchorPointIn(ParentRect()); }
  void SetLocalPosition(Vec2 local) { position = local - AnchorPointIn(ParentRect()); }

  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Vec2 LocalToWorld(Vec2 local) const { return ToWorld().Point(local); }
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

  // For a walk down the tree, which knows the parent's rectangle already.
  Rect RectIn(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const;

 private:
  friend class Component;
  friend class Scene;

  Rect ParentRect() const { return mParent ? mParent->LocalRect() : Rect{}; }
  Vec2 SizeIn(const Rect& parentRect) const;
  Vec2 AnchorPointIn(const Rect& parentRect) const;
  float WorldRotation() const;

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree(Hidden hidden) const;
  void CollectComponents(Hidden hidden, std::vector<Component*>& all) const;
  std::vector<Node*>& Siblings() const;
  void Link(Node* parent);
  void SyncRunning();
  void MarkTreeDying();
  void MarkTreeDestroyed();

  Node* mParent = nullptr;
  std::vector<Node*> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  bool mIsActive = true;
  bool mIsDying = false;
};

// As a parameter it takes a node or one of its components, by reference, pointer or handle.
class NodeRef {
 public:
  NodeRef(Node& node) : mNode(&node) {}
  NodeRef(const Component& component) : mNode(&component.GetNode()) {}
  template <class T>
  NodeRef(T* object) : NodeRef(*object) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

  Node& operator*() const { return *mNode; }
  Node* operator->() const { return mNode; }

 private:
  Node* mNode;
};

}  // namespace engine
