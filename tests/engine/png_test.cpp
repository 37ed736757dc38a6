#include "engine/render/png.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace engine {
namespace {

// Every premultiplied value of a channel, at every alpha.
Bitmap AllShades() {
  Bitmap bitmap({256, 257});
  for (int alpha = 0; alpha < 256; ++alpha) {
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
  EXPECT_FALSE(IsOpaquePng(damaged.substr(0, 20)));
}

TEST(Png, RefusesDamagedBytes) {
  const std::string good = EncodePng(AllShades());
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  const std::string huge = std::string(good).replace(16, 4, "\x7f\xff\xff\xff");
  for (const std::string& bad : {std::string(), std::string(64, 'x'), good.substr(0, 20),
                                 good.substr(0, good.size() / 2), flipped, huge}) {
    EXPECT_FALSE(DecodePng(bad)) << bad.size();
  }
  EXPECT_EQ(TextureFromPng(huge), nullptr);
}

TEST(Png, ATextureDecodesOnlyWhenItsPixelsAreTaken) {
  CapturedLog log;
  const auto texture = TextureFromPng(EncodePng(AllShades()).substr(0, 100));
  EXPECT_THAT(log.lines, testing::IsEmpty());
  EXPECT_TRUE(texture->Pixels().pixels == Bitmap({256, 257}).pixels);
  EXPECT_THAT(log.lines, testing::ElementsAre("a picture is damaged"));
}

}  // namespace
}  // namespace engine
