/*
 * Fetches text from an asset, the data folder or the web and turns it into a typed value by way of
 * JSON. LoadVersionList rests on LoadTextAssetObject, which awaits DownloadText for web sources
 * and hands the text to Parse. Read and parse failures both end in the default value, so the
 * callback runs either way.
 */
#include "resources/update/version_list.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/core/files.h"
#include "engine/host/application.h"
#include "engine/net/web_request.h"
#include "foundation/log_manager.h"

// A missing key gives an empty field, while a value of the wrong type throws and makes Parse
// reject the whole text.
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

// The request is polled once a frame until it ends, then one of the two callbacks runs. Either may
// be null.
engine::Routine DownloadText(std::string url, std::function<void(std::string)> onText,
                             engine::Action onFail) {
  engine::WebRequest request({.url = url});
  while (!request.Poll()) co_await engine::Timer::NextFrame();
  if (request.HasFailed() && onFail) onFail();
  if (!request.HasFailed() && onText) onText(request.Text());
}

template <class T>
engine::Routine LoadTextAssetObject(engine::Source source, std::function<void(T)> callback,
                                    std::function<T()> makeDefault) {
  using Kind = engine::Source::Kind;
  const std::string& path = source.path;
  std::optional<std::string> text;
  switch (source.kind) {
    case Kind::Asset: text = engine::Assets().ReadBytes(path); break;
    case Kind::DataFolder: text = engine::ReadFile(engine::App().Device().dataFolder / path); break;
    case Kind::Web: {
      // Both lambdas refer to locals of this coroutine, which stay alive because it waits for the
      // download before going on.
      auto download = DownloadText(
          path, [&](std::string body) { text = std::move(body); }, [&] { LogUnread(path); });
      co_await download;
      break;
    }
  }
  std::optional<T> value = text ? Parse<T>(*text, path) : std::nullopt;
  callback(value ? std::move(*value) : makeDefault());
}

// The template's body is visible only in this source file, so each type used elsewhere needs an
// instantiation here to link.
template engine::Routine LoadTextAssetObject(engine::Source, std::function<void(std::string)>,
                                             std::function<std::string()>);
template engine::Routine LoadTextAssetObject(engine::Source, std::function<void(VersionList)>,
                                             std::function<VersionList()>);

// A failed load also overwrites the target, leaving it empty instead of keeping its former
// entries.
engine::Routine LoadVersionList(engine::Source source, VersionList& into) {
  return LoadTextAssetObject<VersionList>(
      std::move(source), [&into](VersionList list) { into = std::move(list); },
      [] { return VersionList(); });
}
