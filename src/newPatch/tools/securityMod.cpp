/*
 * Ciphers and digests for the patch system. aesDecryptData and aesEncryptData share one switch: a
 * simulator uses the key from the settings, any other device the host's cipher, so both directions
 * must choose alike. The remaining functions do not depend on the device; their keys and fixed
 * texts come from the patch settings at each call.
 */
#include "newPatch/tools/securityMod.hpp"

#include "engine/core/aes.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/encoding.hpp"
#include "engine/core/logging.hpp"
#include "engine/platform/environment.hpp"
#include "host/bridge/libobjc.hpp"
#include "newPatch/patchCfg.hpp"

namespace newPatch::securityMod {
namespace {

bool isSimulator() { return environment().device.environment == "simulator"; }

aes::Key keyOf(std::string_view settingName) {
    const Json& pair = patchCfg::getModData(settingName);
    return {.secret = pair["key"].string(), .vector = pair["iv"].string()};
}

// Hashes the content followed by three fixed digests, each behind its separator. Only the content
// varies between calls, but changing a setting or the order of the parts changes every result.
std::string integrityDigest(std::string_view content) {
    const Json& parts = patchCfg::getModData("integrity");
    const Json& separators = parts["separators"];
    return digest::sha1(text::cat(content, separators[0].string(),
                                  digest::hmacSha256(parts["sha256"]["key"].string(), parts["sha256"]["text"].string()),
                                  separators[1].string(),
                                  digest::hmacSha512(parts["sha512"]["key"].string(), parts["sha512"]["text"].string()),
                                  separators[2].string(), digest::sha384(parts["sha384"].string())));
}

}

// Empty when the text does not decipher; scriptsLoader then falls back to the shipped module.
std::optional<std::string> aesDecryptData(std::string_view cipherText) {
    return isSimulator() ? aes::decrypt(cipherText, keyOf("simulatorCipher")) : libobjc::aesDecrypt(cipherText);
}

std::string aesEncryptData(std::string_view plain) {
    return isSimulator() ? aes::encrypt(plain, keyOf("simulatorCipher")).value_or("") : libobjc::aesSecurity(plain);
}

std::string createDigest(const Json& content) {
    // A string is hashed as its bare text, without the quotes that dump() would add; null is
    // hashed as string() gives it, and other values as their JSON text.
    return digest::md5(content.isString() || content.isNull() ? content.string() : content.dump());
}

bool checkDataHash(std::string_view content, std::string_view hash) {
    const std::string expected = integrityDigest(content);
    logging::print("[patch]digest ", expected, ", given ", hash);
    return hash == expected;
}

std::string clientAes256EncryptData(std::string_view plain) {
    // If enciphering fails, the result is an empty string, not an error.
    const std::string base64Text = aes::encrypt(plain, keyOf("clientCipher")).value_or("");
    // Base64 holds no blank and no line feed, so escaping its punctuation is all the form encoding that it needs.
    const std::string formText = url::escape(base64Text);
    logging::print("[patch]enciphered ", plain.size(), " bytes as ", base64Text, ", in a form ", formText);
    return formText;
}

}
