#include "engine/assets/asset_store.h"
#include "fuzzing.h"
#include "platform/headless/headless_host.h"

using fuzzing::Expect;

namespace {

// The manifest is the input, and every other file is there, so what the store reads is what the
// manifest lets it read.
struct Shelf {
  std::string manifest;
  int reads = 0;
};

Shelf& TheShelf() {
  static Shelf shelf;
  return shelf;
}

class ShelfAssets final : public platform::AssetSource {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path) const override {
    ++TheShelf().reads;
    return path == engine::AssetStore::MANIFEST ? TheShelf().manifest : "bytes";
  }
};

}  // namespace

// The list of the cooked assets, which the store reads before anything else.
KELVADRA_FUZZ_TARGET(bytes) {
  static platform::HeadlessHost host({.dataFolder = "."}, std::make_unique<ShelfAssets>());
  TheShelf() = {std::string(bytes), 0};
  engine::AssetStore store(host);
  const bool isRead = store.Failure().empty();
  Expect(TheShelf().reads == 1, "the manifest is read once");
  Expect(isRead == store.Contains(std::string(engine::AssetStore::MANIFEST)),
         "a manifest that is read lists itself");
  if (!store.Contains("never/listed.png")) {
    Expect(!store.ReadBytes("never/listed.png") && TheShelf().reads == 1,
           "nothing unlisted is read");
  }
}
