#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/load_request.h"
#include "engine/assets/source.h"
#include "engine/core/engine_part.h"
#include "engine/reactive/stream.h"

namespace engine {

class Host;
class Node;
class SpriteAtlas;

using AtlasReceiver = std::function<void(const std::shared_ptr<SpriteAtlas>&)>;

// Gives every asset by its path: those that code has registered, and those that the manifest of the
// host's assets lists. Nothing else is ever read.
class AssetStore : public EnginePart<AssetStore>, private Object {
 public:
  // Makes an asset of a file's bytes, and throws when they are damaged. It may load other assets.
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, std::string bytes)>;

  static constexpr std::string_view MANIFEST = "manifest.json";

  explicit AssetStore(Host& host);

  // The request is done in the next frame, with an error when the manifest cannot be read. A load
  // that comes sooner reads the manifest itself.
  LoadRequestPtr Initialize();

  // Why the manifest could not be read; empty when it could.
  const std::string& Failure();

  // For files whose names end so. The engine's own kinds are listed in asset_loaders.cpp.
  void AddLoader(std::string ending, Loader loader);

  // An asset made by code. It hides a file of the same path and is never unloaded.
  void Register(std::string_view path, std::shared_ptr<Asset> asset);

  // Registers an ObjectTemplate whose roots are named after the path's file.
  void RegisterTemplate(std::string_view path, std::function<void(Node& root)> build);

  bool Contains(std::string_view path);

  // The bytes of a file that the manifest lists, as the host keeps them, without making an asset
  // of them. Every asset's bytes come through here.
  std::optional<std::string> ReadBytes(const std::string& path);

  // Each takes a reference on the path's one request. A load that failed is tried again.
  LoadRequestPtr Load(std::string_view path);
  LoadRequestPtr LoadAsync(std::string_view path);

  // Gives one reference back. After the last the store forgets the asset, which then lasts as long
  // as somebody holds it.
  void Release(const LoadRequestPtr& request);

  // For an asset that stays loaded. Null when it is missing or not a T.
  template <class T>
  std::shared_ptr<T> Get(std::string_view path) {
    return Load(path)->As<T>();
  }

  // The newest copy of a file: the one among the downloaded bundles or, when there is none, the
  // shipped asset of that name.
  static Source DataPath(std::string_view fileName);
  // Where the downloaded bundles go.
  static std::filesystem::path BundleFolder();
  static std::string_view PlatformName() { return "Linux"; }

  // Late binding: whoever needs an atlas of which it knows only the name, without folder or ending,
  // emits here, and the game answers when it has the atlas.
  Subject<std::string, AtlasReceiver> atlasRequests;

 private:
  static std::filesystem::path BundlesInDataFolder();

  void AddEngineLoaders();
  void ReadManifest();
  LoadRequestPtr Reference(std::string_view path);
  void Fulfil(LoadRequest& request);
  std::shared_ptr<Asset> MakeAsset(const std::string& path);

  Host& mHost;
  bool mHasReadManifest = false;
  std::string mFailure;
  std::set<std::string, std::less<>> mFiles;
  std::vector<std::pair<std::string, Loader>> mLoaders;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> mRegistered;
  std::map<std::string, LoadRequestPtr, std::less<>> mRequests;
};

inline AssetStore& Assets() { return AssetStore::Current(); }

}  // namespace engine
