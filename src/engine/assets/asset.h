#pragma once

namespace engine {

// Base of everything that the asset store can load. Assets are shared through std::shared_ptr.
class Asset {
 public:
  virtual ~Asset() = default;
};

}  // namespace engine
