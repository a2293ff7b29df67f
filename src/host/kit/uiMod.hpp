// The kit's groundwork: texts, layout, touch handling, masks, lines and bars.
//
// Throughout the kit, a member that builds a part of a screen takes its parent first and returns the part centred on
// its position, ready for `.at(x, y)`. Colours are names of the palette.
#pragma once

#include <algorithm>

#include "engine/display/display.hpp"
#include "host/kit/palette.hpp"
#include "host/kit/widget.hpp"

/// A text as a widget takes it. Size 0 and an empty colour leave the choice to the widget.
struct Label {
    std::string text{};
    double size = 0;
    std::string color{};
    double width = 0;  ///< Above 0 the text wraps.
    Align align = Align::left;

    /// This label with the gaps filled in.
    Label orElse(double defaultSize, std::string_view defaultColor) const;
};

/// One piece of a rich text: words, a picture, an object, a gap or a line break.
struct RichSegment {
    std::string content{};
    double size = 0;
    std::string color{};
    bool isUnderLine = false;
    Fn<void()> onRelease{};

    std::string imgPath{};
    Object object{};
    /// For a picture or an object; without them a picture is as high as the text and an object keeps its size.
    double width = 0;
    double height = 0;

    double xPadding = 0;
    /// Ends the line, and leaves this much more room above the next.
    std::optional<double> yPadding{};
};
using Rich = std::vector<RichSegment>;

