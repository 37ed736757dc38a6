#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/basics.h"

namespace engine {

struct WebQuery {
  std::string url;

  // For the whole transfer, by the device's own clock.
  std::optional<Seconds> timeout;

  // Takes the body in place of memory. Its folder is made when missing, and the file appears only
  // once the whole body has arrived: a failed or abandoned transfer leaves nothing behind.
  std::optional<std::filesystem::path> file;
};

// A protocol error is the server's refusal; every other failure counts as a connection error.
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

struct WebResponse {
  WebResult result = WebResult::InProgress;
  float progress = 0;  // From 0 to 1.
  std::string body;
  std::string error;
};

// One GET under way. Destroying it abandons the transfer.
class WebTransfer {
 public:
  virtual ~WebTransfer() = default;

  // Does what can be done without waiting.
  virtual void Poll() = 0;
  virtual const WebResponse& Response() const = 0;
};

// What a device must provide to reach the web.
class WebClient {
 public:
  virtual ~WebClient() = default;

  virtual std::unique_ptr<WebTransfer> Get(const WebQuery& query) = 0;
};

}  // namespace engine
