/*
 * Reads WAV and MP3 bytes from memory through libsndfile. SoundFile lends the library callbacks
 * that walk over the caller's bytes, which are not copied and must stay alive meanwhile.
 * MeasureSound needs only the frame count and rate found on opening, while DecodeSound pulls
 * floats block by block and turns them into 16-bit samples. Input that is not playable gives a
 * zero length or an empty sound.
 */
#include "platform/sound/sound_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>

#include <sndfile.h>

namespace platform {

namespace {

// A sound file that is read from memory.
class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes) : mBytes(bytes) {
    // The library reports on opening through variables that all threads share.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    SF_VIRTUAL_IO access{Size, Seek, Read, nullptr, Tell};
    mFile.reset(sf_open_virtual(&access, SFM_READ, &info, this));
  }
  // The library holds `this` for its callbacks, so the object must stay where it is.
  SoundFile(const SoundFile&) = delete;

  bool IsPlayable() const { return mFile && info.channels <= 2; }
  SNDFILE* Get() const { return mFile.get(); }

  // The library wants this zeroed before it opens a file for reading.
  SF_INFO info{};

 private:
  static SoundFile& From(void* self) { return *static_cast<SoundFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(From(self).mBytes); }
  static sf_count_t Tell(void* self) { return From(self).mPosition; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += Size(self);
    // With 100 bytes, SEEK_END and -10 lead to 90, and a target of 105 stops at 100.
    return From(self).mPosition = std::clamp<sf_count_t>(offset, 0, Size(self));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    // copy() throws when it starts past the end, which the clamp in Seek rules out. At the end it
    // copies nothing and returns 0.
    const sf_count_t copied = From(self).mBytes.copy(static_cast<char*>(target), count, Tell(self));
    From(self).mPosition += copied;
    return copied;
  }

  std::string_view mBytes;
  sf_count_t mPosition = 0;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> mFile{nullptr, sf_close};
};

// A decoded MP3 can overshoot full scale, which the library's own conversion would wrap round.
std::int16_t ToSample(float level) {
  // 1.0 becomes 32767, -1.0 becomes -32767, and 0.5 is cut to 16383.
  return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) *
                                   std::numeric_limits<std::int16_t>::max());
}

}  // namespace

engine::Seconds MeasureSound(std::string_view encoded) {
  const SoundFile file(encoded);
  if (!file.IsPlayable()) return {};
  // A frame holds one sample for each channel, so 88200 frames at 44100 Hz last 2 s in mono and
  // stereo alike.
  return engine::Seconds(static_cast<double>(file.info.frames) / file.info.samplerate);
}

DecodedSound DecodeSound(std::string_view encoded) {
  const SoundFile file(encoded);
  if (!file.IsPlayable()) return {};
  DecodedSound sound{file.info.channels, file.info.samplerate};
  std::array<float, 4096> levels;
  // The count is in single values, not frames, and has to be a multiple of the channels; 4096
  // suits both one and two.
  while (const sf_count_t count = sf_read_float(file.Get(), levels.data(), levels.size())) {
    sound.samples.resize(sound.samples.size() + count);
    std::transform(levels.begin(), levels.begin() + count, sound.samples.end() - count, ToSample);
  }
  return sound;
}

}  // namespace platform
