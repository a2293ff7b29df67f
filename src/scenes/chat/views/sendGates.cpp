/*
 * Runs a chat text through its checks and calls send at the end. In the cross channel a horn must
 * be at hand and its use confirmed; elsewhere checkSpeaker decides whether the player may speak.
 * Both ways then lead to the same step, which checks the text and asks about the channel's own
 * cost. The gates that ask a question go on from the box's listener, so send may run long after
 * passSendGates has returned, or not at all.
 */
#include "scenes/chat/views/sendGates.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"

namespace chat {
namespace {

bool isLockedEmoji(const chatMod::Piece& piece) { return piece.emoji && chatModel::isEmojiLocked(*piece.emoji); }

// Reports one fault at a time. A fault in the text itself comes first, and the emojis are decoded
// and checked only if there is none.
bool checkInputValid(const std::string& codeText) {
    std::optional<std::string> fault = chatMod::findTextFault(codeText);
    if (!fault && std::ranges::any_of(chatMod::decode(codeText), isLockedEmoji)) fault = "圣上尚未解锁此表情";
    if (fault) func::prompt(*fault);
    return !fault;
}

bool checkChampionOpen() {
    if (logicMod::isOpenChampionChina()) return true;
    // Only the function-unlock controller words a condition for the player.
    const bool hasCondition = logicMod::isKgOn("championChina") && logicMod::isKgOn("functionUnlock");
    // Without both switches nothing follows the colon, and isOpenScene is not consulted for its
    // wording.
    func::prompt("发言需：" + (hasCondition ? logicMod::isOpenScene(Scene::SCENE_CHAMPION_CHINA).condition : ""));
    return false;
}

// The champion channel has its own opening condition and the garden has none; neither looks at
// strength. Elsewhere a strength equal to the limit is enough.
bool checkSpeaker(const Context& context) {
    if (context.room.channelId == Channel::CHANNEL_CHAMPION_CHINA) return checkChampionOpen();
    if (context.room.channelId == Channel::CHANNEL_ENLIGHTENMENTGARDEN) return true;
    const double needed = chatModel::getNewChatCfg().strengthForLocalChat;
    if (globalFunction::getTotalStrength() >= needed) return true;
    gameUiMod::showGuideBox(context.overlay, {.label = {text::cat("发言需国力达到", needed), 24}});
    return false;
}

Rich spendingQuestion(std::string cost, std::string purpose) {
    return {{.content = "是否确定消耗"},
            {.content = std::move(cost), .color = "newColor3"},
            {.content = std::move(purpose)}};
}

void createCheckConsumeProductView(const Context& context, const Fn<void()>& send) {
    const Channel channelId = context.room.channelId;
    const std::optional<AwardTuple> cost = chatModel::getConsumeProduct(channelId);
    // Sends at once if the channel costs nothing or its question has been switched off. Otherwise
    // send waits for the confirm button.
    if (!cost || chatModel::getIsCloseChatCostTip(channelId)) return send();

    // "Do not ask again" holds only if the player confirms.
    const auto keepAsking = [channelId] { chatModel::setIsCloseChatCostTip(channelId, false); };
    const Rich question = spendingQuestion(text::cat(cost->num, goodsAwardMod::GetGoodsName(*cost)), "发送消息？");
    // Cancelling and closing both run keepAsking, because the tick box below stores its state as
    // soon as it is touched. Ticking and then cancelling therefore ends with the flag at false,
    // while ticking and confirming leaves it true.
    const auto box = popupMod::createPromptBox({.parent = context.overlay,
                                                .label = {"提  示"},
                                                .height = 420,
                                                .container = {.rich = question, .offsetY = -30},
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = send,
                                                .cancelListener = keepAsking,
                                                .closeListener = keepAsking});
    const auto remember = [channelId](bool isTicked) { chatModel::setIsCloseChatCostTip(channelId, isTicked); };
    box->addContainer(gameUiMod::createCheckBox(box->content, {.label = {"不再提示"}, .onCheck = remember}), 45);
}

void confirmHorn(const Context& context, const Fn<void()>& goOn) {
    const std::string horn = propMod::getPropCfg(chatModel::crossHornPropId, &propMod::PropCfg::title);
    // An unknown number counts as none. The check comes before the question, so a player without a
    // horn gets a prompt and no box.
    if (propMod::getPropNumber(chatModel::crossHornPropId).value_or(0) < 1) {
        func::prompt(horn + "数量不足！");
        return;
    }
    popupMod::createPromptBox({.parent = context.overlay,
                               .label = {"确  定"},
                               .container = {.rich = spendingQuestion(horn + "x1", "发送跨服消息？")},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = goOn});
}

}

void passSendGates(const Context& context, const std::string& codeText, Fn<void()> send) {
    // Holds copies of the context, the text and send, since it may run from the horn box after
    // this function has returned.
    const auto checkTextAndCost = [context, codeText, send] {
        if (checkInputValid(codeText)) createCheckConsumeProductView(context, send);
    };
    // The cross channel skips checkSpeaker. Its text is looked at only after the horn is
    // confirmed, so a fault in the text shows up after that question. If the channel also has a
    // product cost, a second question can follow.
    if (context.room.channelId == Channel::CHANNEL_CROSS) {
        confirmHorn(context, checkTextAndCost);
    } else if (checkSpeaker(context)) {
        checkTextAndCost();
    }
}

}
