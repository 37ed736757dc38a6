/*
 * Takes effects from their pools, plays them under a parent node and gives them back. A timed
 * effect returns itself when its lifetime is over, while the touch effect stays out until the
 * caller's handle is used to return it.
 */
#include "puzzle/board/effects.h"

#include "config/res.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/timer.h"
#include "foundation/node_extensions.h"
#include "resources/pool_manager.h"
#include "ui/sorting_layers.h"
#include "ui/ui_manager.h"

namespace OrvantelGame {
namespace {

Node& Play(std::string_view path, Node& parent) {
  Node& effect = PoolManager::Instance()->Take(path);
  effect.PlaceUnder(parent);
  effect.Show();
  if (auto* particles = effect.GetInChildren<ParticleSystem>()) particles->Play();
  return effect;
}

void Return(std::string_view path, Node& effect) {
  effect.Hide();
  PoolManager::Instance()->Return(path, effect);
}

}  // namespace

Node& PlayPooledEffect(const std::string& path, NodeRef parent, Seconds lifetime) {
  Node& effect = Play(path, *parent);
  // The path is copied into the callback, which runs after the caller's string may be gone.
  Timer::After(lifetime).Subscribe(effect, [path, &effect] { Return(path, effect); });
  return effect;
}

void PlayTouchEffect(Handle<Node>& last, NodeRef parent, Vec2 screen) {
  // The previous ripple goes back first, because the handle can remember only one.
  ReturnTouchEffect(last);
  last = Play(Res::PREFAB_TOUCH_VFX, *parent);
  SetLayer(last->GetOrAdd<Canvas>(), SortingLayer::GAME_UI, 20);
  last->SetScale(0.7f);
  last->SetLocalPosition(UIManager::Instance()->uiCamera->ScreenToLocal(screen, parent));
}

void ReturnTouchEffect(Handle<Node>& last) {
  // The handle is emptied before the return, so a second call finds nothing and cannot return the
  // same node twice.
  if (const Handle<Node> effect = std::exchange(last, {})) Return(Res::PREFAB_TOUCH_VFX, *effect);
}

}  // namespace OrvantelGame