namespace uiMod {

// ---- Texts

/// Type 2 is the bold font.
std::string getSystemFont(int fontType = 1);
void setFontColor(Object text, std::string_view color);
void setFillColor(Object object, std::string_view color);
void setLineColor(Shape line, std::string_view color, double width = 2);

/// Size 26 in "newColor1" unless the label says otherwise.
Text newText(Group parent, const Label& label);
/// The outline is a dark shade of its colour.
Text strokeText(Group parent, const Label& label, std::string_view outlineColor = "newColor20");
/// Recolours an outlined text: the letter in `color`, the outline a dark shade of `outlineColor`.
Text setStrokeColors(Text text, std::string_view color, std::string_view outlineColor);
/// One character to a line.
Text verticalText(Group parent, const Label& label);

struct ColumnPiece {
    std::string text{};
    bool isHighlighted = false;  ///< In the highlight colour, and kept whole within its column.
    bool startsColumn = true;    ///< A phrase begins a new column; a piece that continues one does not.
};

struct ColumnsOptions {
    int maxPerColumn = 9;
    double size = 28;
    std::string color = "newColor4";
    std::string highlightColor = "newColor11";
    double columnSpacing = 40;
};

/// Writing in columns read from right to left, top to bottom; the first column stands at x 0, the others to its left.
Group verticalColumns(Group parent, const std::vector<ColumnPiece>& pieces, const ColumnsOptions& options = {});

struct RichOptions {
    double width = 0;  ///< Above 0 the lines wrap.
    Align align = Align::left;
    /// For the segments that name none.
    double size = 26;
    std::string color = "newColor1";
    double lineSpacing = 4;
    bool isBold = false;
};

/// As large as what it holds, and anchored as one.
Group richText(Group parent, const Rich& segments, const RichOptions& options = {});
/// The first text object of a segment, counted from 1.
Text getRichTextByIndex(Group richText, int index);

struct NumImageOptions {
    std::string str{};              ///< Digits and "+-x/%:."; "d", "w", "y" and "j" stand for ".", 万, 亿 and 京.
    std::string color = "yellow1";  ///< The digit set.
    double increateX = 0;           ///< From digit to digit; 0 sets them side by side.
    double scale = 1;
    double gAnchorX = 0.5;
};

/// A number in digit pictures.
Group createNumImage(Group parent, const NumImageOptions& options);
/// The level of a server, on its badge.
Group createAreaLvNum(Group parent, int areaLv, bool isAreaSelect = false);
std::string getDiamondAssetsPath();

// ---- Layout

void setXY(Object object, double x, double y);
/// Works on groups too.
void setAnchor(Object object, double anchorX, double anchorY);
/// Scales the object down, if need be, to fit the box.
void shrinkToFit(Object object, Size box);

struct LayoutOptions {
    /// "left" or "center-left": a row that starts at x, centred on y. "center": a row centred on x and y. "right": a
    /// row that ends at x. "top": a column that starts at y, in which every object keeps its own x.
    std::string align = "left";
    double x = 0;
    double y = 0;
    double padding = 0;  ///< The gap between neighbours.
};

/// Lines objects up by their bounds, and gives the length of the row or column.
double layout(const std::vector<Object>& objects, const LayoutOptions& options = {});

struct GridOptions {
    int numOfLine = 4;
    double x = 0;
    double y = 0;
    /// From one object's position to the next.
    double xPadding = 120;
    double yPadding = 120;
    /// Left: the first object stands on x. Center: every row is centred on x.
    Align align = Align::left;
};

/// The rows that `count` objects fill, `perRow` to a row, the last perhaps in part.
constexpr int gridRows(Count count, int perRow = 4) {
    return count <= 0 ? 0 : static_cast<int>((count + std::max(perRow, 1) - 1) / std::max(perRow, 1));
}
/// Places objects row by row, the first row on y, and gives the number of rows.
int gridLayout(const std::vector<Object>& objects, const GridOptions& options = {});
/// Where `gridLayout` places object `index`, from 0, of `count`.
Point gridPlace(int index, int count, const GridOptions& options);

// ---- Touches

struct TouchOptions {
    Fn<void(const Touch&)> onPress{};
    Fn<void(const Touch&)> onMove{};
    /// The finger was lifted over the target.
    Fn<void(const Touch&)> onRelease{};
    /// It was lifted elsewhere, or a scroll view took the touch.
    Fn<void()> onCancel{};
    bool isNotMusic = false;
};

/// Makes an object take touches. A second call replaces the handlers of the first.
void touchDelegate(Object target, Fn<void()> onRelease);
void touchDelegate(Object target, TouchOptions options);
/// The same, and the object shrinks a little while it is pressed.
void btnClickEffect(Object target, Fn<void()> onRelease);
/// The same, shrinking to `nScale` of its size while it is pressed.
void btnClickEffect2(Object target, double nScale, Fn<void()> onRelease);

struct TouchBubbleOptions {
    Fn<std::string()> text{};  ///< Asked at each tap; an empty text shows nothing.
    int xDir = 1;
    int style = 1;
};

/// A tap on the target shows a speech bubble above it for a moment.
void touchShowBubble(Object target, TouchBubbleOptions options);

struct MaskOptions {
    double alpha = 0.7;  ///< 0.01 is invisible.
    Fn<void()> maskListener{};
};

/// A black sheet over the whole screen that swallows every touch.
Shape createMaskLayer(Group parent, MaskOptions options = {});

struct TouchLayerOptions {
    double alpha = 0.01;
    bool hideLabel = false;
    std::optional<double> labelY{};
    Fn<void()> onRelease{};
};

/// A mask that asks for a tap to go on.
Group createTouchLayer(Group parent, TouchLayerOptions options = {});

// ---- Boxes and lines

struct FadeBoxOptions {
    int normal = 1;  ///< The look; 2 and 14 are red, the others dark.
    double width = 300;
    double height = 40;
    double alpha = 1;
    std::string color{};  ///< A plain strip of this colour in place of a look.
};

/// A strip whose ends fade away.
Object createFadeBox(Group parent, const FadeBoxOptions& options = {});

struct LineOptions {
    int normal = 1;  ///< Look 7 has a jewel in the middle.
    double width = 600;
    double height = 2;
};

Image createLine(Group parent, const LineOptions& options = {});
Image createFadeLine(Group parent, const LineOptions& options = {});
/// A dotted line.
Group createPointLine(Group parent, double width);

struct PromptBarOptions {
    int style = 1;  ///< 3 is a soft shade, the others have gold edges.
    Label label{};
    Rich rich{};  ///< In place of the label.
    /// Without them the bar fits its text.
    double width = 0;
    double height = 0;
};

Group createPromptBar(Group parent, const PromptBarOptions& options);

struct NinePatchOptions {
    std::string imgPath{};
    double width = 0;
    double height = 0;
    double cornerWidth = 20;
    double cornerHeight = 20;
    /// The lower corners, where they differ from the upper ones.
    std::optional<Size> bottomCorner{};
};

/// A picture stretched so that its corners keep their size; `setSize` stretches it again.
Image createRegularNinePatchImage(Group parent, const NinePatchOptions& options);

}
