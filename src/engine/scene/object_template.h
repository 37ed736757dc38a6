#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"

namespace engine {

// A recipe for a tree of nodes: a function that fills a new root and sets its components' fields.
class ObjectTemplate final : public Asset {
 public:
  using Builder = std::function<void(Node& root)>;

  ObjectTemplate(std::string name, Builder builder)
      : mName(std::move(name)), mBuilder(std::move(builder)) {}

  // A new root at the world's origin.
  Node& Instantiate() const { return Scene::Current().Build(mName, mBuilder); }

 private:
  std::string mName;
  Builder mBuilder;
};

}  // namespace engine
