/*
 * Opens a zip file once and reads whole entries out of it by path. The constructor either holds an
 * open archive or throws, so Read can count on one. From there on, a failure is an empty optional
 * rather than an exception.
 */
#include "platform/headless/asset_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include "platform/device_error.h"

namespace platform {
namespace {

zip_t* Open(const std::filesystem::path& file) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (archive) return archive;
  zip_error_t reason;
  zip_error_init_with_code(&reason, error);
  // The text belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
  const std::string message = zip_error_strerror(&reason);
  zip_error_fini(&reason);
  throw DeviceError(fmt::format("cannot read the assets in {}: {}", file.string(), message));
}

}  // namespace

AssetArchive::AssetArchive(const std::filesystem::path& file) : mArchive(Open(file), zip_discard) {}

std::optional<std::string> AssetArchive::Read(const std::filesystem::path& path) const {
  if (!StaysInside(path)) return std::nullopt;
  zip_stat_t entry;
  if (zip_stat(mArchive.get(), path.c_str(), 0, &entry) != 0) return std::nullopt;
  // Size and index are meaningful only when libzip has marked them as filled in.
  if (!(entry.valid & ZIP_STAT_SIZE) || !(entry.valid & ZIP_STAT_INDEX)) return std::nullopt;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(mArchive.get(), entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entry.size, '\0');
  const zip_int64_t read = zip_fread(file.get(), bytes.data(), entry.size);
  // A short read counts as a failure: 7 bytes of an entry of 10 give nothing.
  if (read < 0 || static_cast<zip_uint64_t>(read) != entry.size) return std::nullopt;
  return bytes;
}

}  // namespace platform
