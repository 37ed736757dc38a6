#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target shares. A target's function takes one input, and a promise that it breaks
// is a finding as a sanitizer's is: libFuzzer keeps the input that led to it.
namespace fuzzing {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "a promise is broken: %s\n", promise);
  std::abort();
}

}  // namespace fuzzing

#define KELVADRA_FUZZ_TARGET(bytes)                                                   \
  static void FuzzOne(std::string_view bytes);                                        \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    FuzzOne(fuzzing::BytesOf(data, size));                                            \
    return 0;                                                                         \
  }                                                                                   \
  static void FuzzOne(std::string_view bytes)
