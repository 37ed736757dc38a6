/*
 * Checks how pooled nodes are built, parked and handed out again. A template registered through
 * the fixture counts in `made` how often it is built, and the tests compare node addresses and
 * handles to tell reuse from a new build. InitPool only starts the preload, whose work falls into
 * later frames, so its tests run frames before they count.
 */
#include "resources/pool_manager.h"

#include <gmock/gmock.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "foundation/log_manager.h"
#include "support/captured_log.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Mark final : Component {};

struct PoolManagerTest : testing::Test {
  void Register(std::string_view path) {
    Assets().RegisterTemplate(path, [this](Node& root) {
      root.Add<Mark>();
      // Scale 3 and hidden mark a fresh build: the first instance that a pool hands out still has
      // them, while the second arrives with scale 1 and active.
      root.SetScale(3);
      root.Hide();
      ++made;
    });
  }

  CapturedLog log;
  TestEngine test;
  // Members are built in order, so the engine above must come before the line that asks for the
  // instance.
  PoolManager& pools = *PoolManager::Instance();
  int made = 0;
};

TEST_F(PoolManagerTest, APoolMadeOnDemandParksTwoAndReusesTheOldestFirst) {
  OrvantelLog::enabled = true;
  Register("tip");
  const Handle<Node> first = pools.Take("tip"), second = pools.Take("tip");
  const Handle<Mark> third = pools.Take<Mark>("tip");
  EXPECT_EQ(first->scale.x, 3);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(second->scale.x, 1);
  EXPECT_TRUE(second->IsActive());

  second->position = {5, 7};
  second->SetScale(2);
  EXPECT_TRUE(pools.Return("tip", second));
  EXPECT_FALSE(pools.Return("tip", second));
  EXPECT_TRUE(pools.Return("tip", first));
  // Two nodes are parked already, so this one is destroyed instead and the capacity line is
  // logged, yet Return still answers true.
  EXPECT_TRUE(pools.Return("tip", third));
  EXPECT_FALSE(third);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("capacity")));

  EXPECT_EQ(&pools.Take("tip"), second.Get());
  // Parking moved the node away from {5, 7}, and Take restores neither position nor scale.
  EXPECT_EQ(second->WorldPosition(), Vec2(99999, 99999));
  EXPECT_EQ(second->scale.x, 2);
  EXPECT_TRUE(second->IsActiveInHierarchy());
  EXPECT_TRUE(pools.Return("tip", second));
  EXPECT_EQ(&pools.Take("tip"), first.Get());
}

TEST_F(PoolManagerTest, AWindowBelongsToNoPool) {
  OrvantelLog::enabled = true;
  EXPECT_EQ(pools.TakeUIWindow("dialog"), nullptr);
  Register("dialog");
  Node* window = pools.TakeUIWindow("dialog");
  EXPECT_FALSE(pools.Return("dialog", window));
  EXPECT_EQ(window->Parent(), nullptr);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("dialog is not registered")));
}

TEST_F(PoolManagerTest, ADestroyedInstanceIsNeverHandedOut) {
  Register("tip");
  Node& parked = pools.Take("tip");
  Node& taken = pools.Take("tip");
  pools.Return("tip", parked);
  parked.Destroy();
  taken.Destroy();
  // Asked before the next frame, while the node still exists although it has been destroyed.
  EXPECT_FALSE(pools.Return("tip", taken));
  test.Frames();
  EXPECT_FALSE(pools.Take("tip").IsDestroyed());
  EXPECT_EQ(made, 3);
}

TEST_F(PoolManagerTest, ThePreloadFillsThePoolsOnceAndPassesOverMissingTemplates) {
  const std::pair<std::string_view, int> counts[] = {{Res::VFX_ELIMINATE_SQ_RED, 3},
                                                     {Res::PREFAB_SHAPE_5, 2},
                                                     {Res::PREFAB_SHAPE_6, 1},
                                                     {Res::PREFAB_SHAPE_68, 1},
                                                     {Res::PREFAB_COMMON_FLOAT_TIPS, 0}};
  for (const auto& [path, count] : counts) Register(path);
  pools.InitPool();
  pools.InitPool();
  pools.Take(Res::PREFAB_SHAPE_5);
  EXPECT_FALSE(pools.IsInited());

  test.Frames();
  EXPECT_TRUE(pools.IsInited());
  pools.InitPool();
  test.Frames();
  for (const auto& [path, count] : counts) EXPECT_EQ(pools.GetCachedItemCount(path), count) << path;
  // The pools hold 3 + 2 + 1 + 1 = 7, and the eighth is the PREFAB_SHAPE_5 instance taken before
  // the preload ran. Three calls of InitPool fill them once.
  EXPECT_EQ(made, 8);
  EXPECT_TRUE(pools.Return(Res::PREFAB_COMBO, pools.Take(Res::PREFAB_COMBO)));
}

TEST_F(PoolManagerTest, AManagerThatGoesDuringThePreloadMakesNothing) {
  Register(Res::PREFAB_COMBO);
  pools.InitPool();
  pools.Dispose();
  test.Frames(2);
  EXPECT_EQ(made, 0);
}

TEST_F(PoolManagerTest, SpareObjectsGoRoundInOrder) {
  Node& parent = Scene::Current().CreateNode("parent");
  EXPECT_EQ(pools.GetFromPool(), nullptr);
  Node& spare = pools.TakeGameObject(parent);
  pools.ReturnGameObject(spare);
  EXPECT_FALSE(spare.IsActive());
  EXPECT_EQ(&pools.TakeGameObject(parent), &spare);
  EXPECT_TRUE(spare.IsActive());
  EXPECT_EQ(spare.WorldPosition(), parent.WorldPosition());

  pools.ClearAll();
  pools.ClearAll();
  // Counted after two clears, so the second may not add another batch to the first.
  EXPECT_EQ(pools.GetNode().Children().size(), 256u);
}

}  // namespace
}  // namespace kelvadra
