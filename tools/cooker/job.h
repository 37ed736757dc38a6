#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/namespaces.h"

namespace kelvadra {

// The bytes of cooked files, by asset path.
using Products = std::map<std::string, std::string>;

// A piece of cooking. It is done again only when one of its inputs or the cooker has changed, so it
// must read nothing else. Jobs run side by side; one that fails throws, naming the file at fault.
struct Job {
  std::string name;
  std::vector<std::filesystem::path> inputs;
  std::function<Products()> cook;
};

using Jobs = std::vector<Job>;

// The steps, each of which adds the jobs for one kind of content. main.cpp lists them.
void AddPictureJobs(const std::filesystem::path& content, Jobs& jobs);
void AddAtlasJobs(const std::filesystem::path& content, Jobs& jobs);
void AddFontJobs(const std::filesystem::path& content, Jobs& jobs);
void AddCopyJobs(const std::filesystem::path& content, Jobs& jobs);

// Ships a file as it is.
Job CopyJob(const std::filesystem::path& file, std::string assetPath);

// The folder's own files with that extension, in order of name. A missing folder has none.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           std::string_view extension);

std::string ReadInput(const std::filesystem::path& file);

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view fault);

// Calls `work` for every index below `count`, on all cores, and then throws the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace kelvadra
