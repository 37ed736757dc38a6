/*
 * Encodes pictures to PNG and back, then feeds the readers cut, altered and oversized bytes. There
 * are three levels of reading: PngSize and IsOpaquePng look at the header, TextureFromPng checks
 * the header and puts off decoding, and DecodePng reads the whole picture. Damage in the header is
 * therefore refused when the texture is made, and damage further on shows when its pixels are
 * taken.
 */
#include "engine/render/png.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace engine {
namespace {

// Every premultiplied value of a channel, at every alpha.
Bitmap AllShades() {
  // One row more than there are alphas makes the picture taller than wide, so a mix-up of width
  // and height would show.
  Bitmap bitmap({256, 257});
  for (int alpha = 0; alpha < 256; ++alpha) {
    // A premultiplied channel cannot exceed its alpha. With alpha 200 and value 60 the pixel is
    // {60, 140, 30, 200}.
    for (int value = 0; value <= alpha; ++value) {
      const auto byte = [](int number) { return static_cast<std::uint8_t>(number); };
      bitmap.At(value, alpha) = {byte(value), byte(alpha - value), byte(value / 2), byte(alpha)};
    }
  }
  return bitmap;
}

TEST(Png, LosesNothingOfAPremultipliedPicture) {
  const std::string bytes = EncodePng(AllShades());
  EXPECT_EQ(PngSize(bytes), Vec2i(256, 257));
  EXPECT_TRUE(DecodePng(bytes).value().pixels == AllShades().pixels);
  EXPECT_TRUE(TextureFromPng(bytes)->Pixels().pixels == AllShades().pixels);
}

TEST(Png, LeavesOutTheAlphaOfAnOpaquePictureOnlyWhenAskedAndSaysSo) {
  Bitmap opaque({3, 2}, {10, 20, 30, 255});
  opaque.At(2, 1) = {200, 0, 100, 255};
  const Bitmap translucent = AllShades();
  struct Case {
    // Refers to the bitmaps above, which outlive the loop.
    const Bitmap& bitmap;
    Alpha alpha;
    bool isOpaque;
  };
  for (const auto& [bitmap, alpha, isOpaque] :
       {Case{opaque, Alpha::LeftOutWhereOpaque, true}, Case{opaque, Alpha::Kept, false},
        Case{translucent, Alpha::LeftOutWhereOpaque, false}}) {
    const std::string bytes = EncodePng(bitmap, alpha);
    EXPECT_EQ(IsOpaquePng(bytes), isOpaque) << bitmap.size.x;
    EXPECT_EQ(TextureFromPng(bytes)->GetSampling().isOpaque, isOpaque) << bitmap.size.x;
    EXPECT_TRUE(DecodePng(bytes).value().pixels == bitmap.pixels) << bitmap.size.x;
  }
  std::string damaged = EncodePng(opaque, Alpha::LeftOutWhereOpaque);
  // Twenty bytes end after the width, before the header says whether there is an alpha channel.
  EXPECT_FALSE(IsOpaquePng(damaged.substr(0, 20)));
}

TEST(Png, RefusesDamagedBytes) {
  const std::string good = EncodePng(AllShades());
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  // The width starts at byte 16, after 8 bytes of signature, 4 of length and 4 of chunk name. It
  // becomes 2147483647.
  const std::string huge = std::string(good).replace(16, 4, "\x7f\xff\xff\xff");
  for (const std::string& bad : {std::string(), std::string(64, 'x'), good.substr(0, 20),
                                 good.substr(0, good.size() / 2), flipped, huge}) {
    EXPECT_FALSE(DecodePng(bad)) << bad.size();
  }
  EXPECT_EQ(TextureFromPng(huge), nullptr);
}

// A header that says 16384 x 16384 would take a gigabyte; one of 4096 x 4096 with nothing after
// it can hold none of its rows.
std::string Header(std::string_view size, std::string_view rest) {
  // The length of 16 is needed because the literal contains zero bytes. The \r before IHDR is the
  // number 13, the size of that chunk's data.
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(size) + std::string(rest);
}

TEST(Png, RefusesAHeaderCutShortOrOfAPictureLargerThanAnyTheGameTakes) {
  // Eight bytes, width before height with the high byte first: 4 and 0x82 = 130.
  const std::string_view four{"\0\0\0\x04\0\0\0\x82", 8};
  const std::string_view huge{"\0\0\x40\0\0\0\x40\0", 8};
  const std::string_view rest{"\x08\x06\0\0\0\x12\x34\x56\x78", 9};
  for (const std::string& bad :
       {Header(four, ""), Header(four, rest.substr(0, 8)), Header(huge, rest)}) {
    // The second header lacks just its last byte. The same one in full is accepted below, so the
    // cut is what makes it fail.
    EXPECT_EQ(PngSize(bad), std::nullopt) << bad.size();
    EXPECT_FALSE(IsOpaquePng(bad)) << bad.size();
    EXPECT_EQ(TextureFromPng(bad), nullptr) << bad.size();
  }
  EXPECT_EQ(PngSize(Header(four, rest)), Vec2i(4, 130));
}

TEST(Png, ATextureDecodesOnlyWhenItsPixelsAreTakenAndADamagedOneCostsNothingOfItsSize) {
  CapturedLog log;
  const std::string_view large{"\0\0\x10\0\0\0\x10\0", 8};
  const auto cutShort = TextureFromPng(EncodePng(AllShades()).substr(0, 100));
  const auto empty = TextureFromPng(Header(large, {"\x08\x06\0\0\0\x12\x34\x56\x78", 9}));
  // Making both textures decodes nothing, so nothing is logged yet. The size of 4096 x 4096 comes
  // from the header alone.
  EXPECT_THAT(log.lines, testing::IsEmpty());
  EXPECT_EQ(empty->Size(), Vec2i(4096, 4096));
  EXPECT_THAT(cutShort->Pixels().pixels, testing::IsEmpty());
  EXPECT_THAT(empty->Pixels().pixels, testing::IsEmpty());
  EXPECT_THAT(log.lines, testing::ElementsAre("a picture is damaged", "a picture is damaged"));
}

}  // namespace
}  // namespace engine
