#include "standins/outbox.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/host/application.h"

namespace kelvadra {

Outbox::Outbox(std::string_view name)
    : mFile(App().Device().dataFolder / "outbox" / name),
      mThread([this](const std::stop_token& stop) { Work(stop); }) {}

void Outbox::Append(const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line{{"time", Seconds(App().WallClock().time_since_epoch()).count()}};
  line.update(fields);
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::scoped_lock lock(mMutex);
  mWaiting.push_back(std::move(text));
  mChanged.notify_all();
}

void Outbox::Flush() {
  std::unique_lock lock(mMutex);
  mChanged.wait(lock, [this] { return mWaiting.empty() && !mIsWriting; });
}

void Outbox::Work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  while (mChanged.wait(lock, stop, [this] { return !mWaiting.empty(); })) {
    const std::vector<std::string> lines = std::exchange(mWaiting, {});
    mIsWriting = true;
    lock.unlock();
    for (const std::string& line : lines) Write(line);
    lock.lock();
    mIsWriting = false;
    mChanged.notify_all();
  }
}

// A line that cannot be written is lost, as an event may be on its way to a real service.
void Outbox::Write(const std::string& line) const {
  std::error_code error;
  std::filesystem::create_directories(mFile.parent_path(), error);
  const std::uintmax_t size = std::filesystem::file_size(mFile, error);
  if (!error && size + line.size() > MAX_BYTES) {
    std::filesystem::rename(mFile, mFile.string() + ".old", error);
    if (error) return;
  }
  std::ofstream(mFile, std::ios::app | std::ios::binary) << line;
}

nlohmann::ordered_json ToOrderedJson(const EventParameters& parameters) {
  auto object = nlohmann::ordered_json::object();
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.key] = value; }, parameter.value);
  }
  return object;
}

}  // namespace kelvadra
