/*
 * Reads the JSON configuration, checks it strictly and keeps the values that Config() returns. The
 * FieldsOf overloads tie the JSON names to the members. Parse reads the text into a Configuration,
 * turns that back into JSON and compares the two, which brings out missing, unknown and mistyped
 * entries; then it checks the fixed choices and the password lengths. Both loaders end in Install,
 * which replaces the current values only if there was no fault, and otherwise returns a message
 * for the player.
 */
#include "config/configuration.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/core/files.h"
#include "engine/storage/record_json.h"

namespace kelvadra {

// The argument only selects the overload by its type. The strings are the names in the file, so
// changing one makes existing files fail, and a member without an entry here cannot be set from
// the file.
constexpr auto FieldsOf(const Configuration::Publisher&) {
  using Publisher = Configuration::Publisher;
  return std::tuple{
      Field{"applicationId", &Publisher::applicationId},
      Field{"supportAddress", &Publisher::supportAddress},
      Field{"webSite", &Publisher::webSite},
      Field{"bundleServer", &Publisher::bundleServer},
  };
}

// FindBadPassword visits these fields with a function that takes a string, and holds each of them
// to the same length. A field of another kind does not belong here.
constexpr auto FieldsOf(const Configuration::Passwords&) {
  using Passwords = Configuration::Passwords;
  return std::tuple{
      Field{"sensitiveData", &Passwords::sensitiveData},
      Field{"abTests", &Passwords::abTests},
  };
}

constexpr auto FieldsOf(const Configuration::LevelKey&) {
  using LevelKey = Configuration::LevelKey;
  return std::tuple{Field{"front", &LevelKey::front}, Field{"back", &LevelKey::back}};
}

constexpr auto FieldsOf(const Configuration::Attribution&) {
  using Attribution = Configuration::Attribution;
  return std::tuple{
      Field{"appToken", &Attribution::appToken},
      Field{"secretId", &Attribution::secretId},
      Field{"secretParts", &Attribution::secretParts},
      Field{"eventTokens", &Attribution::eventTokens},
  };
}

constexpr auto FieldsOf(const Configuration::Mediation&) {
  using Mediation = Configuration::Mediation;
  return std::tuple{
      Field{"sdkKey", &Mediation::sdkKey},
      Field{"interstitialAdUnitId", &Mediation::interstitialAdUnitId},
      Field{"rewardedAdUnitId", &Mediation::rewardedAdUnitId},
      Field{"bannerAdUnitId", &Mediation::bannerAdUnitId},
      Field{"autoInterstitialAdUnitIds", &Mediation::autoInterstitialAdUnitIds},
      Field{"autoRewardedAdUnitIds", &Mediation::autoRewardedAdUnitIds},
      Field{"defaultBannerAdUnitId", &Mediation::defaultBannerAdUnitId},
  };
}

constexpr auto FieldsOf(const Configuration::Bidder&) {
  using Bidder = Configuration::Bidder;
  return std::tuple{
      Field{"appId", &Bidder::appId},
      Field{"leaderboardSlotId", &Bidder::leaderboardSlotId},
      Field{"bannerSlotId", &Bidder::bannerSlotId},
      Field{"interstitialSlotId", &Bidder::interstitialSlotId},
      Field{"rewardedSlotId", &Bidder::rewardedSlotId},
  };
}

// The first five take one of a few fixed words, which FindBadChoice checks; the others are checked
// by type alone. A new field with fixed words needs an entry there as well.
constexpr auto FieldsOf(const Configuration::StandIns&) {
  using StandIns = Configuration::StandIns;
  return std::tuple{
      Field{"interstitial", &StandIns::interstitial},
      Field{"rewarded", &StandIns::rewarded},
      Field{"banner", &StandIns::banner},
      Field{"consentRegion", &StandIns::consentRegion},
      Field{"permissionAnswer", &StandIns::permissionAnswer},
      Field{"apiLevel", &StandIns::apiLevel},
      Field{"bids", &StandIns::bids},
      Field{"tablet", &StandIns::tablet},
      Field{"analyticsAvailable", &StandIns::analyticsAvailable},
      Field{"notificationsEnabled", &StandIns::notificationsEnabled},
      Field{"reviewAvailable", &StandIns::reviewAvailable},
  };
}

constexpr auto FieldsOf(const Configuration&) {
  return std::tuple{
      Field{"publisher", &Configuration::publisher},
      Field{"passwords", &Configuration::passwords},
      Field{"levelKey", &Configuration::levelKey},
      Field{"attribution", &Configuration::attribution},
      Field{"mediation", &Configuration::mediation},
      Field{"bidder", &Configuration::bidder},
      Field{"standIns", &Configuration::standIns},
  };
}

namespace {

constexpr std::size_t PASSWORD_LENGTH = 16;

// A configuration takes a few kilobytes. Reading and parsing a file of any size would take several
// times its size in memory, so a file beyond this is refused unread.
constexpr std::size_t LARGEST_FILE = 1 << 20;

// Holds the defaults until a configuration has been installed.
Configuration current;

// Reading passes over whatever does not fit, so a fault shows as a difference between the file and
// what was read from it.
std::optional<std::string> FindMismatch(const Json& given, const Json& read,
                                        const std::string& path = "") {
  // Anything but a pair of objects is compared as a whole, lists included, so a bad element is
  // reported under the name of its list.
  if (!read.is_object() || !given.is_object()) {
    if (given == read) return std::nullopt;
    return path + " is of the wrong type";
  }
  // The path grows with the depth, from nothing to "standIns" and then to "standIns.apiLevel", so
  // the message names the exact entry.
  const std::string prefix = path.empty() ? "" : path + ".";
  for (const auto& [name, value] : read.items()) {
    if (!given.contains(name)) return prefix + name + " is missing";
    if (auto fault = FindMismatch(given[name], value, prefix + name)) return fault;
  }
  // The first pass went by the names that were read and cannot see extra ones in the file, so this
  // one goes by the file's names.
  for (const auto& [name, value] : given.items()) {
    if (!read.contains(name)) return prefix + name + " is unknown or of the wrong type";
  }
  return std::nullopt;
}

std::optional<std::string> FindBadPassword(const Configuration::Passwords& passwords) {
  std::optional<std::string> fault;
  // The message names the field and leaves the password out. If both are bad, the later one in
  // field order is reported.
  ForEachField(passwords, [&](const char* name, const std::string& password) {
    if (password.size() == PASSWORD_LENGTH) return;
    fault = fmt::format("passwords.{} must have {} characters", name, PASSWORD_LENGTH);
  });
  return fault;
}

std::optional<std::string> FindBadChoice(const Configuration::StandIns& given) {
  using Choices = std::vector<std::string_view>;
  const Choices outcomes{given.FILL, given.NO_FILL, given.DISPLAY_FAILURE};
  const std::tuple<std::string_view, std::string_view, Choices> switches[] = {
      {"interstitial", given.interstitial, outcomes},
      {"rewarded", given.rewarded, outcomes},
      {"banner", given.banner, outcomes},
      {"consentRegion", given.consentRegion, {given.GDPR, given.OTHER}},
      {"permissionAnswer",
       given.permissionAnswer,
       {given.GRANTED, given.DENIED, given.DENIED_FOR_GOOD}},
  };
  // The message lists the accepted words, so the player can correct the file from it alone.
  for (const auto& [name, value, choices] : switches) {
    if (std::ranges::count(choices, value) > 0) continue;
    return fmt::format("standIns.{} must be one of {}", name, fmt::join(choices, ", "));
  }
  return std::nullopt;
}

// The parser's own messages quote the text, which may be a secret, so none is passed on.
std::optional<std::string> Parse(std::string_view text, Configuration& values) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
    return fmt::format("line {} is not valid JSON", line);
  } catch (const Json::exception&) {
    // Parse errors are caught above, as they derive from this type. What is left is a number out
    // of range, such as 1e999.
    return "a number is too large";
  }
  if (!ReadJson(json, values)) return "it is not a JSON object";
  // This goes before the two checks below: a mistyped entry leaves its default in the values, and
  // they would judge that instead of what the file says.
  if (auto fault = FindMismatch(json, ToJson(values))) return fault;
  if (auto fault = FindBadChoice(values.standIns)) return fault;
  return FindBadPassword(values.passwords);
}

