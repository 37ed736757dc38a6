#include "services/device/base_platform.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/host/application.h"
#include "foundation/log_manager.h"

namespace Orvantel {
namespace {

// The local time in units of 100 ns since the start of the year 1.
std::int64_t LocalTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::sys_days YEAR_ONE = std::chrono::year(1) / 1 / 1;
  const WallTime now = App().WallClock();
  return Ticks(now + App().UtcOffset(now) - YEAR_ONE).count();
}

}  // namespace

BasePlatform& BasePlatform::Instance() {
  if (!instance) instance = std::make_unique<AndroidPlatform>();
  instance->Init();
  return *instance;
}

void BasePlatform::Init() { LogManager::Log("BasePlatform Init..."); }

void BasePlatform::SendMail(std::string_view /*email*/, std::string_view /*subject*/,
                            std::string_view /*body*/) {
  LogManager::Log("BasePlatform SendMail...");
}

void BasePlatform::Vibrate() { LogManager::Log("BasePlatform Vibrate..."); }

void BasePlatform::Share(std::string_view /*url*/, std::string_view /*title*/,
                         std::string_view /*encodedData*/) {
  LogManager::Log("BasePlatform Share...");
}

void BasePlatform::RateUs(const std::string& storeUrl) {
  LogManager::Log("BasePlatform RateUs...");
  App().OpenUrl(storeUrl);
}

void BasePlatform::AddNoti(std::string_view /*title*/, std::string_view /*desc*/) {
  LogManager::Log("BasePlatform AddNoti...");
}

void BasePlatform::RemoveNoti() { LogManager::Log("BasePlatform RemoveNoti..."); }

std::string BasePlatform::GetLanguage() const { return App().Device().language; }

std::string BasePlatform::GetDeviceId() const { return App().Device().deviceId; }

// Unsigned, so that the product wraps and a negative difference reads as its two's complement.
std::string BasePlatform::GetUdid() const {
  std::uint64_t product = 1;
  for (const std::uint8_t byte : NewGuid()) product *= byte + 1u;
  return fmt::format("{0:x}", product - static_cast<std::uint64_t>(LocalTicks()));
}

}  // namespace Orvantel
