#include "engine/core/text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace text {
namespace {

template <class Number>
std::optional<Number> parseAll(std::string_view digits) {
    digits = trim(digits);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string mapLetters(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    for (char& letter : result) {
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
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & continuationMask) == continuation)
        --end;
    return text.substr(0, end);
}

std::vector<std::string> characters(std::string_view text) {
    const auto isContinuation = [](unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; };
    const auto startsCharacter = [](unsigned char byte) { return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4); };
    std::vector<std::string> found;
    bool isInCharacter = false;
    for (const char byte : text) {
        if (isInCharacter && isContinuation(byte)) {
            found.back() += byte;
            continue;
        }
        isInCharacter = startsCharacter(byte);
        if (isInCharacter) found.emplace_back(1, byte);
    }
    return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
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
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string lower(std::string_view text) { return mapLetters(text, std::tolower); }
std::string upper(std::string_view text) { return mapLetters(text, std::toupper); }

}
