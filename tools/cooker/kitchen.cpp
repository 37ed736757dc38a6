/*
 * Cooks the jobs whose fingerprint or products no longer match the last run's record. Cook copies
 * each job's old Outcome into a new record, the threads of InParallel update those entries in
 * place, and the difference between the two records tells which files to remove.
 */
#include "cooker/kitchen.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace kelvadra {
namespace {

namespace fs = std::filesystem;

// What a job last made, and from what.
struct Outcome {
  std::size_t fingerprint = 0;
  std::set<std::string> products;
};

void to_json(nlohmann::json& json, const Outcome& outcome) {
  json = {outcome.fingerprint, outcome.products};
}

using Record = std::map<std::string, Outcome>;

// A record that cannot be read only means that everything is cooked afresh.
Record ReadRecord(const fs::path& file) try {
  Record record;
  // An unreadable file becomes empty text, which is not JSON, so the handler returns an empty
  // record.
  const auto json = nlohmann::json::parse(ReadFile(file).value_or(""));
  for (const auto& [name, outcome] : json.items()) record[name] = {outcome.at(0), outcome.at(1)};
  return record;
} catch (const nlohmann::json::exception&) {
  return {};
}

void Write(const fs::path& file, std::string_view bytes) {
  // An unchanged file keeps its modification time. A missing one equals no bytes, not even empty
  // ones, so it is written.
  if (ReadFile(file) == bytes) return;
  if (!WriteFile(file, bytes)) Refuse(file, "cannot be written");
}

std::size_t HashOf(const fs::path& file) { return std::hash<std::string>()(ReadInput(file)); }

std::size_t Fingerprint(const Job& job) {
  static const std::size_t cooker = HashOf("/proc/self/exe");
  std::string all = std::to_string(cooker);
  for (const fs::path& input : job.inputs) {
    // Only the file's name counts, not its folder, so moving the content folder does not cook
    // everything again.
    all += fmt::format(" {} {}", input.filename().string(), HashOf(input));
  }
  return std::hash<std::string>()(all);
}

void BringUpToDate(const Job& job, const fs::path& assetFolder, Outcome& outcome) {
  const std::size_t fingerprint = Fingerprint(job);
  const auto exists = [&](const std::string& path) { return fs::exists(assetFolder / path); };
  if (outcome.fingerprint == fingerprint && std::ranges::all_of(outcome.products, exists)) return;
  // If the job throws, its old products stay listed and so are not removed, while the zero makes
  // the next run try it again.
  outcome.fingerprint = 0;
  Outcome made{fingerprint};
  for (const auto& [path, bytes] : job.cook()) {
    Write(assetFolder / path, bytes);
    made.products.insert(path);
  }
  outcome = std::move(made);
}

std::set<std::string> ProductsOf(const Record& record) {
  std::set<std::string> all;
  for (const auto& [name, outcome] : record) {
    all.insert(outcome.products.begin(), outcome.products.end());
  }
  return all;
}

}  // namespace

void Cook(const Jobs& jobs, const fs::path& assetFolder, const fs::path& recordFile,
          std::set<std::string> madeElsewhere) {
  Record before = ReadRecord(recordFile);
  Record after;
  // All entries are made before the threads start, which then only look theirs up. Job names must
  // differ, or two threads would write one Outcome.
  for (const Job& job : jobs) after[job.name] = before[job.name];

  // A run that is killed halfway has changed files, so the old record must not outlive it.
  fs::remove(recordFile);
  std::exception_ptr failure;
  try {
    InParallel(jobs.size(), [&](std::size_t index) {
      BringUpToDate(jobs[index], assetFolder, after.at(jobs[index].name));
    });
  } catch (const std::exception&) {
    failure = std::current_exception();
  }

  std::set<std::string> files = ProductsOf(after);
  // An asset that passes from a job to another tool is thereby kept by the loop below.
  files.merge(madeElsewhere);
  for (const std::string& path : ProductsOf(before)) {
    if (!files.contains(path)) fs::remove(assetFolder / path);
  }
  Write(assetFolder / "manifest.json", nlohmann::json{{"files", files}}.dump(1) + "\n");
  Write(recordFile, nlohmann::json(after).dump());
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kelvadra
