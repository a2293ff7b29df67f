/*
 * Computes digests with OpenSSL and returns them as hexadecimal text. The public functions only
 * choose an algorithm; `plain` and `keyed` let OpenSSL fill a `Result`, whose `text` encodes the
 * bytes in use.
 */
#include "engine/core/digest.hpp"

#include "engine/core/encoding.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace digest {
namespace {

struct Result {
    // Room for the longest digest OpenSSL has; `size` says how much of it is filled, so MD5 uses
    // 16 bytes and gives 32 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned size = 0;

    std::string text() const { return base16::encode(std::string(bytes.begin(), bytes.begin() + size)); }
};

std::string plain(const EVP_MD* algorithm, std::string_view content) {
    Result result;
    EVP_Digest(content.data(), content.size(), result.bytes.data(), &result.size, algorithm, nullptr);
    return result.text();
}

std::string keyed(const EVP_MD* algorithm, std::string_view key, std::string_view content) {
    Result result;
    // The data pointer of an empty view may be null, so an empty key goes in as a valid pointer
    // with length 0.
    HMAC(algorithm, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(content.data()), content.size(), result.bytes.data(), &result.size);
    return result.text();
}

}  // namespace

std::string md5(std::string_view content) { return plain(EVP_md5(), content); }
std::string sha1(std::string_view content) { return plain(EVP_sha1(), content); }
std::string sha384(std::string_view content) { return plain(EVP_sha384(), content); }
std::string hmacSha256(std::string_view key, std::string_view content) { return keyed(EVP_sha256(), key, content); }
std::string hmacSha512(std::string_view key, std::string_view content) { return keyed(EVP_sha512(), key, content); }

}  // namespace digest
