/*
 * Runs the game on a Timeline whose clock is wrong in different ways, and compares what the player
 * then sees with fixed texts. Each play function prepares a device, lets real time pass with
 * Wait(), and launches with a wrong or the right clock. Restart() marks a new start of the device,
 * after which the time since boot no longer links a launch to the earlier ones. The Cases at the
 * end pair each function with its expected texts, and one parameterised test compares them.
 */
#include "engine/storage/save_store.h"
#include "foundation/time_tool.h"
#include "scenario/adventure_steps.h"
#include "scenario/timeline.h"
#include "standins/local_device.h"
#include "support/stored_json.h"

namespace kelvadra {
namespace {

using namespace Adventure;
using std::chrono::days, std::chrono::hours, std::chrono::minutes;

// What the home page's adventure card tells.
std::string EventCard(Player& player) {
  // Lost data comes first, because the card would otherwise show an ordinary event and hide the
  // loss.
  if (Saves().HasLostData()) return "progress lost";
  if (player.IsOpen(WindowName::ADVANTURE_END_VIEW)) return I18N::T("UI_EVENT_OVER_TITLE");
  return fmt::format("event {}, {}", User().CurEventId(), player.Text("eventTimerNumText"));
}

// For launches that matter just for what they save. It returns a string because Timeline::Launch()
// keeps the result in a variable, which void would not allow.
std::string Nothing(Player& /*player*/) { return ""; }

struct Case {
  const char* name;
  // Stored as a function, so that the play runs inside the test and not while the parameters are
  // being built.
  std::function<std::vector<std::string>()> play;
  std::vector<std::string> seen;
};

// GoogleTest finds this by the type of its argument and prints the name instead of the raw bytes.
void PrintTo(const Case& wrong, std::ostream* out) { *out << wrong.name; }

class AWrongClock : public testing::TestWithParam<Case> {};

TEST_P(AWrongClock, CostsNoEventTime) { EXPECT_EQ(GetParam().play(), GetParam().seen); }

// A dual-boot machine whose hardware clock keeps local time starts ten hours ahead, until the
// network sets its clock.
std::vector<std::string> AheadUntilTheNetworkSetsIt() {
  Timeline device([] { Given::AdventureLevel(2, 3); });
  device.Launch(Nothing);
  // Leaves 14 hours of the event. The clock that is 10 hours ahead shows 4 of them; an hour later
  // the right clock shows 13, and after 8 more hours 5, so the error has cost nothing.
  device.Wait(days(7) - hours(14));
  device.Restart();
  const std::string ahead = device.Launch(EventCard, device.Right() + hours(10));
  device.Wait(hours(1));
  const std::string right = device.Launch(EventCard);
  device.Wait(hours(8));
  return {ahead, right, device.Launch(EventCard)};
}

// No clock battery and no network: the device starts at 1970, and is launched daily for two days
// before the network sets its clock.
std::vector<std::string> At1970ForTwoDays() {
  Timeline device([] { Given::AdventureLevel(1, 3); });
  device.Launch(Nothing);
  device.Wait(hours(1));
  device.Restart();
  const WallTime booted = device.Right();
  std::vector<std::string> seen;
  for (int day = 0; day < 2; ++day) {
    // The clock counts from 1970 by the time since the restart: zero on the first day, one day on
    // the second. The card stays at 7 days meanwhile. The right clock then takes off the hour and
    // both days, which leaves 4 days and 23 hours.
    seen.push_back(device.Launch(EventCard, WallTime(device.Right() - booted)));
    device.Wait(days(1));
  }
  seen.push_back(device.Launch(EventCard));
  return seen;
}

std::vector<std::string> SetAheadWhileRunning() {
  Timeline device([] { Given::AdventureLevel(1, 3); });
  device.Wait(hours(1));
  const std::string running = device.Launch([](Player& player) {
    // Eight days are more than the event lasts, so a game that believed the jump would end it.
    player.MoveWallClock(days(8));
    player.Wait(1.1s);
    OpenMap(player);
    player.Tap("close");
    return EventCard(player);
  });
  return {running, device.Launch(EventCard)};
}

std::vector<std::string> SetBackWhileRunningAndEntered() {
  Timeline device([] {
    Given::AdventureLevel(1, 1);
    // Marks the event as not yet entered, so that opening the map starts it under the wrong clock.
    User().SetEventStartTime(-1);
  });
  const std::string entered = device.Launch([](Player& player) {
    player.MoveWallClock(-days(3));
    OpenMap(player);
    player.Tap("close");
    return EventCard(player);
  });
  device.Wait(hours(1));
  // An hour after entering, 6 days and 23 hours remain. A start stamped three days early would
  // leave 3 days and 23 hours.
  return {entered, device.Launch(EventCard)};
}

// Set back while the game runs, and at the start of the device.
std::vector<std::string> BehindTheStamps() {
  Timeline device([] { Given::AdventureLevel(1, 3); });
  device.Wait(hours(1));
  const std::string running = device.Launch([](Player& player) {
    // Taken at its word, this clock would leave 9 days and 23 hours; the card must not show more
    // than the full 7 days.
    player.MoveWallClock(-days(3));
    player.Wait(1.1s);
    return EventCard(player);
  });
  device.Restart();
  return {running, device.Launch(EventCard, device.Right() - days(3))};
}

// What the device acts on by itself: the reminders' first time, and the date of a medal.
std::vector<std::string> FourDaysBehind() {
  Timeline device(At(1, 48));
  device.Launch(Nothing);
  device.Restart();
  return device.Launch(
      [](Player& player) {
        User().SetPopNoti(true);
        StartLevel(player);
        WinAtOnce(player);
        TapWhenFree(player, "nextLevel");
        // The reminder is read from the stored file, so the game has to pause, run its frames and
        // flush its saves before that.
        player.Pause();
        player.Frames();
        Saves().Flush();
        const std::string firstReminder =
            StoredJson(LocalNotifications::FILE)["scheduled"][0]["fireTime"];
        return std::vector{firstReminder, User().Medals().back().date};
      },
      device.Right() - days(4));
}

// The texts stand in the order in which each function returns them. The last case has a reminder
// time and a medal date in place of cards.
INSTANTIATE_TEST_SUITE_P(
    Cases, AWrongClock,
    testing::Values(
        Case{"a_AheadUntilTheNetworkSetsIt",
             AheadUntilTheNetworkSetsIt,
             {"event 2, 04:00:00", "event 2, 13:00:00", "event 2, 05:00:00"}},
        Case{"b_At1970ForTwoDays",
             At1970ForTwoDays,
             {"event 1, 7d 00h", "event 1, 7d 00h", "event 1, 4d 23h"}},
        Case{
            "c_SetAheadWhileRunning", SetAheadWhileRunning, {"event 1, 6d 23h", "event 1, 6d 23h"}},
        Case{"d_SetBackWhileRunningAndEntered",
             SetBackWhileRunningAndEntered,
             {"event 1, 7d 00h", "event 1, 6d 23h"}},
        Case{"e_BehindTheStamps", BehindTheStamps, {"event 1, 7d 00h", "event 1, 7d 00h"}},
        Case{"f_FourDaysBehind", FourDaysBehind, {"2025-03-09 09:00", "2025-3-8"}}),
    [](const auto& wrong) { return std::string(wrong.param.name); });

}  // namespace
}  // namespace kelvadra
