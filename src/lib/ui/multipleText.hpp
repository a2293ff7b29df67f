// A block of coloured pieces in the bold font that wraps at a width. `func` has one with indents and line breaks.
#pragma once

#include "engine/display/text.hpp"
#include "host/kit/widget.hpp"

namespace ui {

struct TextPiece {
    std::string text{};
    std::string color{};       ///< The block's `defaultColor` otherwise.
    bool isWholeWord = false;  ///< Starts a new line rather than fill the rest of this one.
};

struct MultipleTextOptions {
    std::vector<TextPiece> texts{};
    double width = 600;
    double size = 26;
    double yDis = 0;  ///< The gap between lines.
    std::string defaultColor = "white";
};

/// Its origin is its upper left corner.
class MultipleText : public View {
public:
    MultipleText(Group parent, const MultipleTextOptions& options);

    int lineNum() const { return static_cast<int>(lineObject.size()); }

    /// The texts of each line, from left to right.
    std::vector<std::vector<Text>> lineObject;
};

Widget<MultipleText> createMultipleText(Group parent, const MultipleTextOptions& options);

struct SplitText {
    /// The first fits the rest of the current line, and is empty when nothing does; the others fit a whole line.
    std::vector<std::string> pieces;
    bool startsNewLine = false;
};

SplitText funcWithSplit(double startX, double lineWidth, double size, std::string_view text, bool isWholeWord = false);

}
