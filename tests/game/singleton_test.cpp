/*
 * Checks the creation and end of both kinds of singleton, and the delivery of events by class.
 * Plain singletons must survive a race for the first call. Those that live on scene nodes depend
 * on a running engine: without one, before the start or after the quit, Instance gives null.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "foundation/event_manager.h"
#include "foundation/mono_singleton.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

class Plain final : public Singleton<Plain> {
 public:
  void OnSingletonCreate() override { ++creations; }
  // Atomic because several threads read it; each must find that creation has already finished.
  std::atomic<int> creations = 0;

 private:
  friend Singleton;

  Plain() = default;
};

struct OnNode : MonoSingleton<OnNode> {
  void OnSingletonCreate() override { ++creations; }
  // Static, since it has to count across instances: the test disposes of one and has another made.
  static inline int creations = 0;
};

struct Placed : MonoSingleton<Placed> {
  static constexpr MonoSingletonPath PATH{"Managers/Inner"};
};

TEST(Singleton, IsCreatedOnceWhicheverThreadAsksFirst) {
  // The threads join when the vector is destroyed at the end of the test.
  std::vector<std::jthread> threads;
  for (int i = 0; i < 3; ++i) {
    threads.emplace_back([] { EXPECT_EQ(Plain::Instance().creations, 1); });
  }
}

TEST(MonoSingleton, IsAdoptedThenRemadeAndGoneAfterTheQuit) {
  EXPECT_EQ(OnNode::Instance(), nullptr);
  TestEngine test;
  OnNode& given = Scene::Current().CreateNode("Given").Add<OnNode>();
  // The component already in the scene is adopted, and OnSingletonCreate runs at that moment, only
  // once for both calls.
  EXPECT_EQ(OnNode::Instance(), &given);
  EXPECT_EQ(OnNode::Instance(), &given);
  EXPECT_EQ(OnNode::creations, 1);

  given.Dispose();
  EXPECT_EQ(OnNode::Instance()->GetNode().name, "OnNode");
  EXPECT_EQ(OnNode::creations, 2);

  test.Quit();
  EXPECT_EQ(OnNode::Instance(), nullptr);
  // Asking after the quit must not have put a new node into the scene.
  EXPECT_EQ(Scene::Current().NodeCount(), 0u);
}

TEST(MonoSingleton, FollowsItsPathAndMakesOnlyWhatIsMissing) {
  TestEngine test;
  const Handle<Node> managers = Scene::Current().CreateNode("Managers");
  EXPECT_EQ(MonoSingletonCreator::FindSceneObject("Managers/Inner", false), nullptr);
  EXPECT_EQ(MonoSingletonCreator::FindSceneObject("", true), nullptr);
  const Node& node = Placed::Instance()->GetNode();
  EXPECT_EQ(managers->Find("Inner"), &node);

  Placed::Instance()->Dispose();
  // Disposing normally leaves the parent node alone; with IsUnitTestMode set, the parent goes as
  // well.
  EXPECT_TRUE(managers);
  MonoSingletonCreator::IsUnitTestMode = true;
  Placed::Instance()->Dispose();
  EXPECT_FALSE(managers);
}

struct Base {
  int value;
};
struct Derived : Base {};

// Each number makes a distinct class, but all share the id 7.
template <int>
struct Numbered {
  static constexpr EventID EVENT_ID{7};
};

TEST(EventManager, DeliversInOrderByTheClassNamedAtTheCall) {
  std::vector<int> heard;
  EventManager::Send(Base{1});
  EventManager::Register<Base>().Subscribe([&](const Base& e) { heard.push_back(e.value); });
  EventManager::Register<Base>().Subscribe([&](const Base& e) { heard.push_back(-e.value); });
  EventManager::Send(Derived{{2}});
  EventManager::Send<Base>(Derived{{3}});
  // Base{1} was sent before anyone subscribed, and Derived{{2}} went out as Derived, which has no
  // subscriber. Only the 3, sent explicitly as Base, is heard, in the order of subscription.
  EXPECT_THAT(heard, testing::ElementsAre(3, -3));
}

TEST(EventManager, RefusesASecondClassWithTheSameId) {
  EventManager::Register<Numbered<1>>();
  EventManager::Register<Numbered<1>>();
  EXPECT_THROW(EventManager::Register<Numbered<2>>(), std::logic_error);
}

}  // namespace
}  // namespace kelvadra
