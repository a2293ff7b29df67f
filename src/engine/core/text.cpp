/*
 * Parses and prints numbers, cuts and joins texts, and checks or repairs UTF-8, all on plain bytes
 * and without shared state. UTF-8 is read in two ways: a strict one serves the check and the
 * repair, and a looser one, led by the first byte, serves the splitting into characters. Trimming
 * and shortening return views, which last no longer than the caller's text.
 */
#include "engine/core/text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/leadLength.hpp"

namespace text {
namespace {

// The whole text must be one number, blanks around it aside: "12x", an empty text and a value out
// of range all give nothing.
template <class Number>
std::optional<Number> parseAll(std::string_view digits) {
    digits = trim(digits);
    // std::from_chars takes a minus but no plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // For a double, std::from_chars also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string mapLetters(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes from 0x80 up belong to longer characters and stay as they are; as negative chars
        // they would also be undefined input for the C functions.
        if (static_cast<unsigned char>(letter) < 0x80) letter = static_cast<char>(convert(letter));
    }
    return result;
}

}

std::string number(double value) { return format("{:.14g}", value == 0 ? 0 : value); }

void detail::append(std::string& out, std::string_view piece) { out += piece; }
void detail::append(std::string& out, double value) { out += number(value); }

std::optional<double> toNumber(std::string_view digits) { return parseAll<double>(digits); }
std::optional<Count> toWhole(std::string_view digits) { return parseAll<Count>(digits); }

bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view startOf(std::string_view text, std::size_t bytes) {
    constexpr unsigned char continuationMask = 0xC0, continuation = 0x80;
    std::size_t end = std::min(text.size(), bytes);
    // Steps back to the start of a character that the limit would cut: one byte of a two-byte
    // character leaves nothing. A limit at or past the end cuts nothing.
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & continuationMask) == continuation)
        --end;
    return text.substr(0, end);
}

namespace {

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

/// The well-formed character at `offset` and its length, or the longest start of one there that nothing completes.
struct Sequence {
    std::size_t length;
    bool isCharacter;
};

// The offset must lie within the text. The length is at least 1 even for a broken sequence, which
// lets the callers' loops move on.
Sequence sequenceAt(std::string_view text, std::size_t offset) {
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first < 0x80) return {1, true};
    // The second byte's range is narrower where the first would otherwise spell an overlong form, a surrogate or a
    // value beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte, 0xC0, 0xC1 or anything above 0xF4 starts no character.
        return {1, false};
    }
    std::size_t taken = 1;
    for (; taken < length && offset + taken < text.size(); ++taken) {
        const auto next = static_cast<unsigned char>(text[offset + taken]);
        if (next < low || next > high) break;
        // Only the second byte has a narrowed range; the later ones take the full one.
        low = 0x80;
        high = 0xBF;
    }
    return {taken, taken == length};
}

}

bool isUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const Sequence sequence = sequenceAt(text, offset);
        if (!sequence.isCharacter) return false;
        offset += sequence.length;
    }
    return true;
}

std::string madeUtf8(std::string_view text) {
    constexpr std::string_view replacementMark = "\xEF\xBF\xBD";
    std::string made;
    made.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Sequence sequence = sequenceAt(text, offset);
        // One mark stands for each broken start, not for each byte: E2 82 before an "A" becomes a
        // single mark, while the surrogate ED A0 80 breaks at its second byte and becomes three.
        made += sequence.isCharacter ? text.substr(offset, sequence.length) : replacementMark;
        offset += sequence.length;
    }
    return made;
}

// 0 for a byte that cannot start a character. A sequence that breaks off early still counts with
// the bytes it has, and the second byte's range is not narrowed.
std::size_t characterLength(std::string_view text, std::size_t offset) {
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first < 0x80) return 1;
    if (first < 0xC2 || first > 0xF4) return 0;
    const std::size_t announced = announcedLength(first);
    std::size_t length = 1;
    while (length < announced && offset + length < text.size() && isContinuation(text[offset + length])) ++length;
    return length;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = characterLength(text, offset);
        if (length > 0) found.emplace_back(text.substr(offset, length));
        // A length of 0 must still advance by one, or the loop would never end; that byte is left
        // out of the result.
        offset += std::max<std::size_t>(length, 1);
    }
    return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so the text then stays in one piece. There is
    // at least one piece, and empty ones are kept: "a//b" at "/" gives "a", "" and "b".
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, not by an empty result, so an empty first piece
        // still gets its separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

// Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` changes
// nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string lower(std::string_view text) { return mapLetters(text, std::tolower); }
std::string upper(std::string_view text) { return mapLetters(text, std::toupper); }

}
