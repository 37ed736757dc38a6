#include "resources/update/version_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/net/web_request.h"
#include "foundation/log_manager.h"

void from_json(const nlohmann::json& json, BundleFamily& family) {
  family.bundleName = json.value("bundleName", "");
  family.hashValue = json.value("hashValue", "");
  family.assets = json.value("assets", family.assets);
}

namespace {

void LogUnread(const std::string& path) {
  Orvantel::LogManager::LogError("read asset fail : ", path);
}

template <class T>
std::optional<T> Parse(const std::string& text, const std::string& path) try {
  return nlohmann::json::parse(text).get<T>();
} catch (const nlohmann::json::exception&) {
  LogUnread(path);
  return std::nullopt;
}

}  // namespace

engine::Routine DownloadText(std::string url, std::function<void(std::string)> onText,
                             engine::Action onFail) {
  engine::WebRequest request({.url = url});
  while (!request.Poll()) co_await engine::Timer::NextFrame();
  if (request.HasFailed() && onFail) onFail();
  if (!request.HasFailed() && onText) onText(request.Text());
}

template <class T>
engine::Routine LoadTextAssetObject(std::string path, std::function<void(T)> callback,
                                    std::function<T()> makeDefault) {
  std::optional<std::string> text;
  if (path.find("://") != std::string::npos) {
    auto download = DownloadText(
        path, [&](std::string body) { text = std::move(body); }, [&] { LogUnread(path); });
    co_await download;
  } else if (std::filesystem::path(path).is_absolute()) {
    text = engine::ReadFile(path);
  } else {
    text = engine::App().GetHost().ReadAsset(path);
  }
  std::optional<T> value = text ? Parse<T>(*text, path) : std::nullopt;
  callback(value ? std::move(*value) : makeDefault());
}

template engine::Routine LoadTextAssetObject(std::string, std::function<void(std::string)>,
                                             std::function<std::string()>);
template engine::Routine LoadTextAssetObject(std::string, std::function<void(VersionList)>,
                                             std::function<VersionList()>);

engine::Routine LoadVersionList(std::string path, VersionList& into) {
  return LoadTextAssetObject<VersionList>(
      std::move(path), [&into](VersionList list) { into = std::move(list); },
      [] { return VersionList(); });
}
