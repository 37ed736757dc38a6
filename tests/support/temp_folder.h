/*
 * Gives a test its own place on the disk: the constructor makes a uniquely named folder, Write
 * fills it, and the destructor takes it away.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A new empty folder, removed with its contents when the object goes.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvadra-XXXXXX";
    // mkdtemp writes the real name over the six X's in the string itself, so pattern is a usable
    // path only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    mPath = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the process.
    std::filesystem::remove_all(mPath, ignored);
  }

  const std::filesystem::path& Path() const { return mPath; }

  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = mPath / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path mPath;
};
