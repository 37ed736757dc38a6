#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/basics.h"

namespace platform {

// A sound as samples, with its channels interleaved.
struct DecodedSound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Both take the bytes of a mono or stereo WAV or MP3 file. Anything else has no length and no
// samples. Measuring reads only the file's head.
engine::Seconds MeasureSound(std::string_view encoded);
DecodedSound DecodeSound(std::string_view encoded);

}  // namespace platform
