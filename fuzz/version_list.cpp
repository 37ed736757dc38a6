/*
 * Writes the input as a file in the engine's data folder and loads it twice, once as a version
 * list and once as plain text. Both loads must answer before StartRoutine returns, and each family
 * of the resulting list must contain the assets it names.
 */
#include "resources/update/version_list.h"

#include "engine/reactive/routine.h"
#include "fuzzing.h"
#include "support/test_engine.h"

using engine::Source;
using fuzzing::Expect;

// The version lists and the local version of the bundle update, from the data folder.
KELVADRA_FUZZ_TARGET(bytes) {
  static TestEngine engine;
  engine.folder.Write("otaversion.json", bytes);
  int answers = 0;
  VersionList list;
  engine::StartRoutine(LoadTextAssetObject<VersionList>(
      {Source::Kind::DataFolder, "otaversion.json"},
      [&](VersionList read) {
        // The callbacks write to locals of this function, so they must not run after it returns.
        list = std::move(read);
        ++answers;
      },
      [] { return VersionList(); }));
  engine::StartRoutine(LoadTextAssetObject<std::string>(
      {Source::Kind::DataFolder, "otaversion.json"}, [&](const std::string&) { ++answers; },
      [] { return std::string("1"); }));
  Expect(answers == 2, "a file of the data folder is read at once, and answered once");
  for (const BundleFamily& family : list) {
    for (const std::string& asset : family.assets)
      Expect(family.Contains(asset), "a family holds its assets");
  }
}
