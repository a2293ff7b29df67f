/*
 * Builds the card's column from top to bottom: portrait, badges, lines of text, medals. Portrait
 * and badges stand at fixed heights. The text is measured after it is laid out, and addLines
 * passes the y below it to addMedals, so longer text leaves the medals a lower shelf. x = 0 is the
 * middle of the column, and a tap on a medal opens its box in the card.
 */
#include "layer/playerCard/infoColumn.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/marks.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/attributes.hpp"
#include "store/union.hpp"

namespace playerInfoLayer {
namespace {

constexpr double portraitY = 70, nameY = 162, badgesY = 208, linesTop = 250;
// -230 / 2 - 10 = -125: the block of lines is centred and then moved 10 to the left.
constexpr double linesWidth = 230, linesLeft = -linesWidth / 2 - 10;
constexpr double lineGap = 5, groupGap = 25;
constexpr int medalsInRow = 3;
/// The social buttons stand below, so medals that reach further scroll.
constexpr double medalsBottom = 780;
constexpr auto none = "无";

void addPortrait(Group column, const UserInfo& info) {
    headMod::createRoleHeadWithBox(
        column, {.headId = info.logoIndex.value_or(func::defaultHeadId), .headWearId = info.headWearId})
        .at(0, portraitY);
    // With a badge of 0 or less there is no picture to load.
    if (info.activityBadge > 0) {
        imgMod::newImage(column, text::cat("assets/unpack/icon/activity_badge/", info.activityBadge, ".png"))
            .at(62, portraitY - 46);
    }
    uiMod::newText(column, {info.name, 25, "newColor2"}).at(0, nameY);
}

void addVipAndLikes(Group column, const UserInfo& info) {
    headMod::newVIPIcon(column, info.vip, 0.9).at(-70, badgesY).setVisible(info.isDisplayVip);

    // The likes stand in a group of their own, so that they can move 45 to the left as one when
    // the VIP icon is hidden.
    const Group likes = display::newGroup(column).at(info.isDisplayVip ? 0 : -45, badgesY);
    const Text count = uiMod::newText(likes, {numlib::formatYiWanNZ(static_cast<double>(info.likeNum)), 22});
    count.anchor(0, 0.5).at(24, 0);
    // The plate is as wide as the number plus 35, so the text has to exist first: a number 60 wide
    // gets a plate of 95. toBack then puts the plate behind it.
    display::newRoundedRect(likes, count.width() + 35, 40, 10).setFillColor(Color::white(0.16)).anchor(0, 0.5).toBack();
    imgMod::newImage(likes, "assets/unpack/other_new/like.png").setScale(0.7).at(6, 0);
}

// Gives pairs of label and value. The label carries the gap above its line; the value has none and
// follows on the same line.
Rich infoLines(const UserInfo& info) {
    Rich lines;
    const auto addLabel = [&](const std::string& label, std::optional<double> gapAbove) {
        lines.push_back({.content = label, .color = "newColor4", .yPadding = gapAbove});
    };
    const auto addLine = [&](const std::string& label, const std::string& value, std::optional<double> gapAbove) {
        addLabel(label, gapAbove);
        lines.push_back({.content = value, .color = "newColor3"});
    };
    addLine("编号: ", info.roleId.string("0"), {});
    addLine("国力: ", numlib::formatYiWanNZ(info.strength), lineGap);
    addLine("国力排行: ", info.rank, lineGap);

    const bool hasUnion = !info.unionName.empty();
    // Null without a union, and also when the position's id has no name; both show as "无".
    const auto* position = hasUnion ? nth(gConfigure::unionPositionNames, info.unionPositionId) : nullptr;
    addLine("联盟: ", hasUnion ? info.unionName : none, groupGap);
    addLine("联盟职位: ", position ? *position : none, lineGap);

    addLabel("区服: ", groupGap);
    // A player without an area counts as one of the current area.
    const int areaId = info.areaId.value_or(routeRtUtils::getCurAreaId());
    // Not every area has a grade picture. Where there is one, the empty piece after it, with its
    // negative padding, draws the area's name 10 closer.
    if (const auto gradeImage = func::getXuanyuanAreaIconPath(func::getXuanyuanGrade(areaId))) {
        lines.push_back({.imgPath = *gradeImage});
        lines.push_back({.xPadding = -10});
    }
    lines.push_back({.content = "【" + func::createAreaTxt(areaId) + "】", .color = "newColor3"});
    return lines;
}

/// Gives the y below the last line.
double addLines(Group column, const UserInfo& info) {
    const Group lines =
        uiMod::richText(column, infoLines(info), {.width = linesWidth, .size = 23, .lineSpacing = 0}).anchor(0, 0);
    // The lines are put in place before their bounds are read, since bounds in the parent depend
    // on the position. If they end at 560, the level row stands at 582, the location at 618 and
    // the medals begin at 642; without a location they begin at 606.
    double y = lines.at(linesLeft, linesTop).boundsInParent().bottom() + 22;

    uiMod::layout({uiMod::newText(column, {"区服等级：", 23, "newColor4"}),
                   uiMod::createAreaLvNum(column, info.areaLv).setVisible(routeRtUtils::getAreaLvSwitch())},
                  {.x = linesLeft, .y = y});
    if (info.location) {
        y += 36;
        uiMod::newText(column, {"IP属地 : " + *info.location, 20, "newColor4"}).anchor(0, 0.5).at(linesLeft, y);
    }
    return y + 24;
}

Group newMedalIcon(Group parent, const UserInfo::Medal& medal) {
    return goodsAwardMod::loadImg(parent, {AwardKind::medal, medal.id, medal.lv, 1}, {.width = 100});
}

// The strength shown is the medal's value once for each attribute: with four attributes, a value
// of 50 would read 200.
void showMedal(Group card, const UserInfo::Medal& medal) {
    const Rich words = {{.content = medal.name, .size = 28, .color = "newColor2"},
                        {.content = "效果：", .color = "newColor4", .yPadding = 10},
                        {.content = text::cat("国力 +", allAttributes.size() * medal.value), .color = "newColor3"},
                        {.content = "简介：", .color = "newColor4", .yPadding = 6},
                        {.content = medal.caption}};
    // Made before the box, whose height follows from it: words 220 high give a box of 320, words
    // 130 high get the minimum of 250.
    const Group description = uiMod::richText({}, words, {.width = 370, .size = 26});
    const auto box =
        popupMod::createPromptBox({.parent = card, .style = 5, .height = std::max(description.height() + 100, 250.0)});
    box->addContainer(popupMod::iconBesideWords(newMedalIcon({}, medal), description, -200, -115, box->room.height));
}

// The pitch is 80 + 12 = 92, which makes the shelf 276 wide for three medals, with their centres
// at 46, 138 and 230. A `top` of 642 leaves 780 - 642 = 138 of height; one of 720 would leave 60,
// so the height is held at 80, one full icon.
void addMedals(Group column, Group card, const std::vector<UserInfo::Medal>& medals, double top) {
    constexpr double scale = 0.8, iconWidth = 100 * scale;
    constexpr double pitch = iconWidth + 12;
    const auto shelf =
        makeView<ScrollView>(column, ScrollView::Options{.top = top,
                                                         .width = medalsInRow * pitch,
                                                         .height = std::max(medalsBottom - top, iconWidth),
                                                         .horizontalScrollDisabled = true,
                                                         .isBounceEnabled = false});
    // The rows of medals are made as they come near the window.
    ui::gridInReach(
        shelf,
        {.totalMember = static_cast<int>(medals.size()),
         .createCell =
             [card, medals](Group row, int index) {
                 // `index` counts from 1. The tap handler takes a copy of the medal, not the
                 // reference into the list.
                 const UserInfo::Medal& medal = medals[index - 1];
                 const Object icon = newMedalIcon(row, medal).setScale(scale);
                 uiMod::touchDelegate(icon, [card, medal] { showMedal(card, medal); });
                 return icon;
             },
         .grid = {.numOfLine = medalsInRow, .x = pitch / 2, .y = iconWidth / 2, .xPadding = pitch, .yPadding = 130}});
}

}

Group createInfoColumn(Group parent, Group card, const UserInfo& info) {
    const Group column = display::newGroup(parent);
    addPortrait(column, info);
    addVipAndLikes(column, info);
    // addLines runs as an argument, so the text is laid out before the shelf that starts below it.
    addMedals(column, card, info.medalInfos, addLines(column, info));
    return column;
}

}
