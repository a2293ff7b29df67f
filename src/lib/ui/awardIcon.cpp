// The award icon that stands inside screens.
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/ministerInfoView.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace ui {
namespace {

// Handed to `newText` for the count when `numType` is `text`; a count in digit pictures does not
// use it.
constexpr int boldFont = 2;
/// From here on a prop's detail view reads the whole award rather than the id alone.
constexpr int firstWholeAwardPropId = 10000;

const char* pathOf(Placeholder placeholder) {
    return placeholder == Placeholder::grey ? "assets/unpack/other/grey.png" : "assets/unpack/box/kuang_bg.png";
}

/// Empty for the kinds that have no detail view.
Fn<void()> detailViewOf(const AwardTuple& award) {
    // The callbacks run on a later tap, so they capture the award or its id by value; the `award`
    // reference may be gone by then.
    const int id = award.smallType;
    switch (award.bigType) {
        case AwardKind::resource: return [award] { func::baseAttributeView(award); };
        case AwardKind::item:
            // Id 9999 passes no award and id 10000 passes the whole one, as the comparison
            // includes the threshold.
            return [award, id] {
                func::createTreasureDetailView(id, {},
                                               id >= firstWholeAwardPropId ? std::optional(award) : std::nullopt);
            };
        case AwardKind::beauty: return [award] { func::createBeautyDetailView(award); };
        case AwardKind::minister: return [id] { func::ministerInfoViewNew({.ministerId = id}); };
        case AwardKind::title: return [id] { func::titleInfoView(id); };
        case AwardKind::iconTreasure: return [id] { func::iconTreasureDetailView(id); };
        default: return {};
    }
}

}

AwardIcon::AwardIcon(Group parent, const AwardIconOptions& options) : View(parent) {
    // Without an award the constructor ends here: the placeholder is a square of `width`, and
    // `numText` and `instance1` stay empty.
    if (!options.params) {
        img = imgMod::newImageRect(root, pathOf(options.defaultImage), options.width, options.width);
        return;
    }
    // The picture must come first, because the bar, the number and the glow take their size or
    // place from it.
    img = goodsAwardMod::loadImg(root, *options.params, {.width = options.width});
    addCount(options);
    addGlow();
    // The glow is made even when it is to be hidden, so it can still be shown later through
    // `instance1`.
    instance1.setVisible(!options.isHideSprite);
    root.onTap([] {});

    // `touchDisabled` wins over `touchFunc`, which wins over the detail view. A kind without a
    // view yields an empty function and gets no listener.
    if (options.touchDisabled) return;
    if (options.touchFunc) {
        uiMod::touchDelegate(img, uiMod::TouchOptions{.onRelease = options.touchFunc});
    } else if (const Fn<void()> showDetail = detailViewOf(*options.params)) {
        uiMod::touchDelegate(img, showDetail);
    }
}

void AwardIcon::addCount(const AwardIconOptions& options) {
    const AwardTuple& award = *options.params;
    const Shape bar = newCountBar(root, img.size());
    // For a picture 100 units high the bar is 25 high and its centre lies at 50 - 2 - 12.5 = 35.5.
    // A title gets no bar, even when its number shows.
    bar.setY(img.height() / 2 - 2 - bar.height() / 2)
        .setVisible(award.bigType != AwardKind::title && (!options.isHideNum || options.isNumBg));
    if (options.numType == NumType::digits) {
        numText = uiMod::createNumImage(
            root,
            {.str = numlib::numToAutoAdjustWidthStr(award.num), .color = "green1", .increateX = 25, .scale = 0.75});
    } else {
        numText = newText(root, {.text = numlib::formatYiWanNZ(award.num),
                                 .size = options.fontSize,
                                 .color = "color4",
                                 .fontType = boldFont});
    }
    // Anchored at its right end, so a longer number grows to the left.
    numText.anchor(1, 0.5).at(img.width() / 2 - 5, bar.y()).setVisible(!options.isHideNum);
    // At a width of 75 a number may take up 70 units; a wider one is shrunk to that.
    const double room = options.width - 5;
    if (numText.boundsInParent().width > room) uiMod::shrinkToFit(numText, {room, room});
}

void AwardIcon::addGlow() {
    // The glow loops for as long as the icon stands, as its design has it; the rest check knows.
    instance1 = spriteMod::createSprite(root, {.sprName = "award_light_sprite", .loopCount = 0}).play();
    // A picture 75 wide and a sprite 170 wide give 85 / 170 = 0.5, so the glow is 10 units wider
    // than the picture.
    instance1.setScale((img.width() + 10) / instance1.width());
}

Widget<AwardIcon> newAwardItem(Group parent, const AwardIconOptions& options) {
    return makeView<AwardIcon>(parent, options);
}

Shape newCountBar(Group parent, Size iconSize) {
    return display::newRect(parent, 0.9 * iconSize.width, 0.25 * iconSize.height)
        .setGradient({Color::black(0.7), Color::black(0.1), Gradient::Direction::left});
}

}
