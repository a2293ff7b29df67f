/*
 * Checks account data byte by byte and masks it for display. The checks build on
 * `checkAlphanumeric`, which tests each byte against an alphabet; most masks build on `maskAfter`,
 * which keeps the length in bytes. Only the real-name mask goes by character, through `cut`.
 */
#include "lib/common/personalData.hpp"

#include <algorithm>

#include "lib/common/characters.hpp"
#include "lib/common/strings.hpp"

namespace common {
namespace {

constexpr std::size_t mobileLength = 11;

// Plain ASCII ranges, independent of the locale; a byte of a multi-byte character matches none of
// these tests.
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }
bool isUpper(char byte) { return byte >= 'A' && byte <= 'Z'; }
bool isLower(char byte) { return byte >= 'a' && byte <= 'z'; }
bool isLetter(char byte) { return isUpper(byte) || isLower(byte); }

bool isIn(Alphabet alphabet, char byte) {
    switch (alphabet) {
        case Alphabet::lettersAndDigits: return isLetter(byte) || isDigit(byte);
        case Alphabet::withUnderscore: return isLetter(byte) || isDigit(byte) || byte == '_';
        case Alphabet::digits: return isDigit(byte);
        case Alphabet::letters: return isLetter(byte);
        case Alphabet::upperCase: return isUpper(byte);
        case Alphabet::lowerCase: return isLower(byte);
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

bool isMailDomain(std::string_view domain) {
    constexpr std::size_t fewestLabels = 2;
    constexpr std::size_t mostLabels = 4;
    const auto labels = split(domain, ".");
    // An empty label comes from a leading, trailing or doubled dot, so "a..b" fails although it
    // has three labels.
    return labels.size() >= fewestLabels && labels.size() <= mostLabels && std::ranges::count(labels, "") == 0;
}

/// A text that is no longer than `shown` is masked whole.
std::string maskAfter(std::string_view text, std::size_t shown) {
    std::string masked(text.substr(0, text.size() > shown ? shown : 0));
    // Growing back to the full size supplies the stars: 18 bytes with 4 shown give 4 bytes and 14
    // stars.
    masked.resize(text.size(), '*');
    return masked;
}

}  // namespace

bool checkIsRightEmail(std::string_view address) {
    constexpr std::size_t shortestAddress = 6;
    const auto parts = split(address, "@");
    if (address.size() < shortestAddress || parts.size() != 2) return false;

    const std::string& localPart = parts.front();
    // The separate test for empty is needed because `checkAlphanumeric` accepts an empty text.
    return !localPart.empty() && checkAlphanumeric(localPart, Alphabet::withUnderscore, ".-") &&
           isMailDomain(parts.back());
}

bool checkIsMobile(std::string_view number) {
    // The length is tested first, so `front` is never called on an empty number.
    return number.size() == mobileLength && number.front() == '1' && checkAlphanumeric(number, Alphabet::digits);
}

bool checkAlphanumeric(std::string_view text, Alphabet alphabet, std::string_view tExtra) {
    return std::ranges::all_of(text,
                               [&](char byte) { return isIn(alphabet, byte) || tExtra.find(byte) != tExtra.npos; });
}

std::string getSecurityMailbox(std::string_view address) {
    constexpr std::size_t shown = 2;
    const auto parts = split(address, "@");
    return maskAfter(parts.front(), shown) + "@" + (parts.size() > 1 ? parts[1] : "");
}

std::string getSecurityMobile(std::string_view number) {
    constexpr std::size_t maskBegin = 3;
    constexpr std::size_t maskEnd = 7;
    std::string masked(number.substr(0, mobileLength));
    // Covers the fourth to the seventh byte, stopping early in a shorter number. Anything but a
    // digit stays, such as a separator.
    for (std::size_t offset = maskBegin; offset < std::min(maskEnd, masked.size()); ++offset) {
        if (isDigit(masked[offset])) masked[offset] = '*';
    }
    return masked;
}

std::string getSecurityIDCard(std::string_view number) {
    constexpr std::size_t shown = 4;
    return maskAfter(number, shown);
}

std::string getSecurityRealName(std::string_view name) {
    constexpr int oneChineseCharacter = 2;
    std::string masked;
    for (const std::string& piece : cut(name, oneChineseCharacter)) {
        // The first piece, one Chinese character or two ASCII ones, stays readable. The rest get a
        // star per byte, so two further characters of three bytes each give six stars.
        masked += masked.empty() ? piece : std::string(piece.size(), '*');
    }
    return masked;
}

}  // namespace common
