#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

  // The two pieces of the key of the level layouts.
  struct LevelKey {
    std::string front;
    std::string back;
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

  // How the local stand-ins for the outside services behave.
  struct StandIns {
    static constexpr std::string_view FILL = "fill";
    static constexpr std::string_view NO_FILL = "noFill";
    static constexpr std::string_view DISPLAY_FAILURE = "displayFailure";
    std::string interstitial, rewarded, banner;

    static constexpr std::string_view GDPR = "gdpr";
    static constexpr std::string_view OTHER = "other";
    std::string consentRegion;

    static constexpr std::string_view GRANTED = "granted";
    static constexpr std::string_view DENIED = "denied";
    static constexpr std::string_view DENIED_FOR_GOOD = "deniedForGood";
    std::string permissionAnswer;

    int apiLevel = 0;
    bool bids = false;
    bool tablet = false;
    bool analyticsAvailable = false;
    bool notificationsEnabled = false;
    bool reviewAvailable = false;
  };

  Publisher publisher;
  Passwords passwords;
  LevelKey levelKey;
  Attribution attribution;
  Mediation mediation;
  Bidder bidder;
  StandIns standIns;
};

// Empty until a file has been loaded.
const Configuration& Config();

// The asset that the game is shipped with.
constexpr std::string_view SHIPPED_CONFIGURATION = "config.json";

// Each returns what is wrong with the file, if anything, in one line; the values then stay as they
// were. The first reads a file of the player's choice, the second the shipped asset.
std::optional<std::string> LoadConfiguration(const std::filesystem::path& file);
std::optional<std::string> LoadShippedConfiguration();

}  // namespace kelvadra
