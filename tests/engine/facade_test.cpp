/*
 * Sends notifications through a Facade to listeners that note their names in one shared list, then
 * checks who heard what, in which order and with which body. Handlers run before SendNotification
 * returns, so the list also shows how nested deliveries interleave. Frames are run only in the
 * last test, where the freeing of a mediator depends on them.
 */
#include "engine/mvc/facade.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Listener : public Mediator {
 public:
  using Handler = std::function<void(const Notification&)>;

  Listener(std::string_view name, Handler handler) : Mediator(name), mHandler(std::move(handler)) {}

  std::vector<std::string_view> ListNotificationInterests() const override { return {"ping"}; }
  void HandleNotification(const Notification& notification) override { mHandler(notification); }

 private:
  Handler mHandler;
};

class Notifications : public testing::Test {
 protected:
  // The result is weak and the local owner ends with this call, so a test can tell from it when
  // the listener has been freed.
  std::weak_ptr<Listener> Listen(const std::string& name, Listener::Handler then = {}) {
    // Both name and then are copied because the listener outlives this call. The name is noted
    // after then has run, so whatever then causes comes earlier in the list.
    const auto listener = std::make_shared<Listener>(name, [=, this](const Notification& heard) {
      if (then) then(heard);
      order.push_back(name);
    });
    facade.RegisterMediator(listener);
    return listener;
  }

  TestEngine test;
  Facade facade;
  std::vector<std::string> order;
};

TEST_F(Notifications, ReachThoseRegisteredAtTheTimeInTheirOrder) {
  facade.SendNotification("ping");
  // "late" joins after the delivery has begun and "gone" leaves before its turn, so neither hears
  // this ping.
  Listen("z", [&](auto&) {
    Listen("late");
    facade.RemoveMediator("gone");
  });
  Listen("gone");
  Listen("a");
  Listen("a");
  facade.SendNotification("other");
  facade.SendNotification("ping");
  EXPECT_THAT(order, ElementsAre("z", "a"));
}

TEST_F(Notifications, OneSentDuringADeliveryReachesEveryoneBeforeTheFirstGoesOn) {
  bool isFirst = true;
  Listen("a", [&](auto&) {
    // The nested ping comes back to this handler; without the flag it would send pings without
    // end.
    if (!std::exchange(isFirst, false)) return;
    facade.SendNotification("ping");
    order.push_back("back in a");
  });
  Listen("b");
  facade.SendNotification("ping");
  EXPECT_THAT(order, ElementsAre("a", "b", "back in a", "a", "b"));
}

TEST_F(Notifications, TextsAndLambdasArriveAsOneTypeEachAndOtherBodiesUncopied) {
  const std::vector<int> large(100);
  int checks = 0;
  Listen("a", [&](const Notification& heard) {
    if (const auto* text = heard.BodyIf<std::string_view>()) checks += *text == "text";
    if (const auto* action = heard.BodyIf<Action>()) (*action)();
    // Comparing addresses shows that the vector arrives uncopied. The two texts, the lambda and
    // the vector add one each, the ping without a body nothing, which makes 4.
    checks += heard.BodyIf<std::vector<int>>() == &large;
  });
  facade.SendNotification("ping", "text");
  facade.SendNotification("ping", std::string("text"));
  facade.SendNotification("ping", [&] { ++checks; });
  facade.SendNotification("ping", large);
  facade.SendNotification("ping");
  EXPECT_EQ(checks, 4);
}

TEST_F(Notifications, AMediatorThatRemovesItselfEndsAtOnceAndIsFreedAfterTheFrame) {
  const auto listener = Listen("a", [&](auto&) { facade.RemoveMediator("a"); });
  Subject<> clicks;
  const Subscription binding = clicks.Subscribe(*listener.lock(), [] {});

  facade.SendNotification("ping");
  facade.SendNotification("ping");
  EXPECT_THAT(order, ElementsAre("a"));
  EXPECT_FALSE(binding.IsActive());
  EXPECT_EQ(facade.RetrieveMediator("a"), nullptr);
  EXPECT_FALSE(listener.expired());
  test.Frames();
  EXPECT_TRUE(listener.expired());
}

}  // namespace
}  // namespace engine
