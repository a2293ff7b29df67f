/*
 * Breaks text into lines by measured width and lays coloured pieces out one after another as a
 * paragraph. The two parts share the pen: its x goes into splitStr as the offset of the first
 * line, and the lines that come back move it on. Measuring and drawing must therefore use the same
 * bold font and size.
 */
#include "lib/func/paragraph.hpp"

#include "lib/common/characters.hpp"
#include "lib/ui/texts.hpp"

namespace func {

std::vector<std::string> splitStr(std::string_view str, double size, double width, double offset, bool keepWhole) {
    std::vector<std::string> lines;
    std::string line;
    // Only the first line is shortened, so closing any line clears the offset.
    const auto endLine = [&] {
        lines.push_back(std::exchange(line, ""));
        offset = 0;
    };
    const display::TextOptions style{.size = size, .font = display::systemFontBold};
    if (keepWhole) {
        if (str == "\n") return {""};
        const auto wide = display::measureText({.text = std::string(str), .size = size, .font = style.font}).width;
        // A line that is still whole and empty takes any unit: another line would be no wider.
        if (offset > 0 && offset + wide > width) endLine();
        if (!str.empty()) lines.emplace_back(str);
        return lines;
    }

    const common::Characters characters(str);
    std::size_t lineEnd = 0;  // the next line break, or the end
    for (std::size_t begin = 0; begin < characters.size();) {
        if (characters[begin] == "\n") {
            endLine();
            ++begin;
            continue;
        }
        if (lineEnd <= begin) {
            for (lineEnd = begin; lineEnd < characters.size() && characters[lineEnd] != "\n";) ++lineEnd;
        }
        const std::size_t fitting = common::countFitting(characters, begin, lineEnd, style, width - offset);
        // A line that is still whole and empty takes any character: another line would be no wider.
        if (fitting == 0 && offset > 0) {
            // This may push an empty string, which tells the paragraph that the rest of the
            // current line stays unused.
            endLine();
            continue;
        }
        // At least one character is taken, however narrow the width, or the loop would not end.
        const std::size_t end = begin + std::max<std::size_t>(fitting, 1);
        line = characters.between(begin, end);
        begin = end;
        // A piece that reaches lineEnd stays pending: the line break or the end of the text closes
        // it. With four fitting characters, "abcdef" closes "abcd" here and "ef" after the loop.
        if (begin < lineEnd) endLine();
    }
    if (!line.empty()) endLine();
    return lines;
}

Paragraph::Paragraph(Group parent, const ParagraphOptions& options) : View(parent) {
    Point pen;
    double indent = 0;
    for (const ParagraphPiece& piece : options.texts) {
        indent = piece.indent.value_or(indent);
        const std::vector<std::string> lines =
            splitStr(piece.text, options.size, options.width, pen.x, piece.keepWhole);
        for (const std::string& line : lines) {
            const Text words = ui::newText(
                root, {.text = line, .size = options.size, .color = piece.color, .font = display::systemFontBold});
            words.anchor(0, 0).at(pen);
            // Compares addresses, not words, so an earlier line with the same text is not taken
            // for the last. The last line stays open for the next piece.
            if (&line == &lines.back()) {
                pen.x += words.width();
            } else {
                pen = {indent, pen.y + words.height() + options.yDis};
                ++lineNum;
            }
        }
    }
}

Widget<Paragraph> createMultipleText(Group parent, const ParagraphOptions& options) {
    return makeView<Paragraph>(parent, options);
}

}
