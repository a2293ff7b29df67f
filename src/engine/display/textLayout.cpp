/*
 * Turns a text into lines and gives each character a corner. `layOut` decodes the text, breaks it
 * from start to end, leaves out lines beyond the height and then places what remains. The lines
 * follow one another without gaps from character 0, so an index into the placed characters is also
 * an index into the decoded text.
 */
#include "engine/display/textLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/utf8.hpp"
#include "engine/render/font.hpp"

namespace display {
namespace {

constexpr char32_t firstIdeographicCharacter = 0x2e80;
constexpr std::u32string_view closingMarks = U"，。、；：？！）》」』】”’…,.;:?!)%";
constexpr std::u32string_view openingMarks = U"（《「『【“‘(";
/// A text is often given the very width that it measured; rounding must not wrap it then.
constexpr double widthTolerance = 0.01;

// Runs from `begin` up to but not including `end`. A line break belongs to the line that it ends
// but adds no width.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

bool isBlank(char32_t character) { return character <= U' '; }

bool isAmong(std::u32string_view marks, char32_t character) { return marks.find(character) != marks.npos; }

/// Chinese breaks between any two characters and Latin between words; punctuation stays with what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isAmong(closingMarks, after) || isAmong(openingMarks, before)) return false;
    return isBlank(before) || before >= firstIdeographicCharacter || after >= firstIdeographicCharacter;
}

render::font::Glyph glyphFor(char32_t character) {
    if (character == U'\t') return render::font::glyphOf(U' ');
    return character < U' ' ? render::font::Glyph{} : render::font::glyphOf(character);
}

Line lineFrom(std::size_t begin, const std::u32string& characters, const TextOptions& options) {
    Line line{begin, begin};
    Line upToLastBreak = line;
    while (line.end < characters.size()) {
        const char32_t character = characters[line.end];
        if (character == U'\n') return {begin, line.end + 1, line.width};
        const double advance = glyphFor(character).advance * options.size;
        // Wants one character first, so each line moves on and `breakLines` ends even if a letter
        // is wider than the text. Blanks never overflow; they hang over the edge.
        if (options.width > 0 && line.end > begin && !isBlank(character)) {
            // With letters and blanks 10 wide and a width of 50, "aaa bbb" overflows at the second
            // b and goes back to the break after the blank. A word with no break before it is cut
            // at the letter that overflows.
            if (mayBreakBetween(characters[line.end - 1], character)) upToLastBreak = line;
            const bool overflows = line.width + advance > options.width + widthTolerance;
            if (overflows) return upToLastBreak.end > begin ? upToLastBreak : line;
        }
        line.width += advance;
        ++line.end;
    }
    return line;
}

std::vector<Line> breakLines(const std::u32string& characters, const TextOptions& options) {
    std::vector<Line> lines{lineFrom(0, characters, options)};
    while (lines.back().end < characters.size()) lines.push_back(lineFrom(lines.back().end, characters, options));
    // A final line break thus opens an empty line, where the caret of a text field can stand.
    if (characters.ends_with(U'\n')) lines.push_back({characters.size(), characters.size()});
    return lines;
}

double indentOf(const Line& line, double width, Align align) {
    const double room = std::max(width - line.width, 0.0);
    return align == Align::left ? 0 : align == Align::center ? room / 2 : room;
}

}

std::size_t countFittingCharacters(std::string_view text, double size, double room) {
    std::size_t count = 0;
    double width = 0;
    for (auto next = text.begin(); next != text.end(); ++count) {
        width += glyphFor(utf8::decodeNext(next, text.end())).advance * size;
        // With letters 7.5 wide and a room of 15, two fit and the third, at 22.5 rounded up to 23,
        // ends the count.
        if (std::ceil(width) > room) break;
    }
    return count;
}

TextLayout layOut(const TextOptions& options) {
    const std::u32string characters = utf8::decode(options.text);
    std::vector<Line> lines = breakLines(characters, options);

    TextLayout layout;
    layout.lineHeight = std::ceil(render::font::lineHeight() * options.size);
    layout.ascent = render::font::ascent() * options.size;
    // One line stays however small the height is, as the steps below need `lines` not to be empty.
    while (options.height > 0 && lines.size() > 1 && double(lines.size()) * layout.lineHeight > options.height) {
        lines.pop_back();
    }
    layout.lineCount = int(lines.size());
    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    layout.size = {options.width > 0 ? options.width : std::ceil(widest),
                   options.height > 0 ? options.height : layout.lineCount * layout.lineHeight};

    layout.characters.reserve(lines.back().end);
    double top = 0;
    for (const Line& line : lines) {
        Point pen{indentOf(line, layout.size.width, options.align), top};
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const render::font::Glyph glyph = glyphFor(characters[index]);
            layout.characters.push_back({glyph.index, isBlank(characters[index]), pen});
            pen.x += glyph.advance * options.size;
        }
        // Each line overwrites this, so the end of the last one remains.
        layout.end = pen;
        top += layout.lineHeight;
    }
    return layout;
}

}
