#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

// Every scenario with more than one launch relies on this.
TEST(Device, ALaunchThatGoesWrongFailsTheTest) {
  const std::function<void(Player&)> faults[] = {
      [](Player&) { ADD_FAILURE() << "on purpose"; },
      [](Player& player) { player.Tap("noSuchButton"); },
      [](Player&) { std::_Exit(23); },
  };
  for (const auto& fault : faults) EXPECT_THROW(Device().Run(fault), std::runtime_error);
}

}  // namespace
}  // namespace kelvadra
