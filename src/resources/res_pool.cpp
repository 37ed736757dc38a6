/*
 * Holds assets in one map shared by the whole process; pushing a path again replaces its asset.
 */
#include "resources/res_pool.h"

#include <map>

#include "foundation/log_manager.h"

namespace Vostrel::Pool::ResPool {
namespace {

std::map<std::string, std::shared_ptr<Asset>, std::less<>> mResDict;

}  // namespace

void Push(std::string_view path, std::shared_ptr<Asset> asset) {
  mResDict.insert_or_assign(std::string(path), std::move(asset));
}

std::shared_ptr<Asset> Get(std::string_view path) {
  const auto found = mResDict.find(path);
  // A path stored with a null asset is found here, so it gives null without a warning.
  if (found != mResDict.end()) return found->second;
  LogManager::LogWarning("ResPool does not hold ", path);
  return nullptr;
}

}  // namespace Vostrel::Pool::ResPool
