#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

// A file that is written under another name and takes its own only when it is whole.
class DownloadFile {
 public:
  explicit DownloadFile(std::filesystem::path target);
  ~DownloadFile();

  // Each returns whether all has gone well so far.
  bool Append(std::string_view bytes);
  bool Commit();

 private:
  std::filesystem::path mTarget, mPartial;
  std::ofstream mStream;
};

}  // namespace platform
