#include "engine/render/png.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <stdexcept>

#include <png.h>

namespace engine {
namespace {

constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

// The header's fields and its checksum: width, height, depth, colour type and three more bytes.
constexpr std::size_t HEADER_SIZE = START.size() + 13 + 4;
constexpr std::size_t COLOR_TYPE_AT = START.size() + 9;

// Twice the longest side that the game ships. A larger picture is damage, and would take more
// memory than a phone leaves a game.
constexpr std::uint32_t MAX_SIDE = 4096;

// Deflate makes no more than this many bytes of one.
constexpr std::uint64_t MOST_INFLATED = 1032;

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

Pixel Premultiplied(Pixel p) {
  if (p.a == 255) return p;
  const auto scale = [&](unsigned c) { return static_cast<std::uint8_t>((c * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

Pixel Straight(Pixel p) {
  if (p.a == 0) return {};
  const auto scale = [&](unsigned c) {
    return static_cast<std::uint8_t>(std::min((c * 255 + p.a / 2) / p.a, 255u));
  };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

void JumpOut(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

void TakeBytes(png_structp png, png_bytep into, std::size_t count) {
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (count > rest.size()) png_error(png, "cut short");
  std::memcpy(into, rest.data(), count);
  rest.remove_prefix(count);
}

void AppendBytes(png_structp png, png_bytep from, std::size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(from), count);
}

// Rows of one bit a pixel are the least that a picture of this size holds, so a file too short for
// them is damaged, and is refused before the picture takes its memory.
bool CanHold(std::string_view bytes, Vec2i size) {
  const std::uint64_t leastRows = std::uint64_t(size.y) * (1 + (std::uint64_t(size.x) + 7) / 8);
  return bytes.size() * MOST_INFLATED >= leastRows;
}

// libpng leaves this function and the next by a long jump, so neither may own anything. The
// picture's memory is taken only once the header has passed its checksum.
bool ReadRows(png_structp png, png_infop info, Vec2i size, Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png))) return false;
#ifdef PNG_IGNORE_ADLER32
  // Every chunk has a checksum already. Some builds of libpng always check the stream's as well.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  bitmap = Bitmap(size);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
    for (int y = 0; y < bitmap.size.y; ++y) png_read_row(png, &bitmap.At(0, y).r, nullptr);
  }
  return true;
}

bool WriteRows(png_structp png, png_infop info, const Bitmap& bitmap, bool hasAlpha,
               std::vector<Pixel>& row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, bitmap.size.x, bitmap.size.y, 8,
               hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  if (!hasAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) row[x] = Straight(bitmap.At(x, y));
    png_write_row(png, &row.front().r);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<Vec2i> PngSize(std::string_view bytes) {
  if (bytes.size() < HEADER_SIZE || !bytes.starts_with(START)) return std::nullopt;
  const std::uint32_t width = BigEndian(bytes.substr(START.size(), 4));
  const std::uint32_t height = BigEndian(bytes.substr(START.size() + 4, 4));
  if (std::min(width, height) == 0 || std::max(width, height) > MAX_SIDE) return std::nullopt;
  return Vec2i(width, height);
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  const std::optional<Vec2i> size = PngSize(bytes);
  if (!size || !CanHold(bytes, *size)) return std::nullopt;
  Bitmap bitmap;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOut, Ignore);
  png_infop info = png_create_info_struct(png);
  png_set_read_fn(png, &bytes, TakeBytes);
  const bool isRead = info && ReadRows(png, info, *size, bitmap);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!isRead) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
  return bitmap;
}

bool IsOpaquePng(std::string_view bytes) {
  if (!PngSize(bytes)) return false;
  const auto colorType = static_cast<std::uint8_t>(bytes[COLOR_TYPE_AT]);
  if (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_GRAY) return false;
  // A transparent colour may follow the header, before the pixels.
  for (std::size_t at = START.size() - 8; at + 8 <= bytes.size();) {
    const std::string_view name = bytes.substr(at + 4, 4);
    if (name == "IDAT") return true;
    if (name == "tRNS") return false;
    at += 12 + std::size_t{BigEndian(bytes.substr(at, 4))};
  }
  return false;
}

std::string EncodePng(const Bitmap& bitmap, Alpha alpha) {
  const bool hasAlpha =
      alpha == Alpha::Kept || std::ranges::any_of(bitmap.pixels, [](Pixel p) { return p.a < 255; });
  std::string bytes;
  std::vector<Pixel> row(bitmap.size.x);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOut, Ignore);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendBytes, [](png_structp) {});
  const bool isWritten = info && WriteRows(png, info, bitmap, hasAlpha, row);
  png_destroy_write_struct(&png, &info);
  if (!isWritten) throw std::runtime_error("the picture cannot be encoded");
  return bytes;
}

}  // namespace engine
