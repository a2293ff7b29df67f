#include "host/bridge/libobjc.hpp"

#include "engine/core/aes.hpp"
#include "engine/core/encoding.hpp"
#include "engine/core/gzip.hpp"
#include "engine/core/logging.hpp"
#include "engine/display/textField.hpp"
#include "engine/platform/environment.hpp"

namespace libobjc {
namespace {

aes::Key key() { return {.secret = setting("cipher")["key"].string(), .vector = setting("cipher")["iv"].string()}; }

bool isJsonOrMarkup(std::string_view content) {
    const std::string_view start = text::trim(content).substr(0, 1);
    return !start.empty() && text::contains("{[<", start);
}

}

bool isPlaintext() { return setting("isPlaintext").boolean(); }

std::string aesSecurity(std::string_view plain) {
    if (isPlaintext()) return std::string(plain);
    const std::optional<std::string> cipherText = aes::encrypt(plain, key());
    if (!cipherText) logging::print("the setting \"cipher\" holds no usable key");
    return base64::toUrlSafe(cipherText.value_or(""));
}

std::optional<std::string> aesDecrypt(std::string_view cipherText) {
    if (isJsonOrMarkup(cipherText)) return std::string(cipherText);
    return aes::decrypt(cipherText, key());
}

std::optional<std::string> aesDecryptStart(std::string_view cipherText) {
    if (isJsonOrMarkup(cipherText)) return std::string(cipherText);
    return aes::decryptStart(cipherText, key());
}

std::string gzipSecurity(std::string_view plain) {
    return isPlaintext() ? std::string(plain) : aesSecurity(gzip::compress(plain));
}

std::optional<std::string> gzipDecompress(std::string_view packed, std::size_t sizeLimit) {
    if (isJsonOrMarkup(packed)) return std::string(packed);
    return gzip::decompress(packed, sizeLimit);
}

std::string getDeviceId() { return environment().device.id; }

bool canCreateAd() { return setting("channel")["hasAdverts"].boolean(); }

void removeKeyboard() { display::setKeyboardFocus({}); }

}
