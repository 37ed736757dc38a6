/*
 * Lets steps list and read inputs, and runs work on a pool of threads. A fault travels as an
 * exception: ReadInput throws through Refuse, and InParallel holds what its threads catch until
 * all have ended.
 */
#include "cooker/job.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/core/files.h"

namespace kelvadra {

namespace fs = std::filesystem;

Job CopyJob(const fs::path& file, std::string assetPath) {
  return {assetPath, {file}, [=] { return Products{{assetPath, ReadInput(file)}}; }};
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // A directory is listed in no fixed order, so this keeps the jobs' order the same on each run.
  std::ranges::sort(files);
  return files;
}

std::string ReadInput(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) Refuse(file, "cannot be read");
  return std::move(*bytes);
}

void Refuse(const fs::path& file, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto takeWork = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        // An exception that left a thread would end the program. Each index has its own slot, so
        // no lock is needed.
        failures[index] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) thread = std::jthread(takeWork);
  // Destroying a jthread joins it, so no slot is still being written when the loop below reads
  // them.
  threads.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace kelvadra
