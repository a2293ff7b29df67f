/*
 * Draws season badges and shows their gifts as a chain of congratulation boxes. Dismissing one box
 * opens the next position, from 1 on, until the list has no entry there; an empty list thus shows
 * nothing. Gift titles and badge icons build their names with the same helper.
 */
#include "host/controllers/kingBadgeController.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"

namespace kingBadgeController {
namespace {

constexpr double iconSize = 120;
constexpr const char* description = "赛季上榜者的荣誉";

std::string nameOf(const BadgeData& badge) { return text::cat(badge.year, "年第", badge.seasonIndex, "赛季徽章"); }

void showGiftsFrom(const Json& giftInfos, Count position) {
    const Json& gift = giftInfos.nth(position);
    if (!gift.exists()) return;
    // The listener outlives this call, so it holds the list by value and not by reference.
    gameUiMod::createCongratulationView({
        .label = {nameOf({gift["year"].integer(), gift["seasonIndex"].integer()}) + "礼包"},
        .tAward = readAwards(gift["awards"]),
        .maskListener = [giftInfos, position] { showGiftsFrom(giftInfos, position + 1); },
    });
}

}

void createGetBadgeGiftBox(const Json& giftInfos) { showGiftsFrom(giftInfos, 1); }

Group createBadgeIconWithName(const BadgeIconOptions& options) {
    const Group badge = display::newGroup();
    const Image icon = imgMod::newImageRect(badge, "assets/unpack/icon/medal/kings_badge.png", iconSize, iconSize);
    // With an icon of 120 the name stands 60 + 20 = 80 below its centre, and the description 110.
    uiMod::newText(badge, {.text = nameOf(options.badgeData), .size = 24}).at(0, iconSize / 2 + 20);
    if (options.isShowDesc) {
        uiMod::newText(badge, {.text = description, .size = 20, .color = "newColor4"}).at(0, iconSize / 2 + 50);
    }
    if (options.isShowTip) uiMod::touchShowBubble(icon, {.text = [] { return description; }});
    return badge;
}

}
