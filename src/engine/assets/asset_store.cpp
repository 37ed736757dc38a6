#include "engine/assets/asset_store.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/reactive/timer.h"
#include "engine/scene/object_template.h"

namespace engine {

void LoadRequest::RunHandlers() {
  for (const Handler& handler : std::exchange(completed, {})) {
    try {
      handler(*this);
    } catch (const std::exception& error) {
      WriteLog(LogLevel::Error, fmt::format("after loading {}: {}", mPath, error.what()));
    }
  }
}

AssetStore::AssetStore(Host& host) : mHost(host) { AddEngineLoaders(); }

LoadRequestPtr AssetStore::Initialize() {
  auto request = std::make_shared<LoadRequest>(std::string(MANIFEST));
  Own(Timer::NextFrame().Subscribe([this, request] {
    request->mError = Failure();
    request->mIsDone = true;
    request->RunHandlers();
  }));
  return request;
}

const std::string& AssetStore::Failure() {
  ReadManifest();
  return mFailure;
}

void AssetStore::ReadManifest() {
  if (std::exchange(mHasReadManifest, true)) return;
  const std::optional<std::string> text = mHost.ReadAsset(MANIFEST);
  if (!text) {
    mFailure = fmt::format("the assets are missing: there is no {}", MANIFEST);
    return;
  }
  try {
    mFiles = nlohmann::json::parse(*text).at("files").get<decltype(mFiles)>();
    mFiles.emplace(MANIFEST);
  } catch (const nlohmann::json::exception&) {
    mFailure = fmt::format("the assets' {} is damaged", MANIFEST);
  }
}

void AssetStore::AddLoader(std::string ending, Loader loader) {
  mLoaders.emplace(mLoaders.begin(), std::move(ending), std::move(loader));
}

void AssetStore::Register(std::string_view path, std::shared_ptr<Asset> asset) {
  mRegistered.insert_or_assign(std::string(path), std::move(asset));
}

void AssetStore::RegisterTemplate(std::string_view path, std::function<void(Node&)> build) {
  const std::string name = std::filesystem::path(path).stem();
  Register(path, std::make_shared<ObjectTemplate>(name, std::move(build)));
}

bool AssetStore::Contains(std::string_view path) {
  ReadManifest();
  return mRegistered.contains(path) || mFiles.contains(path);
}

LoadRequestPtr AssetStore::Load(std::string_view path) {
  LoadRequestPtr request = Reference(path);
  Fulfil(*request);
  return request;
}

LoadRequestPtr AssetStore::LoadAsync(std::string_view path) {
  LoadRequestPtr request = Reference(path);
  Own(Timer::NextFrame().Subscribe([this, request] {
    Fulfil(*request);
    request->RunHandlers();
  }));
  return request;
}

void AssetStore::Release(const LoadRequestPtr& request) {
  if (!request || request->mReferences == 0) return;
  if (--request->mReferences == 0) mRequests.erase(request->mPath);
}

LoadRequestPtr AssetStore::Reference(std::string_view path) {
  auto found = mRequests.find(path);
  if (found == mRequests.end()) {
    found = mRequests.emplace(path, std::make_shared<LoadRequest>(std::string(path))).first;
  }
  ++found->second->mReferences;
  return found->second;
}

void AssetStore::Fulfil(LoadRequest& request) {
  const auto registered = mRegistered.find(request.mPath);
  try {
    if (registered != mRegistered.end()) request.mAsset = registered->second;
    if (!request.mAsset) request.mAsset = MakeAsset(request.mPath);
    request.mError.clear();
  } catch (const std::exception& error) {
    request.mError = fmt::format("cannot load {}: {}", request.mPath, error.what());
    // Asking for what does not exist is the caller's business, but a damaged file is worth a word.
    if (Contains(request.mPath)) WriteLog(LogLevel::Error, request.mError);
  }
  request.mIsDone = true;
}

std::optional<std::string> AssetStore::ReadBytes(const std::string& path) {
  ReadManifest();
  if (!mFiles.contains(path)) return std::nullopt;
  return mHost.ReadAsset(path);
}

std::shared_ptr<Asset> AssetStore::MakeAsset(const std::string& path) {
  if (!Contains(path)) throw std::runtime_error("there is no such asset");
  const auto loader = std::ranges::find_if(
      mLoaders, [&](const auto& entry) { return path.ends_with(entry.first); });
  if (loader == mLoaders.end()) throw std::runtime_error("no loader knows its kind");
  std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) throw std::runtime_error("it cannot be read");
  std::shared_ptr<Asset> asset = loader->second(path, std::move(*bytes));
  if (!asset) throw std::runtime_error("its file is damaged");
  return asset;
}

std::filesystem::path AssetStore::BundleFolder() {
  return App().Device().dataFolder / BundlesInDataFolder();
}

Source AssetStore::DataPath(std::string_view fileName) {
  const std::filesystem::path downloaded = BundlesInDataFolder() / fileName;
  std::error_code unreadable;
  if (std::filesystem::exists(App().Device().dataFolder / downloaded, unreadable)) {
    return {Source::Kind::DataFolder, downloaded.string()};
  }
  return {Source::Kind::Asset, std::string(fileName)};
}

std::filesystem::path AssetStore::BundlesInDataFolder() {
  return std::filesystem::path("AssetBundles") / PlatformName();
}

}  // namespace engine
