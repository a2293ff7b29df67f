// Lays out words, pictures and gaps in lines.
#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/common/characters.hpp"

namespace uiMod {
namespace {

/// Kept with a rich text: the first text of each segment.
struct SegmentTexts {
    // Keys count from 1, in the order of the segments. A segment without words holds an empty
    // Text.
    std::map<int, Text> byIndex;
};

bool mayNotBeginLine(std::string_view character) { return text::contains("，。！？、；：）】》”…,.!?;:)%", character); }

// Only the first byte is read, so the character must not be empty. The cast is needed because
// std::isalnum takes no negative values, which the bytes of Chinese characters can be.
bool isAlphanumeric(std::string_view character) { return std::isalnum(static_cast<unsigned char>(character[0])) != 0; }

// `pieces` is the line still open, `x` its pen and `y` its top. breakLine closes it into `lines`.
// Call `add` for the segments in reading order, then `finish` once, as only then is the last line
// closed and the widest one known.
class Typesetter {
public:
    Typesetter(Group page, const RichOptions& options) : page(page), options(options) {}

    /// Gives the segment's first text, if it has any.
    Text add(const RichSegment& segment) {
        // A yPadding of 0 still begins a new line. The gap goes under the line being closed, and
        // xPadding is added after the break so that it indents the new one.
        if (segment.yPadding) breakLine(*segment.yPadding);
        x += segment.xPadding;
        if (segment.object || !segment.imgPath.empty()) addPicture(segment);
        Text first;
        const auto paragraphs = text::split(segment.content, "\n");
        for (const std::string& paragraph : paragraphs) {
            // The first paragraph goes on in the present line; each later one starts a new line.
            // The least height keeps blank lines: in "a\n\nb" the second break finds no pieces,
            // yet moves down by the text size and the line spacing.
            if (&paragraph != &paragraphs.front()) breakLine(0, sizeOf(segment));
            const Text text = addWords(segment, paragraph);
            if (!first) first = text;
        }
        return first;
    }

    // Lines are aligned against the widest line, not against `options.width`. If the widest is
    // 200, a centred line of 120 moves right by 80 * 0.5 = 40.
    void finish() {
        breakLine(0);
        double widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        const double share = options.align == Align::left ? 0 : options.align == Align::center ? 0.5 : 1;
        for (const Line& line : lines)
            for (const Object& piece : line.pieces) piece.moveBy((widest - line.width) * share, 0);
    }

private:
    struct Line {
        std::vector<Object> pieces;
        double width = 0;
    };

    double sizeOf(const RichSegment& segment) const { return segment.size > 0 ? segment.size : options.size; }

    bool fits(double width) const { return options.width <= 0 || x + width <= options.width; }

    // Heights are known only when a line is complete, so pieces get their vertical place here: all
    // are centred on the tallest one. With pieces 20 and 40 high at y = 0, both centres go to 20.
    void breakLine(double gap, double leastHeight = 0) {
        double height = leastHeight;
        for (const Object& piece : pieces) height = std::max(height, piece.boundsInParent().height);
        for (const Object& piece : pieces) piece.moveBy(0, y + height / 2 - piece.boundsInParent().center().y);
        // A line without any height adds only its gap, so a break on an empty line leaves no stray
        // line spacing.
        y += height + gap + (height > 0 ? options.lineSpacing : 0);
        // The exchange hands over the finished line and resets the pen in one step. The recorded
        // width includes xPadding.
        lines.push_back({std::exchange(pieces, {}), std::exchange(x, 0)});
    }

    // Inserted first, because the bounds are measured in the page's coordinates. Only the
    // horizontal place is set here.
    void place(Object piece, const RichSegment& segment) {
        page.insert(piece);
        const Rect bounds = piece.boundsInParent();
        piece.moveBy(x - bounds.left(), 0);
        x += bounds.width;
        pieces.push_back(piece);
        if (segment.onRelease) touchDelegate(piece, segment.onRelease);
    }

