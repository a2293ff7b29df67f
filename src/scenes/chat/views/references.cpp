/*
 * Answers a touch on a reference in a chat message with a box, a scene change or a request.
 * showRefView bundles the overlay, the message and the parameter strings into a Link and hands it
 * to one handler, picked by the reference's type. Handlers that need the player's consent go
 * through ask or invite, and the real work then waits in the box's accept listener. That listener
 * runs after the handler has returned, so it captures copies of the overlay and strings it needs
 * and not the Link itself.
 */
#include "scenes/chat/views/references.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/controllers/pushGiftController.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/chat/invitations.hpp"
#include "scenes/chat/views/princeCard.hpp"

namespace chat {
namespace {

using gEnum::Chat::Reference;

constexpr Millis joiningBoxLife = 10'000;
constexpr double lineGap = 6;

/// A reference that has been touched.
struct Link {
    /// Counts from 1. Another player wrote the list, so it may be short.
    std::string param(int position) const {
        // A list that is too short gives an empty string here, so the handlers can name any
        // position without checking the length first.
        const std::string* found = nth(params, position);
        return found ? *found : "";
    }

    /// A player's name behind the label of his server.
    std::string playerAt(int namePosition, int areaPosition) const {
        // The area id arrives as text. If it does not read as an integer the brackets stay empty,
        // so a player is shown as "【】name" and no area is looked up.
        const std::optional<int> areaId = Json(param(areaPosition)).optInteger();
        return text::cat("【", areaId ? func::createAreaTxt(*areaId) : "", "】", param(namePosition));
    }

