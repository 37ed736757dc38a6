#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// AES-256-GCM under a password. The sealed form is a random salt, a random nonce, the cipher text
// and its tag.
std::optional<std::string> Seal(std::string_view text, std::string_view password);

// Nothing when the password is another or a byte was changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view password);

}  // namespace engine