// The player may well name a link, which ReadOwnFile would not follow.
FileBytes ReadPlayersFile(const std::filesystem::path& file) {
  std::error_code unresolved;
  // This fails for a file that does not exist. The name is then passed on as given, and the read
  // reports the obstacle.
  const std::filesystem::path target = std::filesystem::canonical(file, unresolved);
  return ReadOwnFile(unresolved ? file : target, LARGEST_FILE);
}

std::optional<std::string> Install(const FileBytes& file, std::string_view name) {
  Configuration values;
  // This stands unless the file was too large or its bytes have arrived.
  std::optional<std::string> fault = "it cannot be read";
  if (file.obstacle == ReadObstacle::TooLarge) {
    // The shift turns bytes into MiB: 1 << 20 bytes are shown as 1.
    fault = fmt::format("it is larger than {} MiB, which no configuration comes near",
                        LARGEST_FILE >> 20);
  } else if (file.bytes) {
    fault = Parse(*file.bytes, values);
  }
  if (fault) return fmt::format("configuration file {}: {}", name, *fault);
  // Parse filled a local object, so a faulty file leaves the current values untouched.
  current = std::move(values);
  return std::nullopt;
}

}  // namespace

// The reference stays valid, but a later successful load changes what it refers to.
const Configuration& Config() { return current; }

std::optional<std::string> LoadConfiguration(const std::filesystem::path& file) {
  return Install(ReadPlayersFile(file), file.string());
}

std::optional<std::string> LoadShippedConfiguration() {
  const std::string path(SHIPPED_CONFIGURATION);
  // The asset store supplies these bytes, so the size limit for a player's file is not applied.
  return Install({Assets().ReadBytes(path)}, path);
}

}  // namespace kelvadra
