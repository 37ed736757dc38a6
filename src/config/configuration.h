#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace kelvadra {

// What belongs to whoever publishes the game, not to its logic: accounts, addresses and passwords.
// No value is ever logged. A new one goes here, into configuration.cpp and into
// content/config.json.
struct Configuration {
  struct Publisher {
    std::string applicationId;
    std::string supportAddress;
    std::string webSite;
    std::string bundleServer;
  };

  struct Passwords {
    std::string sensitiveData;
    std::string abTests;
  };

  struct Attribution {
    std::string appToken;
    std::int64_t secretId = 0;
    std::array<std::int64_t, 4> secretParts{};
    std::map<std::string, std::string, std::less<>> eventTokens;  // By the event's name.
  };

  struct Mediation {
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::vector<std::string> autoInterstitialAdUnitIds;  // By bid level.
    std::vector<std::string> autoRewardedAdUnitIds;
    std::string defaultBannerAdUnitId;
  };

  struct Bidder {
    std::string appId;
    std::string leaderboardSlotId;
    std::string bannerSlotId;
    std::string interstitialSlotId;
    std::string rewardedSlotId;
  };

  Publisher publisher;
  Passwords passwords;
  Attribution attribution;
  Mediation mediation;
  Bidder bidder;
};

// Empty until a file has been loaded.
const Configuration& Config();

// Returns what is wrong with the file, if anything, in one line; the values then stay as they were.
std::optional<std::string> LoadConfiguration(const std::filesystem::path& file);

}  // namespace kelvadra
