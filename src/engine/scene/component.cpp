/*
 * Keeps a component's running state in step with its own flags and its node, calling OnEnable and
 * OnDisable only at a change, and enlists it with the current scene for starts, updates and
 * animation.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  mIsEnabled = enabled;
  SyncRunning();
}

void Component::Show() const { mNode->Show(); }

void Component::Hide() const { mNode->Hide(); }

void Component::SetActive(bool active) const { mNode->SetActive(active); }

void Component::WantUpdate() {
  if (!std::exchange(mWantsUpdate, true)) Scene::Current().mToUpdate.emplace_back(this);
}

void Component::WantAnimate() {
  if (!std::exchange(mWantsAnimate, true)) Scene::Current().mToAnimate.emplace_back(this);
}

void Component::Create() {
  if (mNode->mIsDying) return;
  OnCreate();
  mIsCreated = true;
}

void Component::SyncRunning() {
  const bool shouldRun = mIsCreated && mIsEnabled && mNode->IsActiveInHierarchy();
  if (shouldRun == std::exchange(mIsRunning, shouldRun)) return;
  if (!shouldRun) return OnDisable();
  // It may be queued twice when hidden and shown before its first start; Scene::Update still
  // starts it once.
  if (!mIsStarted) Scene::Current().mToStart.emplace_back(this);
  OnEnable();
}

void Component::Destroy() {
  // The node is dying by now, so this can only stop the component: OnDisable comes before
  // OnDestroy.
  SyncRunning();
  if (mIsCreated) OnDestroy();
  MarkDestroyed();
}

}  // namespace engine
