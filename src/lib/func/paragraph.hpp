// Breaking text into lines by its width in the bold font, and a paragraph of coloured pieces.
#pragma once

#include "host/kit/widget.hpp"

namespace func {

/// The first line is shorter by `offset`. What is too wide even for a whole line gets one of its own.
std::vector<std::string> splitStr(std::string_view str, double size = 20, double width = 100, double offset = 0,
                                  bool keepWhole = false);

struct ParagraphPiece {
    std::string text{};
    std::string color = "white";
    /// Where wrapped lines start, from this piece on.
    std::optional<double> indent{};
    bool keepWhole = false;
};

struct ParagraphOptions {
    std::vector<ParagraphPiece> texts{};
    double width = 100;
    double size = 20;
    double yDis = 0;  ///< The gap between lines.
};

/// Its origin is its upper left corner.
class Paragraph : public View {
public:
    Paragraph(Group parent, const ParagraphOptions& options);

    int lineNum = 1;
};

Widget<Paragraph> createMultipleText(Group parent, const ParagraphOptions& options);

}
