/*
 * Checks that logging depends on a shared switch, and that values are joined without separators, a
 * null pointer adding nothing.
 */
#include "foundation/log_manager.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace kelvadra {
namespace {

TEST(LogManager, IsSilentUntilEnabledAndThenJoinsItsValues) {
  CapturedLog log;
  LogManager::LogError("unseen");
  OrvantelLog::enabled = true;
  LogManager::LogError("a", 1, nullptr, std::string("b"));
  EXPECT_THAT(log.lines, testing::ElementsAre("a1b"));
}

}  // namespace
}  // namespace kelvadra
