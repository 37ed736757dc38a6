#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_settings.h"
#include "foundation/singleton.h"

namespace Vostrel::Scripts::Game {

// The player's group in one test.
struct ABTestParam {
  std::string abTestName;
  int groupId = 0;
};

// Puts the player into a group of each A/B test by their id, and keeps the groups encrypted.
class ABTestManager final : public Singleton<ABTestManager> {
 public:
  static constexpr std::string_view SAVE_ABTEST_KEY = "save.abtest.key";

  // The buckets of a group: from `start` up to, but without, `end`.
  struct Section {
    int start = 0;
    int end = 0;
  };

  void Init() override { LoadABTests(); }

  const std::vector<ABTestParam>& ProcessingABTests() const { return mProcessingABTests; }

  // -1 when the player is not in the test.
  int GetGroupId(std::string_view abTestName) const;

  // The rates are per cent. Buckets that they leave over go to group 0.
  void AddNewABTest(std::string_view abTestName, std::string_view salt,
                    const std::vector<int>& groupRates);

  void LoadABTests();
  void SaveABTests() const;
  const ABTestParam* FindParam(std::string_view abTestName) const;

  // Does not save.
  void RemoveOutofDateABTest(std::string_view abTestName);

  // Despite its name, true while the test is running.
  static bool IsABTestOutofDate(std::string_view startDate, std::string_view endDate);

  static int GenerateGroupNumIn100(std::string_view salt, std::string_view userId);
  static std::vector<Section> GenerateGroupSections(std::span<const int> groupRates);
  static int GenerateFinalGroupIdByGroupRate(int bucket, std::span<const Section> sections);

  // No test is defined.
  void ParseConfigGenerateAllTests() {}

 private:
  friend Singleton;

  ABTestManager();

  SaveSettings mTestDataSettings;
  std::vector<ABTestParam> mProcessingABTests;
};

}  // namespace Vostrel::Scripts::Game
