#pragma once

#include <string>

#include <nlohmann/json.hpp>

// A save file as an editor leaves it, without the digest that ends it: only the game can make one,
// so only the readers' rules can tell what was changed.
inline nlohmann::json WithoutDigest(nlohmann::json json) {
  if (json.is_object()) json.erase("sha256");
  return json;
}

inline std::string UnmarkedText(const std::string& text) {
  return WithoutDigest(nlohmann::json::parse(text)).dump();
}

// Counted from the lowest bit of the first byte.
inline std::string WithBitFlipped(std::string bytes, std::size_t bit) {
  bytes[bit / 8] ^= static_cast<char>(1 << bit % 8);
  return bytes;
}
