/*
 * Follows events from the adapter through the service into the outbox, before and after the
 * service has answered whether it is available. The flag given to the service decides that answer,
 * Init asks for it, and it takes frames to arrive. The tests therefore differ mainly in where they
 * log, run frames or quit around Init.
 */
#include <gmock/gmock.h>

#include "services/analytics/firebase_manager.h"
#include "support/outbox_lines.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

using testing::ElementsAre;

class EventAnalytics : public testing::Test {
 protected:
  // Must stay the first member: members are initialised in order, and the service below is added
  // to a scene of this engine.
  TestEngine test;
  LocalEventAnalytics& service = Scene::Current().CreateNode("").Add<LocalEventAnalytics>(true);
  FirebaseManager& adapter = *FirebaseManager::Instance();
};

TEST_F(EventAnalytics, EarlyEventsAreReplayedGroupedByName) {
  adapter.LogFirebaseEvent("B", {{"n", 1}});
  adapter.LogFirebaseEvent("A", {{"n", 2}});
  adapter.LogFirebaseEvent("Bare");
  adapter.LogFirebaseEvent("B", {{"n", 3}});
  adapter.Init();
  EXPECT_THAT(OutboxNames(), testing::IsEmpty());
  test.Frames(2);
  adapter.LogFirebaseEvent("Late", {});
  // Bare, which has no parameters, comes before the rest. The other names follow by first use,
  // each with its events in order, so B's 3 overtakes A's 2.
  EXPECT_THAT(OutboxNames(), ElementsAre("Bare", "B", "B", "A", "Late"));
  EXPECT_THAT(LoggedValues<int>("B", "n"), ElementsAre(1, 3));
}

TEST_F(EventAnalytics, NothingIsLostOrDoubledWhileTheWorkerAnswers) {
  std::vector<int> sent;
  adapter.Init();
  for (int number = 0; number < 600; ++number) {
    adapter.LogFirebaseEvent("Event", {{"n", sent.emplace_back(number)}});
    // Frames run only after 199, 399 and 599, so there are events logged before Init's answer can
    // arrive and events logged later.
    if (number % 200 == 199) test.Frames();
  }
  EXPECT_EQ(LoggedValues<int>("Event", "n"), sent);
}

TEST_F(EventAnalytics, TheGameMayQuitWhileTheWorkerAnswers) {
  adapter.Init();
  test.Quit();
  EXPECT_EQ(test.loop.ExitCode(), 0);
}

// A failed check comes back by the same way as a good one, and holds every event back.
TEST(UnavailableEventAnalytics, SendNothingAndLetTheGameQuit) {
  TestEngine test;
  Scene::Current().CreateNode("").Add<LocalEventAnalytics>(false);
  FirebaseManager& adapter = *FirebaseManager::Instance();
  adapter.Init();
  adapter.LogFirebaseEvent("Early", {{"n", 1}});
  // As many frames as the replay test needs to see its events, so an empty outbox does not just
  // mean that it was read too early.
  test.Frames(2);
  adapter.LogFirebaseEvent("Late", {{"n", 2}});
  adapter.LogFirebaseEvent("Bare");
  EXPECT_THAT(OutboxNames(), testing::IsEmpty());
  test.Quit();
  EXPECT_EQ(test.loop.ExitCode(), 0);
}

TEST_F(EventAnalytics, TheOutboxKeepsTheLatestEventsWithinItsBound) {
  const std::string filler(10'000, 'x');
  for (std::int64_t number = 0; number < 100; ++number) {
    // Straight to the service, past the adapter: a million bytes of filler in all, of which two
    // bounded files may remain.
    service.LogEvent("Event", {{"n", number}, {"filler", filler}});
  }
  EXPECT_EQ(LoggedValues<int>("Event", "n").back(), 99);
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(test.folder.Path() / "outbox")) {
    EXPECT_LE(file.file_size(), Outbox::MAX_BYTES);
    ++files;
  }
  EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace kelvadra
