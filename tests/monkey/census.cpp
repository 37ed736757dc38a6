#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "frame/game_facade.h"
#include "monkey/checks.h"
#include "resources/pool_manager.h"
#include "ui/ui_window_base.h"

namespace kelvadra {
namespace {

// The three pieces, the two ripples and the map's medal.
constexpr int MOST_POOLED_IN_USE = 6;

// The sample banner is made when it is first needed.
constexpr int MOST_LATE_NODES = 20;

// There are as many as sounds have ever played at once, which a move full of gems decides.
constexpr int MOST_SOUND_PLAYERS = 100;

constexpr int MOST_TWEENS = 2;

// Pools fill and windows are made as the game goes on, and each control brings its own handlers.
constexpr int SUBSCRIPTIONS_PER_PIECE = 2;
constexpr int SUBSCRIPTIONS_PER_CONTROL = 4;
constexpr int MOST_OTHER_SUBSCRIPTIONS = 90;

struct Counts {
  std::map<std::string, int> nodesByWindow;
  int pooledInUse = 0;
  int soundPlayers = 0;
  int handlers = 0;
};

// The nodes of pooled objects are not counted: a pool has a capacity.
void Count(const Node& node, int* nodes, Counts& counts) {
  if (const auto* pooled = node.Get<PoolObject>(); pooled || node.Get<PoolManager>()) {
    counts.pooledInUse += pooled && !pooled->isRecycled;
    nodes = nullptr;
  } else if (const auto* window = node.Get<UIWindowBase>()) {
    nodes = &counts.nodesByWindow[window->UIClassName()];
  }
  if (node.Get<AudioSource>()) {
    ++counts.soundPlayers;
    ++counts.handlers;
  } else if (nodes) {
    ++*nodes;
  }
  if (node.Get<PointerTrigger>()) {
    counts.handlers += nodes ? SUBSCRIPTIONS_PER_CONTROL : SUBSCRIPTIONS_PER_PIECE;
  }
  for (const Node* child : node.Children()) Count(*child, nodes, counts);
}

void CheckAtMost(std::string_view what, int count, int most) {
  if (count > most) Fail(fmt::format("{} pile up: {}, where {} would do", what, count, most));
}

}  // namespace

void Census::Check() {
  Counts counts;
  for (const Node* root : Scene::Current().Roots()) Count(*root, &counts.nodesByWindow[""], counts);

  for (const auto& [window, nodes] : counts.nodesByWindow) {
    const int first = mFirstNodeCounts.try_emplace(window, nodes).first->second;
    CheckAtMost("the nodes of " + (window.empty() ? "the scene" : window), nodes,
                first + (window.empty() ? MOST_LATE_NODES : 0));
  }
  CheckAtMost("pooled objects", counts.pooledInUse,
              MOST_POOLED_IN_USE + std::ssize(User().Medals()));
  CheckAtMost("sound players", counts.soundPlayers, MOST_SOUND_PLAYERS);
  CheckAtMost("tweens", TweenRunner::Current().ActiveCount(), MOST_TWEENS);
  CheckAtMost("subscriptions", Subscription::ActiveCount(),
              MOST_OTHER_SUBSCRIPTIONS + counts.handlers);
}

}  // namespace kelvadra
