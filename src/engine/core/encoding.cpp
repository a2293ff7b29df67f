/*
 * Turns bytes into hexadecimal, Base64 and percent-escaped text, and reads the latter two back.
 * Base64 goes through OpenSSL's block functions, with the sizes, the padding and the URL-safe
 * letters handled here; the URL functions work one byte or one escape at a time.
 */
#include "engine/core/encoding.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

namespace {

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

std::optional<char> readEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be consumed: for "%4g" the parser stops at the g, short of `end`, and the
    // text is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string base16::encode(std::string_view bytes) {
    std::string text;
    // Through unsigned char, as a negative char would print with a minus sign.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string base64::encode(std::string_view bytes) {
    // Four letters for each group of three bytes begun: 5 bytes give (5 + 2) / 3 * 4 = 8. The
    // closing NUL that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string base64::toUrlSafe(std::string text) {
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

/// A reply of many megabytes comes in one alphabet without breaks, and is read where it stands; any other text is first
/// packed in one pass.
std::optional<std::string> base64::decode(std::string_view text) {
    const bool isPacked = std::ranges::none_of(
        std::string_view("\r\n -_"), [text](char stray) { return text.find(stray) != std::string_view::npos; });
    std::string packedText;
    if (!isPacked) {
        packedText.assign(text.size(), '\0');
        char* out = packedText.data();
        for (const char letter : text) {
            if (letter == '\r' || letter == '\n' || letter == ' ') continue;
            *out++ = letter == '-' ? '+' : letter == '_' ? '/' : letter;
        }
        packedText.resize(static_cast<std::size_t>(out - packedText.data()));
    }
    const std::string_view packed = isPacked ? text : std::string_view(packedText);
    const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // An equals sign may stand only in the padding. Without one, `find` gives npos, which is not
    // below the bound; "ab=c" has no padding but a sign at 2, so it is refused.
    if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(packed), static_cast<int>(packed.size()));
    // A stray character makes EVP_DecodeBlock return -1. It decodes padding as zero bytes, so
    // "QQ==" gives 3 here and the last 2 are cut below.
    if (size != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string url::escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (isUnreserved(letter)) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string url::unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escaped = readEscape(text);
        plain += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}
