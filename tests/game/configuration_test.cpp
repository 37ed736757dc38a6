/*
 * Loads configuration files, good and bad, and checks both the answer and the values left behind.
 * LoadConfiguration returns nullopt on success or a message on failure, and Config() then gives
 * the values in force. That state is shared, so a test that needs known values loads the shipped
 * file first. Test files are the shipped JSON with a small patch, written to a temporary folder,
 * so a single field differs from a valid file.
 */
#include "config/configuration.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace kelvadra {
namespace {

using testing::EndsWith;
using testing::Optional;

const std::filesystem::path SHIPPED = std::filesystem::path(KELVADRA_ASSETS) / "config.json";

// A merge patch joins objects key by key, replaces other values whole and removes a key whose
// patch is null. That is how {"bidder": null} yields a file without a bidder.
std::string Patched(std::string_view patch) {
  auto json = nlohmann::json::parse(*ReadFile(SHIPPED));
  json.merge_patch(nlohmann::json::parse(patch));
  return json.dump();
}

TEST(Configuration, AnotherFileReplacesTheShippedOne) {
  ASSERT_EQ(LoadConfiguration(SHIPPED), std::nullopt);
  const TempFolder folder;
  const auto file = folder.Write("own.json", Patched(R"({"publisher": {"webSite": "here"}})"));
  ASSERT_EQ(LoadConfiguration(file), std::nullopt);
  EXPECT_EQ(Config().publisher.webSite, "here");
}

TEST(Configuration, ABadFileIsNamedWithItsFaultButNoValueAndChangesNothing) {
  ASSERT_EQ(LoadConfiguration(SHIPPED), std::nullopt);
  const std::string password = Config().passwords.abTests;
  // The match runs from the file name to the end of the message, so a fault that quoted the
  // planted "secret" would fail. 1e999 is correct JSON grammar but overflows a double, hence its
  // own fault. The appID patch adds a misspelt key beside the valid appId.
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1 is not valid JSON"},
      {"{\n\"passwords\": \"secret\n}", "line 2 is not valid JSON"},
      {"[1e999]", "a number is too large"},
      {"[]", "it is not a JSON object"},
      {Patched(R"({"bidder": null})"), "bidder is missing"},
      {Patched(R"({"bidder": "secret"})"), "bidder is of the wrong type"},
      {Patched(R"({"mediation": {"sdkKey": 5}})"), "mediation.sdkKey is of the wrong type"},
      {Patched(R"({"attribution": {"secretParts": [1]}})"),
       "attribution.secretParts is of the wrong type"},
      {Patched(R"({"bidder": {"appID": "secret"}})"),
       "bidder.appID is unknown or of the wrong type"},
      {Patched(R"({"passwords": {"abTests": "secret"}})"),
       "passwords.abTests must have 16 characters"},
  };
  const TempFolder folder;
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT(LoadConfiguration(folder.Write("bad.json", text)),
                Optional(EndsWith("bad.json: " + fault)));
  }
  EXPECT_THAT(LoadConfiguration(folder.Path()), Optional(EndsWith("it cannot be read")));
  EXPECT_EQ(Config().passwords.abTests, password);
}

TEST(Configuration, AFileFarLargerThanAnyIsRefusedUnreadButALinkIsFollowed) {
  const TempFolder folder;
  const auto huge = folder.Write("huge.json", "");
  // Resizing gives 1,048,577 bytes, one more than 1 MiB, without writing any content.
  std::filesystem::resize_file(huge, (1 << 20) + 1);
  EXPECT_THAT(LoadConfiguration(huge), Optional(EndsWith("huge.json: it is larger than 1 MiB, "
                                                         "which no configuration comes near")));

  const auto link = folder.Path() / "link.json";
  std::filesystem::create_symlink(
      folder.Write("own.json", Patched(R"({"bidder": {"appId": "x"}})")), link);
  ASSERT_EQ(LoadConfiguration(link), std::nullopt);
  EXPECT_EQ(Config().bidder.appId, "x");
}

}  // namespace
}  // namespace kelvadra
