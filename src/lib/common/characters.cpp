/*
 * Counts, measures and cuts UTF-8 text along two separate paths. `ustring`, `cut`, `Characters`,
 * `uWidth`, `clipped` and `isChineseStr` take whole characters and leave out bytes that belong to
 * none. `offsetOf`, `subStringUTF8` and `spliteStrByNum` step by the length that a first byte
 * announces and keep the bytes as they are. On malformed text the two paths can count differently,
 * so a position found by one does not carry over to the other.
 */
#include "lib/common/characters.hpp"

#include <algorithm>

#include "engine/core/leadLength.hpp"
#include "engine/core/text.hpp"
#include "engine/display/textFit.hpp"

namespace common {
namespace {

constexpr unsigned char lastContinuationByte = 0xBF;

bool isAscii(unsigned char byte) { return byte < 0x80; }

/// U+4000 to U+9FFF.
bool startsIdeograph(unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; }

int pieceWidth(const std::string& character) { return isAscii(character.front()) ? 1 : 2; }

/// Where the character at `position` starts, counted from 0; the text's size beyond the last character.
std::size_t offsetOf(std::string_view text, long long position) {
    std::size_t offset = 0;
    // Positions 1, 0 and below all give offset 0. An incomplete last character announces more
    // bytes than are left, hence the cap on the result.
    for (; position > 1 && offset < text.size(); --position) offset += text::announcedLength(text[offset]);
    return std::min(offset, text.size());
}

}  // namespace

int ulen(std::string_view text) {
    // Counts first bytes: 0x80 to 0xBF continue a character, and 0xC0 and 0xC1 never occur in
    // valid UTF-8.
    return static_cast<int>(
        std::ranges::count_if(text, [](unsigned char byte) { return isAscii(byte) || byte >= 0xC2; }));
}

int wlen(std::string_view text) {
    int width = 0;
    for (std::size_t offset = 0; offset < text.size(); ++width) {
        offset += static_cast<unsigned char>(text[offset]) < lastContinuationByte ? 1 : 2;
    }
    return width;
}

std::vector<std::string> ustring(std::string_view text) { return text::characters(text); }

std::vector<std::string> cut(std::string_view text, int width, int repeatTime) {
    const std::vector<std::string> characters = ustring(text);
    auto next = characters.begin();
    std::vector<std::string> pieces;

    while (next != characters.end()) {
        std::string& piece = pieces.emplace_back();
        int filled = 0;
        // Filling before testing gives each piece at least one character, so the loop advances
        // even at width 0. At width 2, "a中b" gives "a中" (1 + 2 units) and then "b".
        do {
            filled += pieceWidth(*next);
            piece += *next++;
        } while (filled < width && next != characters.end());

        // The default of 0 never matches, as there is at least one piece by now. With width 2 and
        // `repeatTime` 1, "abcde" gives "ab" and "cde".
        if (std::ssize(pieces) == repeatTime) {
            std::string rest;
            while (next != characters.end()) rest += *next++;
            pieces.push_back(rest.empty() ? " " : rest);
        }
    }
    return pieces;
}

// Keeps one offset more than there are characters, the last being the end of `whole`: "a中" gives
// 0, 1, 4. `size` and `between` rely on that extra entry, which is there for an empty text too.
Characters::Characters(std::string_view text) {
    // As `ustring` reads them, without a string for each.
    whole.reserve(text.size());
    offsets.reserve(text.size() + 1);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = text::characterLength(text, offset);
        if (length > 0) {
            offsets.push_back(whole.size());
            whole += text.substr(offset, length);
        }
        // A byte that belongs to no character has length 0 here; stepping over it keeps the loop
        // moving.
        offset += std::max<std::size_t>(length, 1);
    }
    offsets.push_back(whole.size());
}

std::size_t countFitting(const Characters& characters, std::size_t begin, std::size_t end,
                         const display::TextOptions& style, double room) {
    return std::min(display::countFitting(characters.between(begin, end), style, room), end - begin);
}

std::vector<std::string> uWidth(std::string_view text, double width, double fontSize) {
    const Characters characters(text);
    const display::TextOptions style{.size = fontSize, .font = display::systemFontBold};
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::size_t fitting = countFitting(characters, begin, characters.size(), style, width);
        // A line takes at least one character; one that is too wide for the first line leaves that line empty.
        if (fitting == 0 && lines.empty()) lines.emplace_back();
        // Taking one character even when none fits is what guarantees that the loop ends.
        const std::size_t end = begin + std::max<std::size_t>(fitting, 1);
        lines.emplace_back(characters.between(begin, end));
        begin = end;
    }
    return lines;
}

int subStringGetByteCount(std::string_view text, int index) {
    // `index` is a byte position counted from 1, not a character position.
    if (index < 1 || index > std::ssize(text)) return 0;
    return static_cast<int>(text::announcedLength(text[index - 1]));
}

int subStringGetTotalIndex(std::string_view text) {
    int count = 0;
    // Relies on `announcedLength` being at least 1 for whatever byte it meets.
    for (std::size_t offset = 0; offset < text.size(); ++count) offset += text::announcedLength(text[offset]);
    return count;
}

std::string subStringUTF8(std::string_view text, int startIndex, std::optional<int> endIndex) {
    const auto fromStart = [text](long long position) {
        // In a text of five characters, -1 becomes 5 + -1 + 1 = 5. The arithmetic is in `long
        // long`, so adding 1 to the largest `int` end does not overflow.
        return position < 0 ? subStringGetTotalIndex(text) + position + 1 : position;
    };
    const std::size_t begin = offsetOf(text, fromStart(startIndex));
    // The end is the start of the character after the last one wanted, which makes the range
    // include `endIndex`.
    const std::size_t end = endIndex ? offsetOf(text, fromStart(*endIndex) + 1) : text.size();
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string clipped(std::string_view words, int mostCharacters) {
    // The characters of `ustring`, read no further than the first that does not fit: at most four bytes each.
    std::string kept;
    for (std::size_t offset = 0, count = 0; offset < words.size();) {
        const std::size_t length = text::characterLength(words, offset);
        if (length > 0) {
            // A negative limit counts as 0; cast directly, it would become a huge one. Stray bytes
            // are not counted, so they alone never bring on the "…".
            if (++count > static_cast<std::size_t>(std::max(mostCharacters, 0))) return kept + "…";
            kept += words.substr(offset, length);
        }
        offset += std::max<std::size_t>(length, 1);
    }
    return kept;
}

std::vector<std::string> spliteStrByNum(std::string_view text, int count) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // A count below 1 would give empty pieces and an endless loop.
        pieces.push_back(subStringUTF8(text, 1, std::max(count, 1)));
        // The piece is an exact prefix of what is left, so its size in bytes is how far to move
        // on.
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

ChineseCheck isChineseStr(std::string_view text) {
    // An empty text has nothing to refute the default, so it counts as all Chinese.
    ChineseCheck check;
    for (const std::string& character : ustring(text)) {
        if (startsIdeograph(character.front())) {
            check.ideographs.push_back(character);
        } else {
            check.isAllChinese = false;
        }
    }
    return check;
}

}  // namespace common
