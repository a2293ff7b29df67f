#include "host/kit/gameUi/badges.hpp"

#include <array>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/heads/placement.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/areas.hpp"
#include "net/routeRtUtils.hpp"

namespace gameUiMod {

Group createRedBallGroup(Group parent, std::optional<Count> count) {
    constexpr Count largestShown = 99;
    const Group ball = display::newGroup(parent);
    const Image dot = imgMod::newKitImage(ball, "red_dot");
    if (!count) return ball;
    dot.setSize(36, 36);
    const std::string digits = *count > largestShown ? text::cat(largestShown, "+") : text::cat(*count);
    uiMod::shrinkToFit(uiMod::newText(ball, {digits, 20, "white"}), {26, 36});
    return ball;
}

Text createAreaTypeText(Group parent, const AreaTextOptions& options) {
    const bool isOwn = options.areaNum == routeRtUtils::getCurAreaId();
    return uiMod::newText(parent, {"【" + func::createAreaTxt(options.areaNum) + "】", options.size,
                                   isOwn ? options.sameColor : options.differentColor});
}

Group createHonorTrophy(Group parent, const TrophyOptions& options) {
    constexpr int firstShimmeringLevel = 4;
    const Group trophy = display::newGroup(parent);
    if (!options.isNoTreasure) imgMod::newKitImage(trophy, "pedestal").at(0, 56);
    const Image cup =
        imgMod::newImage(trophy, text::format("assets/unpack/icon/trophy/{}_{}.png", options.rankType, options.lv));
    const Json& row = placement::table("honorTrophyCfg")["treasureTrophyCfg"].nth(options.rankType).nth(options.lv);
    if (!cup.isStandIn())
        cup.setScale(row["scale"].number(1)).at(row["imgOffsetX"].number(), row["imgOffsetY"].number());

    if (options.lv <= 0) cup.setEffect(Effect::grayscale()).setAlpha(0.6);
    if (options.lv >= firstShimmeringLevel)
        effectMod::createStars(trophy, options.lv - 1, {80, 80})
            .at(row["spriteOffsetX"].number(), row["spriteOffsetY"].number());
    if (!options.isLock) tween::from(cup, {.time = 400, .scale = 0.3, .easing = Easing::outBack});
    if (!options.isNoTouch && options.onRelease) uiMod::btnClickEffect(trophy, options.onRelease);
    return trophy;
}

Group createDrillGroundSeasonLevel(Group parent, int level, int segment) {
    constexpr std::array grades{"青铜", "白银", "黄金", "铂金", "钻石", "王者"};
    const auto* grade = nth(grades, level);
    const Group badge = display::newGroup(parent).setAnchorChildren();
    imgMod::newKitImage(badge, "vip").setWidth(104);
    uiMod::strokeText(badge, {text::cat(grade ? *grade : grades.back(), segment), 20});
    return badge;
}

}
