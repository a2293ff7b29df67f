// AES in CBC mode with PKCS#7 padding; cipher text is Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aes {

struct Key {
    std::string secret;  ///< 16 bytes select AES-128, 32 bytes AES-256.
    std::string vector;  ///< The initialisation vector, 16 bytes.
};

/// Nothing when the key has no valid length.
std::optional<std::string> encrypt(std::string_view plain, const Key& key);
/// Nothing when the text is not cipher text under this key.
std::optional<std::string> decrypt(std::string_view cipherText, const Key& key);

/// What the whole blocks at the start of a cipher text decipher to, when the text goes on beyond them or was cut
/// short: the padding that ends a whole text is neither looked for nor taken off. Nothing when the start is no Base64.
std::optional<std::string> decryptStart(std::string_view cipherText, const Key& key);

/// A fresh AES-128 key of printable characters, from the system's secure generator.
Key generateKey();

}  // namespace aes
