/*
 * Packs messages behind a length header and takes them off a receive buffer again. `take` sets no
 * limit on the length, so `isBroken` has to be asked first.
 */
#include "engine/core/frames.hpp"

namespace frames {
namespace {
std::size_t lengthOf(std::string_view header) {
    std::size_t length = 0;
    for (const char byte : header) length = length << 8 | static_cast<unsigned char>(byte);
    return length;
}

}

std::string pack(std::string_view message) {
    std::string frame;
    // Highest byte first; the cast keeps the low 8 bits, so 300 gives 0, 0, 1, 44.
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(message.size() >> shift);
    return frame.append(message);
}

bool isBroken(std::string_view received) {
    return received.size() >= headerSize && lengthOf(received.substr(0, headerSize)) > longestMessage;
}

std::optional<std::string> take(std::string& received) {
    if (received.size() < headerSize) return std::nullopt;
    const std::size_t length = lengthOf(std::string_view(received).substr(0, headerSize));
    // The subtraction cannot wrap, as the size was checked above. Length 0 gives an empty message,
    // not nothing.
    if (received.size() - headerSize < length) return std::nullopt;

    std::string message = received.substr(headerSize, length);
    received.erase(0, headerSize + length);
    return message;
}

}
