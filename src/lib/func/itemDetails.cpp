/*
 * Builds the pop-up that describes an item: a picture on the left, and name, effect, source and an
 * optional tip on the right. The small entry functions turn their arguments into
 * `TreasureInfoOptions`, and `treasureInfoView` makes one `AwardTuple` of them that selects texts,
 * picture and odds. The texts are built first, because `arrange` sizes the box by their height.
 * The link to the odds is added later, when the answer to the request arrives. Minister skins have
 * a layout of their own, and made-up awards bring their own texts.
 */
#include "lib/func/itemDetails.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "layer/model.hpp"
#include "layer/probabilityLayer.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"

namespace func {
namespace {

constexpr int boxStyle = 5;
constexpr double leastHeight = 300;
// Of this, `textTop` lies above the texts and the remaining 45 below them. Texts up to 200 high
// therefore fit the least height.
constexpr double roomAroundText = 100;
constexpr double margin = 30;
constexpr double oddsLinkRoom = 30;
constexpr double pictureSize = 110;
constexpr double headWearSize = 160;
constexpr double pictureX = 185;
// Pictures are centred on `pictureX`, so head wear 160 wide ends at 185 + 80 = 265, just short of
// the texts.
constexpr double textX = 275;
constexpr double textTop = 55;
constexpr double valueWidth = 290;
constexpr double rowWidth = 360;
constexpr double rowGap = 5;
constexpr double oddsLinkX = 460;

Group newTextBlock(Group popup, const ItemInfo& info, const GetTipStr& getTipStr) {
    const Group block = display::newGroup(popup);
    // Places a row below whatever the block holds at the moment of the call, so rows must be
    // created from top to bottom, each before the next one is asked for. A block that ends at 30
    // puts the next row at 35, or at 45 with an extra gap of 10.
    const auto nextRow = [block](const std::string& label, double extraGap = 0) {
        const double y = block.childBounds().bottom() + rowGap + extraGap;
        return ui::TextOptions{.text = label, .color = "newColor13", .y = y, .anchorX = 0, .anchorY = 0};
    };
    ui::newTextWithWidth(block, {.text = info.name, .size = 30, .color = "newColor4", .anchorX = 0, .anchorY = 0},
                         rowWidth);
    ui::newTextWithValue(block, nextRow("简介: "), {.value = info.effect, .valueWidth = valueWidth});
    if (!info.from.empty()) {
        ui::newTextWithValue(block, nextRow("出处: "), {.value = info.from, .valueWidth = valueWidth});
    }
    // The tip is fetched once, while the pop-up is built, and does not change afterwards.
    if (getTipStr) {
        ui::TextOptions tip = nextRow(getTipStr(), 10);
        tip.width = rowWidth;
        ui::newText(block, tip);
    }
    return block.setAnchorChildren().anchor(0, 0);
}

/// Puts a box behind the texts and the picture beside them, and gives the place of the texts. Texts taller than the
/// box that the screen holds, as an activity's settings may write, scroll in it beside the picture.
Rect arrange(Group popup, Group texts, Object picture, double extraHeight = 0) {
    // Texts 150 high give 300, or 330 with the room for the odds link; texts 360 high give 460
    // without it.
    const double height = std::max(texts.height() + roomAroundText, leastHeight) + extraHeight;
    const auto box = popupMod::createPromptBox(
        {.parent = popup, .style = boxStyle, .height = height, .closeListener = [popup] { popup.remove(); }});
    // The box is created after the texts and the picture and would hide them if it stayed in
    // front.
    box.toBack();
    // The box may turn out lower than the height asked for, so everything below is placed by its
    // real height.
    const double shown = box->frame.height;
    const double top = screenMH() - shown / 2 + textTop;
    picture.anchor(0.5, 0).at(pictureX, top);
    if (shown >= height) return texts.at(textX, top).boundsInParent();
    // The window ends `margin` before the box's right edge. Its height leaves out `extraHeight`,
    // so the odds link gets its place under the window and does not scroll: a box 800 high with 30
    // extra leaves 670.
    const Rect window{textX, top, box->frame.right() - margin - textX, shown - roomAroundText - extraHeight};
    makeView<ScrollView>(popup, ScrollView::Options{.left = window.x,
                                                    .top = window.y,
                                                    .width = window.width,
                                                    .height = window.height,
                                                    .horizontalScrollDisabled = true})
        ->insert(texts.at(0, 0));
    return window;
}

// The options' names do not match the tuple's. The id goes into the tuple's `smallType`, while the
// options' `smallType` becomes its `attribute`: index 7 with `MinisterAward::debris` gives
// minister 7 with the attribute `debris`. A given `awardTable` replaces all of this.
AwardTuple itemOf(const TreasureInfoOptions& options) {
    const int id = options.treaType == AwardKind::title ? options.titleId : options.index;
    return options.awardTable.value_or(AwardTuple{options.treaType, id, options.smallType, 1});
}

// Relies on the order of the `AwardKind` values: whatever lies between these two counts as
// swordsman gear.
bool isSwordsmanGear(const AwardTuple& item) {
    return item.bigType >= AwardKind::swordsmanItem && item.bigType <= AwardKind::swordsmanWeapon;
}

Object newPicture(Group popup, const AwardTuple& item) {
    switch (item.bigType) {
        case AwardKind::title: return headMod::newTitleIcon(popup, item.smallType, 1, {pictureSize, pictureSize});
        case AwardKind::headWear: return goodsAwardMod::loadImg(popup, item, {.width = headWearSize});
        case AwardKind::chatBubble: return {};
        default: return goodsAwardMod::loadImg(popup, item, {.width = pictureSize});
    }
}

void addOddsLink(Group popup, double y, Fn<void()> onTap) {
    // The text is placed before its bounds are read, since the underline is drawn along them.
    const Text link = uiMod::newText(popup, {"(道具概率公示->)", 22, "newColor3"}).anchor(0, 0).at(oddsLinkX, y);
    const Rect place = link.boundsInParent();
    display::newLine(popup, {{place.left(), place.bottom()}, {place.right(), place.bottom()}})
        .setStroke(Color::bytes(6, 125, 51), 2);
    uiMod::touchDelegate(link, std::move(onTap));
}

void askForOdds(Group popup, const AwardTuple& item, int index, double linkY) {
    const auto onOdds = [popup, index, linkY](const layerModel::DropPools& probability) {
        // The player may have closed the pop-up before the answer arrives, and then there is
        // nothing left to add the link to. An empty answer leaves the pop-up without a link.
        if (probability.empty() || !isExist(popup)) return;
        addOddsLink(popup, linkY, [probability, index] {
            commonLayer::createProbabilityLayer({.probability = probability,
                                                 .request = {.cmd = "Treasure",
                                                             .productSmallClass = index,
                                                             .noLoading = true,
                                                             .noShowErr = true,
                                                             .hideCircle = true}});
        });
    };
    layerModel::actionProbabilityInfo({.cmd = "Treasure",
                                       .productSmallClass = item.smallType,
                                       .ProductBigClass = item.bigType,
                                       .noLoading = true,
                                       .noShowErr = true,
                                       .hideCircle = true,
                                       .funcCallBack = onOdds});
}

}

Group treasureInfoView(const TreasureInfoOptions& options) {
    const AwardTuple item = itemOf(options);
    const bool hasOdds = logicMod::isKgOn("probabilityOfItems") && !isSwordsmanGear(item);
    const Group popup = display::newGroup(mainPopupGroup());
    const Group texts = newTextBlock(popup, getTreasureInfo(item), options.getTipStr);
    // Room for the link is set aside now, before it is known whether there are odds, because the
    // box keeps the height it is created with.
    const Rect textPlace = arrange(popup, texts, newPicture(popup, item), hasOdds ? oddsLinkRoom : 0);
    if (hasOdds && item.bigType != AwardKind::beauty)
        askForOdds(popup, item, options.index, textPlace.bottom() + rowGap);
    return popup;
}

Group baseAttributeView(const AwardTuple& awardTable, GetTipStr getTipStr) {
    return treasureInfoView({.awardTable = awardTable, .getTipStr = getTipStr});
}

Group createTreasureDetailView(int index, GetTipStr getTipStr, std::optional<AwardTuple> awardTable) {
    return treasureInfoView(
        {.treaType = AwardKind::item, .index = index, .awardTable = std::move(awardTable), .getTipStr = getTipStr});
}

Group createBeautyDetailView(const AwardTuple& awardTable) { return treasureInfoView({.awardTable = awardTable}); }

Group createMinisterDebrisDetailView(int index, int smallType, GetTipStr getTipStr) {
    return treasureInfoView(
        {.treaType = AwardKind::minister, .smallType = smallType, .index = index, .getTipStr = getTipStr});
}

Group titleInfoView(int titleId, GetTipStr getTipStr) {
    return treasureInfoView({.treaType = AwardKind::title, .titleId = titleId, .getTipStr = getTipStr});
}

Group iconTreasureDetailView(int index, GetTipStr getTipStr) {
    return treasureInfoView({.treaType = AwardKind::iconTreasure, .index = index, .getTipStr = getTipStr});
}

Group headWearDetailView(int index, GetTipStr getTipStr) {
    return treasureInfoView({.treaType = AwardKind::headWear, .index = index, .getTipStr = getTipStr});
}

Group headReikiTreasureDetailView(int index, GetTipStr getTipStr) {
    return treasureInfoView({.treaType = AwardKind::reikiDebris, .index = index, .getTipStr = getTipStr});
}

Group swordsmanItemsDetailView(const AwardTuple& item, GetTipStr getTipStr) {
    return treasureInfoView({.awardTable = item, .getTipStr = getTipStr});
}

Group ministerSkinInfoView(const AwardTuple& awardTable) {
    // An id of 0 falls back to the name of minister 1.
    const std::string name = ministerMod::getMinisterName({.id = awardTable.smallType != 0 ? awardTable.smallType : 1});
    const auto box = popupMod::createPromptBox({.style = boxStyle, .height = leastHeight});
    // Positions here count from the middle of the box, so this is 130 from its left edge: in a box
    // 600 wide x is -170, and the texts start at -170 + 55 + 30 = -85.
    const double x = 130 - box->frame.width / 2;
    goodsAwardMod::loadImg(box->content, awardTable, {.width = pictureSize}).at(x, 0);
    const Rich rows{{.content = name + "皮肤", .size = 30, .color = "newColor4"},
                    {.content = "简介：使用后，获得" + name + "该皮肤*1", .yPadding = 3},
                    {.content = "出处：活动产出", .yPadding = 3}};
    uiMod::richText(box->content, rows, {.width = rowWidth, .color = "newColor13"})
        .anchor(0, 0.5)
        .at(x + pictureSize / 2 + 30, 0);
    return box;
}

Group newFakeAwardItem(Group parent, const FakeAwardOptions& options) {
    const Group icon = display::newGroup(parent);
    const double width = options.width;
    const Image picture = imgMod::newImageRect(icon, options.path, width, width);
    if (!options.hideNumber) {
        // At a width of 100 the bar's lower right corner is at 44, 44, which is 6 inside the
        // picture's edge. The number is then aligned to the bar's right end.
        const Rect bar =
            ui::newCountBar(icon, {width, width}).anchor(1, 1).at(0.44 * width, 0.44 * width).boundsInParent();
        uiMod::newText(icon, {text::cat(options.count), 22, "newColor5"})
            .anchor(1, 0.5)
            .at(bar.right(), bar.center().y);
    }
    if (options.touchDisabled) return icon;
    // The listener keeps its own copy of the options, because a tap can come long after the
    // caller's are gone. The texts come straight from them, without a look at the item tables, and
    // no odds are requested.
    uiMod::touchDelegate(picture, [options] {
        const Group popup = display::newGroup(mainPopupGroup());
        const Group texts = newTextBlock(popup, {options.itemName, options.detail, options.output}, {});
        arrange(popup, texts, imgMod::newImageRect(popup, options.path, pictureSize, pictureSize));
    });
    return icon;
}

}
