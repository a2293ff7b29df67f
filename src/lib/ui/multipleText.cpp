#include "lib/ui/multipleText.hpp"

#include "lib/common/characters.hpp"
#include "lib/ui/texts.hpp"

namespace ui {

SplitText funcWithSplit(double startX, double lineWidth, double size, std::string_view text, bool isWholeWord) {
    const auto widthOf = [size](std::string words) {
        return display::measureText({.text = std::move(words), .size = size, .font = display::systemFontBold}).width;
    };
    SplitText split{.pieces = {""}, .startsNewLine = isWholeWord && widthOf(std::string(text)) > lineWidth - startX};
    if (split.startsNewLine) startX = 0;

    for (const std::string& character : common::ustring(text)) {
        if (startX + widthOf(split.pieces.back() + character) > lineWidth) {
            split.pieces.emplace_back();
            startX = 0;
        }
        split.pieces.back() += character;
    }
    return split;
}

MultipleText::MultipleText(Group parent, const MultipleTextOptions& options) : View(parent), lineObject(1) {
    Point pen;
    const auto startLine = [&](Text first) {
        pen = {0, pen.y + first.height() + options.yDis};
        lineObject.emplace_back();
    };
    for (const TextPiece& entry : options.texts) {
        SplitText split = funcWithSplit(pen.x, options.width, options.size, entry.text, entry.isWholeWord);
        const std::string& color = entry.color.empty() ? options.defaultColor : entry.color;
        for (const std::string& words : split.pieces) {
            const Text piece =
                newText(root, {.text = words, .size = options.size, .color = color, .font = display::systemFontBold});
            if (std::exchange(split.startsNewLine, false)) startLine(piece);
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
