// The native bridge: the cipher and the compression of the wire, and a few device services.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/gzip.hpp"

/// The key is the setting "cipher". JSON and markup are neither cipher text nor gzip data, and pass through both
/// undoing steps as they are: simulated replies and a proxy's error pages travel the same road as real replies.
namespace libobjc {

/// A plain-text build leaves requests readable, and begins their bodies with "swit=" instead of "data=".
bool isPlaintext();

/// Text that can stand in a form body without escaping.
std::string aesSecurity(std::string_view plain);
std::optional<std::string> aesDecrypt(std::string_view cipherText);
/// What the whole blocks at the start of a long cipher text, or of a cut one, decipher to (see `aes::decryptStart`).
std::optional<std::string> aesDecryptStart(std::string_view cipherText);

/// What `aesDecrypt` and then `gzipDecompress` turn back into the text.
std::string gzipSecurity(std::string_view plain);
/// Nothing, too, for data that would unpack to more than `sizeLimit` bytes.
std::optional<std::string> gzipDecompress(std::string_view packed, std::size_t sizeLimit = gzip::defaultSizeLimit);

std::string getDeviceId();
/// Whether the bridge offers `createAd`, so that rewarded adverts can play.
bool canCreateAd();
void removeKeyboard();

}
