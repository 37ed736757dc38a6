#include "foundation/mono_singleton.h"

#include <cstdlib>
#include <memory>
#include <ranges>

#include <cxxabi.h>

namespace Orvantel::MonoSingletonCreator {

Node* FindSceneObject(std::string_view path, bool build) {
  Scene& scene = Scene::Current();
  Node* node = nullptr;
  for (const auto segment : std::views::split(path, '/')) {
    const std::string name(segment.begin(), segment.end());
    Node* next = node ? node->Find(name) : scene.Find(name);
    if (!next && !build) return nullptr;
    if (!next) next = node ? &node->AddChild(name) : &scene.CreateNode(name);
    node = next;
  }
  return node;
}

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace Orvantel::MonoSingletonCreator
