/*
 * Builds a whole WAV file in memory, the samples first and then the chunks around them, so that a
 * sound needs no asset.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/audio/audio_clip.h"

// A mono WAV clip of a sine wave at half of full scale.
inline engine::AudioClipPtr Tone(engine::Seconds length, double hertz = 1000) {
  constexpr int RATE = 32000;
  // Lowest byte first, as WAV has it: 258 in two bytes is 02 01. A negative sample keeps its two's
  // complement, so -2 becomes FE FF.
  const auto bytes = [](std::uint32_t number, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += static_cast<char>(number >> 8 * index);
    return text;
  };
  std::string samples;
  for (int index = 0; index < std::lround(length.count() * RATE); ++index) {
    samples += bytes(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * index / RATE)), 2);
  }
  // In order: PCM, one channel, samples a second, bytes a second, bytes a sample, bits a sample.
  const std::string format =
      bytes(1, 2) + bytes(1, 2) + bytes(RATE, 4) + bytes(2 * RATE, 4) + bytes(2, 2) + bytes(16, 2);
  const auto chunk = [&](const std::string& name, const std::string& content) {
    return name + bytes(content.size(), 4) + content;
  };
  return std::make_shared<engine::AudioClip>(
      "tone", chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}
