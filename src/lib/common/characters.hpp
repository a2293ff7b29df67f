// Counting, measuring and cutting UTF-8 text by character. Positions count from 1 and ranges include both ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace display {
struct TextOptions;
}

namespace common {

/// The number of characters.
int ulen(std::string_view text);

/// The width that input limits go by: 1 for ASCII, 2 for a Chinese character.
int wlen(std::string_view text);

/// The characters, without the bytes that belong to none.
std::vector<std::string> ustring(std::string_view text);

/// The characters of `ustring`, laid end to end, so that a run of them is one text that an engine cutter can read.
class Characters {
public:
    explicit Characters(std::string_view text);

    std::size_t size() const { return offsets.size() - 1; }
    std::string_view operator[](std::size_t index) const { return between(index, index + 1); }
    /// From character `begin` up to, not including, `end`.
    std::string_view between(std::size_t begin, std::size_t end) const {
        return std::string_view(whole).substr(offsets[begin], offsets[end] - offsets[begin]);
    }
    std::string_view from(std::size_t begin) const { return between(begin, size()); }

private:
    std::string whole;
    std::vector<std::size_t> offsets;
};

/// How many characters from `begin` fit on a line `room` wide in that style, up to, not including, `end`; its cost
/// grows with that count.
std::size_t countFitting(const Characters& characters, std::size_t begin, std::size_t end,
                         const display::TextOptions& style, double room);

/// Pieces of `width` units (ASCII 1, any other character 2). A character is never split, so a piece may be a unit
/// wider. With `repeatTime`, the rest follows that many pieces as one last piece, a blank if nothing is left.
std::vector<std::string> cut(std::string_view text, int width, int repeatTime = 0);

/// The lines that the text breaks into at `width` content units, set in the system's bold font.
std::vector<std::string> uWidth(std::string_view text, double width, double fontSize);

/// The length in bytes of the character that starts at that byte; 0 outside the text.
int subStringGetByteCount(std::string_view text, int index);

/// The number of characters, going by the length that each first byte announces.
int subStringGetTotalIndex(std::string_view text);

/// A range of characters. Negative positions count from the end: -1 is the last character.
std::string subStringUTF8(std::string_view text, int startIndex, std::optional<int> endIndex = {});

/// The first `mostCharacters` characters, and "…" after them when the text is longer: what a line shows of a text that
/// a server or another player wrote, however long it is. A character takes at most four bytes, whatever bytes follow
/// it, so the cut holds in bytes too.
std::string clipped(std::string_view words, int mostCharacters);
/// Longer than any name, time or label that a row of a list draws: what a list that gathers page after page keeps of
/// such a text, however long the server writes it.
inline constexpr int longestRowText = 64;

/// Pieces of `count` characters.
std::vector<std::string> spliteStrByNum(std::string_view text, int count);

struct ChineseCheck {
    bool isAllChinese = true;
    std::vector<std::string> ideographs;
};

ChineseCheck isChineseStr(std::string_view text);

}  // namespace common