    void addPicture(const RichSegment& segment) {
        const Object picture = segment.object ? segment.object : imgMod::newImage(page, segment.imgPath);
        if (!picture) return;
        // A given object with no width or height asked for keeps its own size; a picture from a
        // path is always sized. With neither width nor height given, a 200 by 100 picture at text
        // size 20 becomes 27 high (20 * 1.35) and 54 wide.
        if (segment.width > 0 || segment.height > 0 || !segment.object) {
            const double shape = picture.width() / std::max(picture.height(), 1.0);
            const double usualHeight = segment.width > 0 ? segment.width / shape : sizeOf(segment) * 1.35;
            const double height = segment.height > 0 ? segment.height : usualHeight;
            picture.setSize(segment.width > 0 ? segment.width : height * shape, height);
        }
        // A picture wider than the whole line stays on an empty line, where a break would gain
        // nothing. Breaking also drops the segment's xPadding, as the pen returns to 0.
        if (!pieces.empty() && !fits(picture.boundsInParent().width)) breakLine(0);
        place(picture, segment);
    }

    /// How many of the characters from `begin` go on the present line. A line that is still empty takes at least
    /// one. Its cost grows with the line, not with the paragraph.
    std::size_t countFitting(const common::Characters& characters, std::size_t begin,
                             const display::TextOptions& style) const {
        const std::size_t left = characters.size() - begin;
        if (options.width <= 0) return left;
        const std::size_t fitting =
            common::countFitting(characters, begin, characters.size(), style, options.width - x);
        if (fitting == left) return left;
        const auto at = [&](std::size_t index) { return characters[begin + index]; };
        std::size_t count = fitting;
        // Steps back while the next line would begin with closing punctuation or in the middle of
        // a word or number. If 8 characters of "hello world" fit, the count falls to 6, and
        // "world" goes down whole. `at(count)` exists, since the case where everything fits has
        // already returned.
        while (count > 0 &&
               (mayNotBeginLine(at(count)) || (isAlphanumeric(at(count)) && isAlphanumeric(at(count - 1)))))
            --count;
        // 0 is returned only when the line already has pieces: addWords then breaks it and tries
        // again on an empty line. There a word longer than the line is cut where it stops fitting,
        // and the minimum of 1 keeps that loop from running forever.
        return count > 0 || !pieces.empty() ? count : std::max<std::size_t>(fitting, 1);
    }

    Text addWords(const RichSegment& segment, const std::string& words) {
        display::TextOptions style{.size = sizeOf(segment),
                                   .color = palette::color(segment.color.empty() ? options.color : segment.color),
                                   .font = getSystemFont(options.isBold ? 2 : 1)};
        Text first;
        const common::Characters characters(words);
        for (std::size_t begin = 0; begin < characters.size();) {
            const std::size_t end = begin + countFitting(characters, begin, style);
            style.text = characters.between(begin, end);
            begin = end;
            if (!style.text.empty()) {
                const Text run = display::newText(page, style);
                // An underlined run is placed as a group with its line, but `first` remains the
                // text itself, so callers of getRichTextByIndex get a Text either way.
                place(segment.isUnderLine ? underlined(run) : Object(run), segment);
                if (!first) first = run;
            }
            if (begin < characters.size()) breakLine(0);
        }
        return first;
    }

    Object underlined(Text run) const {
        const Group link = display::newGroup(page).insert(run);
        display::newRect(link, run.width(), 1.5).at(0, run.height() / 2 - 1).setFillColor(run.fillColor());
        return link;
    }

    Group page;
    const RichOptions& options;
    std::vector<Line> lines;
    std::vector<Object> pieces;
    double x = 0;
    double y = 0;
};

}

Group richText(Group parent, const Rich& segments, const RichOptions& options) {
    const Group page = display::newGroup(parent).setAnchorChildren();
    Typesetter typesetter(page, options);
    SegmentTexts texts;
    int index = 0;
    for (const RichSegment& segment : segments) texts.byIndex[++index] = typesetter.add(segment);
    typesetter.finish();
    // The record travels with the page, which is how getRichTextByIndex finds it later. A group
    // without one gives an empty Text there.
    page.attach(std::move(texts));
    return page;
}

Text getRichTextByIndex(Group richText, int index) {
    const auto* texts = richText.attached<SegmentTexts>();
    return texts ? valueOr(texts->byIndex, index) : Text();
}

}