    Group overlay;
    // This and the parameters are references to showRefView's arguments. A Link is therefore good
    // only while that call runs and must not be captured by a listener.
    const ChatMessage& message;
    const chatMod::RefParams& params;
};

RichSegment stressed(std::string words) { return {.content = std::move(words), .color = "newColor3"}; }

void ask(const Link& link, const std::string& title, const Rich& question, BoxListener onAccept) {
    popupMod::createPromptBox({.parent = link.overlay,
                               .label = {title},
                               .container = {.rich = question},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = std::move(onAccept)});
}

// Differs from ask in the words on its buttons, which answer a person's invitation with agree or
// refuse.
void invite(const Link& link, const std::string& title, const Rich& invitation, BoxListener onAccept) {
    popupMod::createPromptBox({.parent = link.overlay,
                               .label = {title},
                               .container = {.rich = invitation},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .confirmLabel = {.text = "同  意"},
                               .cancelLabel = {.text = "拒  绝"},
                               .okListener = std::move(onAccept)});
}

// Inviter, phrase and bracketed team stand in this order. showDesertInvitation adds a line after
// them and showAppraisalInvitation extends the last segment, so the team has to stay at the end.
Rich invitationFrom(const std::string& inviter, const std::string& team) {
    return {stressed(inviter),
            {.content = "邀请你加入", .yPadding = lineGap},
            {.content = "【" + team + "】", .color = "newColor2", .yPadding = lineGap}};
}

void showPrince(const Link& link) {
    // The reply is handled in a callback that guard ties to the overlay. It captures the overlay
    // by value because the Link may be gone by then.
    chatModel::actionRequestChatPrince(
        link.param(3), guard(link.overlay, [overlay = link.overlay](const chatModel::PrinceData& princeData) {
            createChatPrinceView(overlay, {.princeData = princeData});
        }));
}

void showFeast(const Link& link) {
    // With this switch on, the player goes straight to the banquet scene: no question is asked and
    // the host plays no part.
    if (logicMod::isKgOn("banquet")) {
        convertMod::gotoScene(Scene::SCENE_BANQUET);
        return;
    }
    // The host is whoever sent the message; his id does not come from the parameters. If it equals
    // the player's own id, the question speaks of his own feast instead of naming the sender.
    const Count hostId = link.message.roleId.count();
    const RichSegment feast = stressed(chatMod::getReferenceString(Reference::REFERENCE_FEAST, link.params)->mask);
    const std::string opening =
        hostId == roleRtUtils::getRoleId() ? "是否前往自己的" : "是否前往" + chatMod::getShownName(link.message) + "的";
    ask(link, "提  醒", {{opening}, feast, {"？"}}, [hostId] {
        // The change of scene is asked for first, and the event that says whose feast it is
        // follows.
        convertMod::gotoScene(Scene::SCENE_TAIHE);
        func::dispatchEvent(events::onGoingToTaiheFeast, {.sideUserId = hostId});
    });
}

// An empty overlay gives an empty group, on which joinDesertTeam's failure callback still calls
// remove.
Group createJoiningTeam(Group overlay) {
    if (!overlay) return {};
    const Group joining = display::newGroup(overlay);
    uiMod::createMaskLayer(joining, {.alpha = 0.01});
    uiMod::createPromptBar(joining, {.label = {"正在加入队伍......", 30}, .width = screenW(), .height = 120})
        .at(screenMW(), screenMH());
    // Takes the notice and its mask away after 10 seconds even if no failure is reported, so they
    // cannot cover the screen for good. A later failure calls remove on the same group again.
    timer::after(joining, joiningBoxLife, [joining] { joining.remove(); });
    return joining;
}

void joinDesertTeam(Group overlay, const std::string& teamId) {
    requestJoinMatchingTeam(teamId, {[overlay, teamId] {
                                // The capture is initialised while the arguments are being built,
                                // so the notice is already up when the updates of the join state
                                // start. It does not appear before the join request has called
                                // back.
                                startUpdateJoinState(teamId, [joining = createJoiningTeam(overlay)] {
                                    joining.remove();
                                    func::prompt("加入队伍失败");
                                });
                            }});
}

void showDesertInvitation(const Link& link) {
    Rich invitation = invitationFrom(link.playerAt(2, 3), link.param(5));
    invitation.push_back(
        {.content = "*无需匹配直接进入副本", .size = 22, .color = "newColor19", .yPadding = 2 * lineGap});
    // The level condition is tested on acceptance, not when the box opens, so a player below it
    // still sees the invitation. The listener returns false when it refuses and true once the
    // request to join is under way.
    invite(link, "提  示", invitation, [overlay = link.overlay, teamId = link.param(1)] {
        if (!logicMod::isOpenDesertDungeon()) {
            func::prompt("需满足君王等级30级条件");
            return false;
        }
        joinDesertTeam(overlay, teamId);
        return true;
    });
}

void showTeaParty(const Link& link) {
    const std::string name = link.param(1);
    // Parameter 1 is the host's name, used in the question and again on entering, and parameter 2
    // is his id. Both are copied into the listener.
    ask(link, "提  示", {{"是否前往 " + name + " 的"}, stressed("[悟道茶会]"), {"？"}},
        [name, userId = link.param(2)] { enterEnlightenmentGarden(name, userId); });
}

void showAppraisalInvitation(const Link& link) {
    const std::string inviter = link.playerAt(1, 2);
    Rich invitation = invitationFrom(inviter, "双人鉴宝");
    // Added behind the closing bracket, so the line ends in "【双人鉴宝】队伍" with the whole of it in the
    // team's colour.
    invitation.back().content += "队伍";
    invite(link, "提  示", invitation, [inviter, teamId = link.param(3)] { enterDoubleAppraisal(teamId, inviter); });
}

void showExplorationInvitation(const Link& link) {
    // Shows no inviter, but warns that the team cannot be left once joined.
    invite(link, "加入队伍", {{"加入队伍后无法退出，是否确认加入？"}},
           [teamId = link.param(1)] { enterExploreAncient(teamId); });
}

}

void showRefView(const Context& context, const ChatMessage& itemData, Reference refType,
                 const std::vector<std::string>& refParams) {
    const Link link{context.overlay, itemData, refParams};
    // There is no default branch, so a value without a case falls out of the switch and nothing
    // happens. The gift and the observed game are opened at once, without a question from here.
    switch (refType) {
        using enum Reference;
        case REFERENCE_PRINCE: return showPrince(link);
        case REFERENCE_FEAST: return showFeast(link);
        case REFERENCE_DESERT_TREASUREMAP_JOINTEAM: return showDesertInvitation(link);
        case REFERENCE_ENLIGHTENMENTGARDEN: return showTeaParty(link);
        case REFERENCE_DOUBLEAPPRAISAL_JOINTEAM: return showAppraisalInvitation(link);
        case REFERENCE_PUSHGIFT:
            return pushGiftController::getSharePackage(
                {.giftId = link.param(1), .privateShareId = link.param(2), .toPrivateShareId = link.param(3)});
        case REFERENCE_EXPLORE_ANCIENT: return showExplorationInvitation(link);
        case REFERENCE_DESERT_OBSERVE: return watchDesertGame(link.param(1), link.param(6));
        // A touch on this kind is deliberately without effect here.
        case REFERENCE_SELECTION_ACTIVITIES: return;
    }
}

}
