/*
 * Builds boxes and frames from separate pictures, so that only the middles and edges have to
 * stretch. The pictures go into one group, with y growing downwards. Later children cover earlier
 * ones, so a backing is added first or the pieces are raised above it afterwards. The size of the
 * corners decides how long the edges are, which is why `NineImage` fills `cornerImg` before it
 * lays its borders and its middle.
 */
#include "lib/func/frames.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace func {
namespace {

/// The picture for one of a frame's four corners or sides: its own, or else the first.
Image newPiece(Group frame, const std::vector<std::string>& paths, std::size_t index) {
    // A list of one serves every index; a list of two gives pictures 0, 1, 0, 0. Without paths the
    // result is an empty `Image`.
    if (paths.empty()) return {};
    return imgMod::newImage(frame, paths[index < paths.size() ? index : 0]);
}

/// Which way a corner lies from the middle; the picture of the top left one is mirrored to suit.
constexpr Point topLeft{-1, -1}, topRight{1, -1}, bottomLeft{-1, 1}, bottomRight{1, 1};

Point cornerOf(const Rect& frame, Point side) {
    return frame.center() + Point{side.x * frame.width / 2, side.y * frame.height / 2};
}

}

Group stitchingImages(Group parent, const StitchOptions& options) {
    const Group box = display::newGroup(parent);
    const double lowerX = options.xValue + (options.isThree ? 3 : 0);
    const Image middle = imgMod::newImage(box, options.pieces.center).setX(lowerX);
    const Image bottom = imgMod::newImage(box, options.pieces.down).setX(lowerX).setYScale(options.isTurn ? -1 : 1);
    const Image top = imgMod::newImage(box, options.pieces.top).setX(options.xValue);

    // This asks whether a height was given, not what it is. With 200 and caps 40 high, the caps
    // sit at y -80 and 80, so the outer edges lie at -100 and 100.
    if (options.height) {
        top.setY((top.height() - *options.height) / 2);
        bottom.setY((*options.height - bottom.height()) / 2);
    } else {
        // With `downY` 100, a bottom cap 20 high and `topY` 60, the middle of the top cap is at
        // 100 - 10 - 60 = 30.
        top.setY(options.downY - bottom.height() / 2 - options.topY);
        bottom.setY(options.downY);
    }
    const double gapTop = top.y() + top.height() / 2;
    const double gapBottom = bottom.y() - bottom.height() / 2;
    // Fills the space between the inner edges of the caps: from 40 to 90 it is 50 high at y 65.
    // Overlapping caps would give a negative height, hence the floor of 0.
    middle.setHeight(std::max(0.0, gapBottom - gapTop)).setY((gapTop + gapBottom) / 2);

    if (options.isMask) {
        const double height = top.height() + (gapBottom - gapTop) + bottom.height();
        display::newRect(box, top.width(), height).at(middle.position()).setFillColor(options.maskColor);
        // The backing was added last and would cover the pieces otherwise.
        for (const Image piece : {top, middle, bottom}) piece.toFront();
    }
    return box;
}

Group stitchingImages2(Group group, const EdgeFrameOptions& options) {
    if (!group) group = display::newGroup();
    const Point center{options.centerX.value_or(screenMW()), options.centerY.value_or(screenMH())};
    const Rect frame = Rect::around(center, {options.width, options.height});
    const double cornerSize = options.img1WH, thickness = options.img2WH;

    if (options.color) display::newRect(group, frame.grown(1)).setFillColor(*options.color);
    if (!options.imgContent.empty()) {
        imgMod::newImage(group, options.imgContent).setSize(frame.grown(-thickness).size()).at(center);
    }

    constexpr std::array corners{topLeft, topRight, bottomLeft, bottomRight};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point side = corners[index];
        // The mirroring applies to four given pictures as well as to a single one, so each is
        // taken as a top left corner. The bottom right one gets the scale -1, -1.
        newPiece(group, options.img1, index)
            .setSize(cornerSize, cornerSize)
            .setScale(-side.x, -side.y)
            .at(cornerOf(frame.grown(-cornerSize / 2), side));
    }

    const Rect lines = frame.grown(-thickness / 2);
    // The length comes first in both sizes, because the upright edges are sized lying flat and
    // turned afterwards. A frame 400 high with corners of 32 gets upright edges 336 long.
    const Size across{frame.width - 2 * cornerSize, thickness}, upright{frame.height - 2 * cornerSize, thickness};
    newPiece(group, options.img2, 0).setSize(across).at(center.x, lines.bottom()).setYScale(-1);
    newPiece(group, options.img2, 1).setSize(across).at(center.x, lines.top());
    newPiece(group, options.img2, 2).setSize(upright).at(lines.left(), center.y).setRotation(270);
    newPiece(group, options.img2, 3).setSize(upright).at(lines.right(), center.y).setRotation(90);
    return group;
}

