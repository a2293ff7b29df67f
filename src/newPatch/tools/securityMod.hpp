// The ciphers and digests that the client shares with the patch packager. Their keys are patch settings.
#pragma once

#include "engine/core/json.hpp"

namespace newPatch::securityMod {

/// On a device the native bridge does these two; the simulator has none, and uses "simulatorCipher".
std::optional<std::string> aesDecryptData(std::string_view cipherText);
std::string aesEncryptData(std::string_view plain);

/// MD5 of a text as it is, of nothing as the empty text, and of anything else as its JSON.
std::string createDigest(const Json& content);
bool checkDataHash(std::string_view content, std::string_view hash);

/// AES-256 under "clientCipher", as Base64 that can stand in a form.
std::string clientAes256EncryptData(std::string_view plain);

}
