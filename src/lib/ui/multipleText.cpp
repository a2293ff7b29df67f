/*
 * Cuts coloured texts into pieces that fit the lines of a block and sets them one after another
 * with a pen.
 */
#include "lib/ui/multipleText.hpp"

#include "lib/common/characters.hpp"
#include "lib/ui/texts.hpp"

namespace ui {

SplitText funcWithSplit(double startX, double lineWidth, double size, std::string_view text, bool isWholeWord) {
    const display::TextOptions style{.size = size, .font = display::systemFontBold};
    const double wholeWidth =
        isWholeWord ? display::measureText({.text = std::string(text), .size = size, .font = style.font}).width : 0;
    // With 600 to a line and the pen at 500, a whole word 150 wide exceeds the 100 left and moves
    // down. One wider than a full line is still cut.
    SplitText split{.pieces = {""}, .startsNewLine = isWholeWord && wholeWidth > lineWidth - startX};
    if (split.startsNewLine) startX = 0;

    const common::Characters characters(text);
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::size_t fitting =
            common::countFitting(characters, begin, characters.size(), style, lineWidth - startX);
        // The first piece may stay empty; any other takes at least one character.
        const std::size_t end = begin + std::max<std::size_t>(fitting, split.pieces.size() > 1 ? 1 : 0);
        split.pieces.back() = characters.between(begin, end);
        begin = end;
        if (begin < characters.size()) {
            split.pieces.emplace_back();
            startX = 0;
        }
    }
    return split;
}

// One empty line exists from the start, so `lineNum` is 1 even without texts.
MultipleText::MultipleText(Group parent, const MultipleTextOptions& options) : View(parent), lineObject(1) {
    Point pen;
    const auto startLine = [&](Text first) {
        // The step down is the height of the piece that opens the new line.
        pen = {0, pen.y + first.height() + options.yDis};
        lineObject.emplace_back();
    };
    for (const TextPiece& entry : options.texts) {
        SplitText split = funcWithSplit(pen.x, options.width, options.size, entry.text, entry.isWholeWord);
        const std::string& color = entry.color.empty() ? options.defaultColor : entry.color;
        for (const std::string& words : split.pieces) {
            const Text piece =
                newText(root, {.text = words, .size = options.size, .color = color, .font = display::systemFontBold});
            // The flag is spent on the first piece.
            if (std::exchange(split.startsNewLine, false)) startLine(piece);
            // A later piece begins with what no longer fitted, so its width passes the edge here
            // and breaks the line.
            if (pen.x + piece.width() > options.width) startLine(piece);
            lineObject.back().push_back(piece.anchor(0, 0).at(pen));
            pen.x += piece.width();
        }
    }
}

Widget<MultipleText> createMultipleText(Group parent, const MultipleTextOptions& options) {
    return makeView<MultipleText>(parent, options);
}

}
