/*
 * Builds small marks from kit pictures and texts, each under the parent that it is given, and
 * hands back the new object for the caller to place. The builders share no state and don't call
 * one another. Only the trophy goes on working after its builder returns: its entrance sprite
 * starts the idle one when it ends.
 */
#include "host/kit/gameUi/badges.hpp"

#include <array>

#include "config/honorTrophyCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/func/areas.hpp"
#include "net/routeRtUtils.hpp"

namespace gameUiMod {

Group createRedBallGroup(Group parent, std::optional<Count> count) {
    constexpr Count largestShown = 99;
    const Group ball = display::newGroup(parent);
    const Image dot = imgMod::newKitImage(ball, "red_dot");
    if (!count) return ball;
    dot.setSize(36, 36);
    // 99 reads "99" and 100 reads "99+". A count of 0 is still drawn as "0"; only a missing count
    // gives the bare dot.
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
    const Group trophy = display::newGroup(parent);
    if (!options.isNoTreasure) imgMod::newKitImage(trophy, "pedestal").at(0, 56);
    const Image cup =
        imgMod::newImage(trophy, text::format("assets/unpack/icon/trophy/{}_{}.png", options.rankType, options.lv));
    const honorTrophyCfg::Trophy row = honorTrophyCfg::treasureTrophyCfg(options.rankType, options.lv);
    // The configured scale and offset are meant for the real picture; without it the cup keeps its
    // default size at the trophy's origin.
    if (!cup.isStandIn()) cup.setScale(row.scale).at(row.imgOffset);

    if (options.lv <= 0) cup.setEffect(Effect::grayscale()).setAlpha(0.6);
    const auto [start, loop] = honorTrophyCfg::animationsOf(options.rankType, options.lv);
    const Group light = display::newGroup(trophy).at(row.spriteOffset);
    // Holds copies of the group and the name, because the entrance sprite may call it after this
    // function has returned. An empty name means no idle animation.
    const auto shimmer = [light, loop = loop] {
        if (!loop.empty()) spriteMod::createSprite(light, {.sprName = loop, .time = 2400}).play();
    };
    // The idle sprite waits for the entrance to end, so the two don't overlap. A level without an
    // entrance goes straight to it, as a locked trophy does.
    if (options.isLock || start.empty())
        shimmer();
    else
        spriteMod::createSprite(light, {.sprName = start, .autoRemove = true, .onComplete = shimmer}).play();
    // The skin's rays would hide the cup, whereas real animations are drawn to lie over it.
    if (cup.isStandIn()) light.toBack();
    // Grows from 0.3 to the scale the cup has by now, so this must stay after `setScale`.
    if (!options.isLock) tween::from(cup, {.time = 400, .scale = 0.3, .easing = Easing::outBack});
    if (!options.isNoTouch && options.onRelease) uiMod::btnClickEffect(trophy, options.onRelease);
    return trophy;
}

Group createDrillGroundSeasonLevel(Group parent, int level, int segment) {
    constexpr std::array grades{"青铜", "白银", "黄金", "铂金", "钻石", "王者"};
    // A level with no grade of its own takes the last one: level 50 with segment 2 reads "王者2".
    const auto* grade = nth(grades, level);
    const Group badge = display::newGroup(parent).setAnchorChildren();
    imgMod::newKitImage(badge, "vip").setWidth(104);
    uiMod::strokeText(badge, {text::cat(grade ? *grade : grades.back(), segment), 20});
    return badge;
}

}
