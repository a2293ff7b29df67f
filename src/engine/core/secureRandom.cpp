/*
 * Fills a presized string from OpenSSL's generator, and throws on any result but 1 instead of
 * returning it.
 */
#include "engine/core/secureRandom.hpp"

#include <openssl/rand.h>

#include <stdexcept>

namespace secureRandom {

std::string bytes(std::size_t count) {
    std::string drawn(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(drawn.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no secure randomness");
    return drawn;
}

}