NineImage::NineImage(Group parent, const NineImageOptions& options) : View(parent) {
    // The root's origin is the anchor point: at a width of 200 an `anchorX` of 0.5 starts the
    // frame at x -100.
    const Rect frame{-options.anchorX * options.width, -options.anchorY * options.height, options.width,
                     options.height};
    if (options.color) display::newRect(root, frame).setCornerRadius(options.radius).setFillColor(*options.color);
    addCorners(options.corner, frame);
    addBorders(options.border, frame);
    if (options.padding.empty()) return;

    const Size corner = cornerImg.front().size();
    imgMod::newImage(root, options.padding)
        .setSize(frame.width - 2 * corner.width, frame.height - corner.height - corner.width)
        .at(frame.center());
}

void NineImage::addCorners(const std::vector<std::string>& paths, const Rect& frame) {
    constexpr std::array sides{topLeft, bottomLeft, bottomRight, topRight};
    for (std::size_t index = 0; index < sides.size(); ++index) {
        // Stored before the next line reads `cornerImg.front()`, so the first corner already finds
        // its own width there. That width sets the inset of all four.
        const Image corner = cornerImg[index] = newPiece(root, paths, index);
        corner.at(cornerOf(frame.grown(-cornerImg.front().width() / 2), sides[index]));
        // Four pictures are used as drawn; only a single one is mirrored.
        if (paths.size() == 1) corner.setScale(-sides[index].x, -sides[index].y);
    }
}

void NineImage::addBorders(const std::vector<std::string>& paths, const Rect& frame) {
    for (std::size_t index = 0; index < borderImg.size(); ++index) borderImg[index] = newPiece(root, paths, index);
    const auto [top, left, bottom, right] = borderImg;
    const double span = cornerImg.front().width();
    const Rect lines = frame.grown(-span / 2);
    const Point center = frame.center();
    // Corners 40 wide in a frame 300 wide make `lines` 260 wide and this border 220, the space
    // between two corners.
    top.at(center.x, lines.top()).setWidth(lines.width - span);
    left.at(lines.left(), center.y);
    bottom.at(center.x, lines.bottom());
    right.at(lines.right(), center.y);

    if (paths.size() == 1) {
        // The width is the length of the side, since the picture is turned after it is sized. For
        // the bottom, mirroring in x and turning by 180 amounts to a flip upside down, so its left
        // end stays on the left.
        left.setWidth(lines.height - span).setXScale(-1).setRotation(-90);
        bottom.setWidth(lines.width - span).setXScale(-1).setRotation(-180);
        right.setWidth(lines.height - span).setRotation(-270);
    } else {
        // Pictures drawn for their own side are not turned. What is taken off is each picture's
        // own length, read before it is resized.
        left.setHeight(lines.height - left.height());
        bottom.setWidth(lines.width - bottom.width());
        right.setHeight(lines.height - right.height());
    }
}

Widget<NineImage> create9Image(Group parent, const NineImageOptions& options) {
    return makeView<NineImage>(parent, options);
}

Group createInputBox(Group parent, double imgWidth, double imgHeight, std::optional<int> style) {
    const std::string path =
        text::cat("assets/unpack/box_draw/kuang_box_input", style ? text::cat("_", *style) : "", ".png");
    const Group box = display::newGroup(parent);
    uiMod::createRegularNinePatchImage(
        box, {.imgPath = path, .width = imgWidth + 32, .height = imgHeight, .cornerWidth = 20, .cornerHeight = 20});
    return box;
}

Group createKuangImg(Group parent, int strongTimes, Size size, bool needStrongTimes) {
    const Group frame = display::newGroup(parent);
    imgMod::newImageRect(frame, "assets/unpack/box/strong.png", size.width, size.height);
    if (!needStrongTimes) return frame;

    constexpr double digitWidth = 15;
    const Group digits = display::newGroup(frame).setName("numG");
    for (const char character : text::cat("+", strongTimes)) {
        // The children are counted before the new picture joins them, so "+12" stands at 15, 30
        // and 45.
        const double x = digitWidth * (digits.numChildren() + 1);
        imgMod::newImage(digits, std::string("assets/unpack/num/red2/") + character + ".png", x, 0);
    }
    // A width of 160 gives 80 - 8 = 72, so the digits' upper right corner goes to 72, -72 and a
    // longer count grows to the left.
    const double reach = size.width / 2 - 0.05 * size.width;
    digits.setAnchorChildren().anchor(1, 0).setScale(size.width / 240 + 0.6, size.height / 240 + 0.6).at(reach, -reach);
    return frame;
}

}
