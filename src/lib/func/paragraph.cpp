#include "lib/func/paragraph.hpp"

#include "lib/common/characters.hpp"
#include "lib/ui/texts.hpp"

namespace func {

std::vector<std::string> splitStr(std::string_view str, double size, double width, double offset, bool keepWhole) {
    std::vector<std::string> lines;
    std::string line;
    const auto endLine = [&] {
        lines.push_back(std::exchange(line, ""));
        offset = 0;
    };
    const auto fits = [&](const std::string& unit) {
        return offset +
                   display::measureText({.text = line + unit, .size = size, .font = display::systemFontBold}).width <=
               width;
    };

    for (const std::string& unit : keepWhole ? std::vector{std::string(str)} : common::ustring(str)) {
        if (unit == "\n") {
            endLine();
            continue;
        }
        // A line that is still whole and empty takes any unit: another line would be no wider.
        const bool isFreshLine = line.empty() && offset <= 0;
        if (!isFreshLine && !fits(unit)) endLine();
        line += unit;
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
