// Plain, outlined, upright and digit texts.
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/common/characters.hpp"

// A size of 0 or less and an empty colour count as unset. The label itself is not changed; a
// filled copy is returned.
Label Label::orElse(double defaultSize, std::string_view defaultColor) const {
    Label filled = *this;
    if (filled.size <= 0) filled.size = defaultSize;
    if (filled.color.empty()) filled.color = defaultColor;
    return filled;
}

namespace uiMod {
namespace {

Text newTextInFont(Group parent, const Label& label, int fontType) {
    const Label filled = label.orElse(26, "newColor1");
    return display::newText(parent, {.text = filled.text,
                                     .size = filled.size,
                                     .width = filled.width,
                                     .align = filled.align,
                                     .color = palette::color(filled.color),
                                     .font = getSystemFont(fontType)});
}

// Signs and units have spelled file names; any other character, such as a digit, is its own file
// name. In that case the view returned points into the caller's string, which must outlive it.
std::string_view digitFile(std::string_view character) {
    constexpr std::pair<std::string_view, std::string_view> files[] = {
        {".", "d"},     {"万", "w"},    {"亿", "y"},    {"京", "j"},      {"+", "plus"},
        {"-", "minus"}, {"/", "slash"}, {":", "colon"}, {"%", "percent"},
    };
    for (const auto& [sign, file] : files)
        if (sign == character) return file;
    return character;
}

/// A light outline round a light letter blurs it, so an outline is always a dark shade of its colour.
Text outline(Text text, std::string_view color) {
    // A font size of exactly 30 still gets the thinner line.
    return text.setStroke(palette::color(color).mixed(Color::rgb(0x1a0c08), 0.8), text.fontSize() > 30 ? 2 : 1.5);
}

}

// Only 2 is bold; any other number gives the regular font.
std::string getSystemFont(int fontType) { return fontType == 2 ? display::systemFontBold : display::systemFont; }

void setFontColor(Object text, std::string_view color) { setFillColor(text, color); }

void setFillColor(Object object, std::string_view color) { object.setFillColor(palette::color(color)); }

void setLineColor(Shape line, std::string_view color, double width) { line.setStroke(palette::color(color), width); }

Text newText(Group parent, const Label& label) { return newTextInFont(parent, label, 1); }

Text strokeText(Group parent, const Label& label, std::string_view outlineColor) {
    return outline(newTextInFont(parent, label, 2), outlineColor);
}

// Recolours an existing text, with the same rule for the outline as strokeText. The font is left
// as it is, so a text made by newText does not become bold.
Text setStrokeColors(Text text, std::string_view color, std::string_view outlineColor) {
    text.setFillColor(palette::color(color));
    return outline(text, outlineColor);
}

// Each character gets a line of its own, so "ab" becomes "a\nb". The label's width and align are
// not used: a width limit has no place here, and the characters are centred under each other.
Text verticalText(Group parent, const Label& label) {
    return newText(parent, {text::join(common::ustring(label.text), "\n"), label.size, label.color, 0, Align::center});
}

// Columns run from right to left: the first stands at x = 0 and each next one a columnSpacing
// further left. Pieces follow on in the same column unless one of the conditions below opens a new
// one.
Group verticalColumns(Group parent, const std::vector<ColumnPiece>& pieces, const ColumnsOptions& options) {
    const Group columns = display::newGroup(parent);
    int column = -1, row = 0;
    const auto place = [&](const std::string& character, const std::string& color) {
        // Checked before placing, so that a new column is opened only when there is another
        // character for it.
        if (row >= options.maxPerColumn) {
            ++column;
            row = 0;
        }
        newText(columns, {character, options.size, color})
            .at(-column * options.columnSpacing, row * (options.size + 4));
        ++row;
    };
    for (const ColumnPiece& piece : pieces) {
        const auto characters = common::ustring(piece.text);
        const int length = static_cast<int>(characters.size());
        // `column` starts at -1, so the first piece always opens column 0. A highlighted piece
        // that would run over the end moves to a new column to stay whole: with 10 per column, row
        // 7 and 4 characters, 11 > 10. One longer than a column is still wrapped by `place`.
        if (column < 0 || piece.startsColumn || (piece.isHighlighted && row + length > options.maxPerColumn)) {
            ++column;
            row = 0;
        }
        for (const std::string& character : characters)
            place(character, piece.isHighlighted ? options.highlightColor : options.color);
    }
    return columns;
}

// Pictures are set left to right by their left edges. With increateX at 20, "1.5" puts the 1 at 0,
// the point at 20 and the 5 at 20 plus the point's width. If increateX is 0 or less, digits use
// their own widths too.
Group createNumImage(Group parent, const NumImageOptions& options) {
    const Group number = display::newGroup(parent);
    double x = 0;
    for (const std::string& character : common::ustring(options.str)) {
        const std::string path = text::format("assets/unpack/num/{}/{}.png", options.color, digitFile(character));
        const Image digit = imgMod::newImage(number, path).anchor(0, 0.5).at(x, 0);
        // Points and units are narrower or wider than a digit, and keep their own room.
        const bool isDigit = character[0] >= '0' && character[0] <= '9';
        x += isDigit && options.increateX > 0 ? options.increateX : digit.width();
    }
    // Anchored only after all the pictures are in, when the whole width is known. The name keeps
    // the string that the pictures show.
    return number.setAnchorChildren().anchor(options.gAnchorX, 0.5).setScale(options.scale).setName(options.str);
}

Group createAreaLvNum(Group parent, int areaLv, bool isAreaSelect) {
    const Group badge = display::newGroup(parent).setAnchorChildren();
    imgMod::newKitImage(badge, "vip", {76, 32});
    strokeText(badge, {text::cat(areaLv, "级"), 20});
    return badge.setScale(isAreaSelect ? 1.2 : 1);
}

std::string getDiamondAssetsPath() { return "assets/unpack/icon/prop_small/diamond.png"; }

}
