/*
 * Assigns the player to test groups and stores the result. A salt and the user id are hashed to a
 * bucket from 0 to 99, the group rates are turned into adjoining ranges, and the range holding the
 * bucket gives the group. The assignment is saved at once, and later lookups read the stored group
 * without computing it again.
 */
#include "services/ab_test_manager.h"

#include <algorithm>
#include <array>

#include <openssl/evp.h>

#include "config/configuration.h"
#include "engine/storage/save_store.h"
#include "foundation/time_tool.h"
#include "frame/game_facade.h"

namespace Vostrel::Scripts::Game {

// Pairs each member with a name for code that walks the struct field by field.
constexpr auto FieldsOf(const ABTestParam&) {
  return std::tuple{
      Field{"abTestName", &ABTestParam::abTestName},
      Field{"groupId", &ABTestParam::groupId},
  };
}

// Loading and saving both use these settings, so that what one writes the other can read.
ABTestManager::ABTestManager() : mTestDataSettings{"TestData", Config().passwords.abTests} {}

void ABTestManager::LoadABTests() {
  Saves().Load(SAVE_ABTEST_KEY, mProcessingABTests, mTestDataSettings);
}

void ABTestManager::SaveABTests() const {
  Saves().Save(SAVE_ABTEST_KEY, mProcessingABTests, mTestDataSettings);
}

const ABTestParam* ABTestManager::FindParam(std::string_view abTestName) const {
  // The first entry of that name wins. The returned pointer goes into the vector, so adding or
  // removing a test can invalidate it.
  const auto test = std::ranges::find(mProcessingABTests, abTestName, &ABTestParam::abTestName);
  return test == mProcessingABTests.end() ? nullptr : &*test;
}

int ABTestManager::GetGroupId(std::string_view abTestName) const {
  const ABTestParam* test = FindParam(abTestName);
  return test ? test->groupId : -1;
}

void ABTestManager::AddNewABTest(std::string_view abTestName, std::string_view salt,
                                 const std::vector<int>& groupRates) {
  const int bucket = GenerateGroupNumIn100(salt, User().UserId());
  const int groupId = GenerateFinalGroupIdByGroupRate(bucket, GenerateGroupSections(groupRates));
  mProcessingABTests.push_back({std::string(abTestName), groupId});
  SaveABTests();
}

void ABTestManager::RemoveOutofDateABTest(std::string_view abTestName) {
  const auto test = std::ranges::find(mProcessingABTests, abTestName, &ABTestParam::abTestName);
  if (test != mProcessingABTests.end()) mProcessingABTests.erase(test);
}

bool ABTestManager::IsABTestOutofDate(std::string_view startDate, std::string_view endDate) {
  const auto start = TimeTool::ConvertDateStringToTimeStamp(startDate);
  const auto end = TimeTool::ConvertDateStringToTimeStamp(endDate);
  const std::int64_t now = TimeTool::GetCurTimeStamp();
  // Both ends are exclusive, and a date that cannot be converted gives false.
  return start && end && *start < now && now < *end;
}

// The last two decimal digits of the digest's first three bytes, if that number has two.
int ABTestManager::GenerateGroupNumIn100(std::string_view salt, std::string_view userId) {
  const std::string text = std::string(salt).append(userId);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // Bytes 1, 2 and 3 make 65536 + 512 + 3 = 66051, hence bucket 51. A number below 10 becomes 0,
  // so 7 gives 0 while 107 gives 7.
  const int number = digest[0] << 16 | digest[1] << 8 | digest[2];
  return number < 10 ? 0 : number % 100;
}

std::vector<ABTestManager::Section> ABTestManager::GenerateGroupSections(
    std::span<const int> groupRates) {
  std::vector<Section> sections;
  for (const int rate : groupRates) {
    // Each range starts where the last one ended: rates 30 and 20 give 0 to 30 and 30 to 50. A
    // rate of 0 makes an empty range that no bucket falls into.
    const int start = sections.empty() ? 0 : sections.back().end;
    sections.push_back({start, start + rate});
  }
  return sections;
}

int ABTestManager::GenerateFinalGroupIdByGroupRate(int bucket, std::span<const Section> sections) {
  const auto holder = std::ranges::find_if(sections, [bucket](const Section& section) {
    return section.start <= bucket && bucket < section.end;
  });
  // With those ranges, bucket 45 lies in the second and gives group 1, while bucket 80 lies in
  // neither and gives 0.
  return holder == sections.end() ? 0 : static_cast<int>(holder - sections.begin());
}

}  // namespace Vostrel::Scripts::Game
