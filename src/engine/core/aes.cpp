/*
 * Wraps OpenSSL's EVP ciphers: `run` does the work in both directions on raw bytes, and the public
 * functions around it convert to and from Base64. Failures come back as an empty optional, whether
 * from a bad key length, bad Base64 or the cipher itself.
 */
#include "engine/core/aes.hpp"

#include "engine/core/encoding.hpp"
#include "engine/core/secureRandom.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace aes {
namespace {

constexpr std::size_t blockSize = 16;

// The values are those that `EVP_CipherInit_ex` expects for its last argument.
enum class Direction { decrypt = 0, encrypt = 1 };
enum class Padding { checked, none };

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// OpenSSL gets only pointers to the key and the vector and reads as many bytes as the cipher
// needs, so the lengths must be checked here.
const EVP_CIPHER* cipherFor(const Key& key) {
    if (key.vector.size() != blockSize) return nullptr;
    if (key.secret.size() == blockSize) return EVP_aes_128_cbc();
    if (key.secret.size() == 2 * blockSize) return EVP_aes_256_cbc();
    return nullptr;
}

std::optional<std::string> run(Direction direction, std::string_view input, const Key& key,
                               Padding padding = Padding::checked) {
    const EVP_CIPHER* cipher = cipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a plain text of 16 bytes becomes 32: one block more than the
    // input is always enough.
    std::string output(input.size() + blockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The order matters: a null cipher or context stops the chain before it is used, and the
    // padding is set after the initialisation and before any data.
    const bool isDone =
        cipher && context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key.secret), bytesOf(key.vector),
                          static_cast<int>(direction)) &&
        (padding == Padding::checked || EVP_CIPHER_CTX_set_padding(context.get(), 0)) &&
        EVP_CipherUpdate(context.get(), bytesOf(output), &bodySize, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), bytesOf(output) + bodySize, &tailSize);
    if (!isDone) return std::nullopt;
    output.resize(static_cast<std::size_t>(bodySize + tailSize));
    return output;
}

// 12 random bytes encode to exactly 16 Base64 characters, with no `=` at the end: one block,
// carrying 96 random bits.
std::string randomBlock() { return base64::encode(secureRandom::bytes(blockSize / 4 * 3)); }

}  // namespace

std::optional<std::string> encrypt(std::string_view plain, const Key& key) {
    const std::optional<std::string> bytes = run(Direction::encrypt, plain, key);
    if (!bytes) return std::nullopt;
    return base64::encode(*bytes);
}

std::optional<std::string> decrypt(std::string_view cipherText, const Key& key) {
    const std::optional<std::string> bytes = base64::decode(cipherText);
    if (!bytes) return std::nullopt;
    return run(Direction::decrypt, *bytes, key);
}

// Works because a CBC block needs only itself and the one before it. Of 50 letters, 48 form whole
// groups and decode to 36 bytes, of which 32 are deciphered as two blocks.
std::optional<std::string> decryptStart(std::string_view cipherText, const Key& key) {
    constexpr std::size_t lettersPerGroup = 4;
    std::optional<std::string> bytes =
        base64::decode(cipherText.substr(0, cipherText.size() / lettersPerGroup * lettersPerGroup));
    if (!bytes) return std::nullopt;
    bytes->resize(bytes->size() / blockSize * blockSize);
    return run(Direction::decrypt, *bytes, key, Padding::none);
}

Key generateKey() { return {.secret = randomBlock(), .vector = randomBlock()}; }

}  // namespace aes
