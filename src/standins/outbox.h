#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/namespaces.h"
#include "services/outside/event_parameter.h"

namespace kelvadra {

// A file under outbox/ in the data folder, with one JSON line for each thing that a real service
// would have sent. A thread of its own writes it. A full file replaces "<name>.old" and a new one
// begins. It writes nothing but a regular file of its own, and sets aside whatever else has the
// name.
class Outbox {
 public:
  static constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

  explicit Outbox(std::string_view name);

  // The line is the time, in Unix seconds, followed by the fields.
  void Append(const nlohmann::ordered_json& fields);

  // Waits until every line is in the file.
  void Flush();

 private:
  void Work(const std::stop_token& stop);
  void Write(const std::string& line) const;

  std::filesystem::path mFile;
  std::mutex mMutex;
  std::condition_variable_any mChanged;
  std::vector<std::string> mWaiting;
  bool mIsWriting = false;
  std::jthread mThread;  // Last, so that it finishes its work before the rest goes.
};

// An object with the parameters in their order.
nlohmann::ordered_json ToOrderedJson(const EventParameters& parameters);

}  // namespace kelvadra
