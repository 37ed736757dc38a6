#pragma once

#include <string>
#include <string_view>

namespace engine {

// A named owner of data, which the facade keeps.
class Proxy {
 public:
  explicit Proxy(std::string_view name) : mName(name) {}
  virtual ~Proxy() = default;

  const std::string& ProxyName() const { return mName; }

  virtual void OnRegister() {}

 private:
  std::string mName;
};

}  // namespace engine
