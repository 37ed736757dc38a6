#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/scene.h"
#include "foundation/singleton.h"

namespace Orvantel {

// A scene singleton with `static constexpr MonoSingletonPath PATH{"Managers/Sound"};` is placed on
// the node that those names lead to.
struct MonoSingletonPath {
  std::string_view PathInHierarchy;
};

namespace MonoSingletonCreator {

// Makes Dispose take a singleton's ancestors with it.
inline bool IsUnitTestMode = false;

// Follows names separated by "/" from a shown node down, making the missing ones when asked to.
Node* FindSceneObject(std::string_view path, bool build);

// The name of a class without its namespace.
std::string ShortName(const std::type_info& type);

template <class T>
T& CreateComponentOnSceneObject(std::string_view path) {
  Node* node = FindSceneObject(path, true);
  if (!node) node = &Scene::Current().CreateNode("Singleton of " + ShortName(typeid(T)));
  return node->Add<T>();
}

// Adopts the scene's T or makes one; null while there is no scene.
template <class T>
T* CreateMonoSingleton() {
  if (!Scene::Exists()) return nullptr;
  T* instance = Scene::Current().Find<T>();
  if (!instance) {
    if constexpr (requires { T::PATH.PathInHierarchy; }) {
      instance = &CreateComponentOnSceneObject<T>(T::PATH.PathInHierarchy);
    } else {
      instance = &Scene::Current().CreateNode(ShortName(typeid(T))).template Add<T>();
    }
  }
  static_cast<ISingleton*>(instance)->OnSingletonCreate();
  return instance;
}

}  // namespace MonoSingletonCreator

// Base of a manager that lives on a node. It is found or made on first use, and again after it was
// destroyed.
template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  // Null once the application has quit.
  static T* Instance() {
    if (!mInstance && !mHasQuit) mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
    return mInstance.Get();
  }

  virtual void Init() {}
  void OnSingletonCreate() override {}

  virtual void Dispose() {
    Node* doomed = &GetNode();
    while (MonoSingletonCreator::IsUnitTestMode && doomed->Parent()) doomed = doomed->Parent();
    doomed->Destroy();
  }

 protected:
  MonoSingleton() = default;

  void OnApplicationQuit() override {
    mHasQuit = true;
    if (mInstance) mInstance->GetNode().Destroy();
  }
  void OnDestroy() override { mInstance = nullptr; }

 private:
  static inline Handle<T> mInstance;
  static inline bool mHasQuit = false;
};

}  // namespace Orvantel
