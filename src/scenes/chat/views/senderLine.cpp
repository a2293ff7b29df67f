/*
 * Draws who sent a message: the head at the screen's edge, a line of name and badges beside it,
 * and in some channels a school mark on the head. Both sides share one layout, in which positions
 * are kept as distances from the sender's edge and turned into screen coordinates at the end.
 * addNameLine walks inwards from that edge: placeFromEdge sets each part down and returns the
 * distance at which the next may begin.
 */
#include "scenes/chat/views/senderLine.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "modules/chat/chatMod.hpp"
#include "store/role.hpp"
#include "store/settings/honours.hpp"

namespace chat {
namespace {

constexpr Size headSlot{90, 97};
constexpr double headInset = 25;
constexpr double nameSize = 24;
constexpr Size badgeRoom{170, 40};
constexpr double gap = 8, gapBeforeCustomTitle = 20, gapAfterActivityBadge = 20;
constexpr int schoolStar = 2, schoolKing = 3;

void addHead(Group item, const ChatMessage& message, Side side, const Fn<void(double)>& onHead) {
    // 25 + 90 / 2 = 70 from the edge, so a head on the right has its centre at the screen's width
    // less 70.
    const double middle = headInset + headSlot.width / 2;
    const Group head =
        createSenderHead(item, message).at(side == Side::left ? middle : screenW() - middle, headSlot.height / 2);
    // The height is worked out at the moment of the tap, since the item may have scrolled since it
    // was built.
    if (!message.isNpc()) uiMod::touchDelegate(head, [head, onHead] { onHead(head.localToContent().y); });
}

void addSchoolMark(Group item, int mark, Side side) {
    // Other marks draw nothing, which includes the 1 that addSenderLine passes for a sender
    // without a mark.
    if (mark != schoolStar && mark != schoolKing) return;
    const double corner = headInset + headSlot.width - 12;
    // The holder carries the position and the mirroring, the image inside it the pulsing. On a
    // single object the animation's scale would overwrite the -1.
    const Group holder = display::newGroup(item)
                             .at(side == Side::left ? corner : screenW() - corner, 18)
                             .setXScale(side == Side::left ? 1 : -1);
    const Image image =
        imgMod::newImage(holder, mark == schoolStar ? "assets/unpack/other/star4.png" : "assets/unpack/other/king.png");
    animations::repeatScale({.target = image.setScale(0.7), .scale1 = 0.7, .scale2 = 0.9});
}

// An empty object means that there is no badge. The gap travels with the badge because custom
// titles need more room before them.
struct Badge {
    Object object{};
    double gapBefore = gap;
};

/// One at most: the season rank, else the title, else the VIP level.
Badge addBadge(Group item, const ChatExtra& extra, const chatModel::ChannelCfg& channel) {
    if (extra.level && extra.segment) {
        return {gameUiMod::createDrillGroundSeasonLevel(item, *extra.level, *extra.segment)};
    }
    // An empty optional compares as less than 0, so this test also covers a sender without a
    // title. The same holds for the VIP level below.
    if (extra.title > 0 && channel.isShowTitle) {
        const bool isCustom = gSetting::title().get(*extra.title).customTitleType.has_value();
        return {headMod::newTitleIcon(item, *extra.title), isCustom ? gapBeforeCustomTitle : gap};
    }
    if (extra.vip > 0 && extra.isDisplayVip.value_or(true)) return {headMod::newVIPIcon(item, *extra.vip, 0.85)};
    return {};
}

void addNameLine(Group item, const ChatMessage& message, const chatModel::ChannelCfg& channel, Side side) {
    double inset = contentInset;
    // Skips an empty part without moving on, so absent badges leave no hole. The order of the
    // calls is the order from the edge inwards, which on the right puts the first part furthest
    // right.
    const auto append = [&](Object part) {
        uiMod::shrinkToFit(part, {screenW(), badgeRoom.height});
        if (part) inset = placeFromEdge(part.setY(nameLineY), side, inset);
    };
    if (const auto id = message.extra.activityBadge; id > 0) {
        append(imgMod::newImage(item, text::cat("assets/unpack/icon/activity_badge/", *id, ".png")));
        inset += gapAfterActivityBadge;
    }
    if (channel.isCross && message.areaId) {
        append(gameUiMod::createAreaTypeText(item, {.areaNum = *message.areaId, .size = nameSize}));
    }
    append(
        uiMod::newText(item, {chatMod::getShownName(message), nameSize, message.isNpc() ? "newColor2" : "newColor1"}));
    const Badge badge = addBadge(item, message.extra, channel);
    // Limits the width to 170 as well, which append does not do: it holds a part to the height of
    // 40 and the screen's width.
    uiMod::shrinkToFit(badge.object, badgeRoom);
    inset += badge.gapBefore;
    append(badge.object);
}

}

double placeFromEdge(Object object, Side side, double inset) {
    // Measures the real bounds, so the object's anchor and scale do not matter. With an inset of
    // 115, an object reaching from -30 to 30 moves right by 145 on the left side and 175 is
    // returned. The right side returns the same number, measured from the other edge.
    const Rect bounds = object.boundsInParent();
    object.moveBy(side == Side::left ? inset - bounds.left() : screenW() - inset - bounds.right(), 0);
    return inset + bounds.width;
}

Group createSenderHead(Group parent, const ChatMessage& message) {
    constexpr double animatedScale = 0.65, stillScale = 0.632;
    const int headWearId = message.extra.headWearId.value_or(0);
    return headMod::createRoleHeadWithBox(parent, {.headId = message.extra.logo.value_or(gConfigure::defaultHeadId),
                                                   .headWearId = headWearId,
                                                   .isNpc = message.isNpc()})
        .setScale(gSetting::headWear().get(headWearId).isSpriteHeadWear ? animatedScale : stillScale);
}

void addSenderLine(Group item, const ChatMessage& message, Channel channelId, Side side, Fn<void(double y)> onHead) {
    const chatModel::ChannelCfg channel = chatModel::getChannelFlags(channelId);
    addHead(item, message, side, onHead);
    addNameLine(item, message, channel, side);
    if (channel.isShowSchoolStar) addSchoolMark(item, message.extra.schoolStar.value_or(1), side);
}

}
