/*
 * Runs one channel from its first request to its last poll. The constructor builds list and input
 * bar hidden, and load reveals them when the reply arrives; a closed channel shows its reason and
 * sends nothing. After that, update fetches what is newer than the stored messages, lookHistory
 * what is older, and sendInputString posts and takes in the reply. The visibility of list and
 * input doubles as state: a hidden list keeps afterShowTab from polling, and a hidden input tells
 * showNoPermission that its work is done.
 */
#include "scenes/chat/views/chatView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "layer/unionFirstGiftBox.hpp"
#include "lib/func/calls.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/chat/views/references.hpp"
#include "scenes/chat/views/roleTipView.hpp"
#include "scenes/chat/views/slideView.hpp"
#include "store/union.hpp"

namespace chat {
namespace {

using chatModel::Received;

/// Units a millisecond.
constexpr double moveSpeed = 2;
/// The guide box that has no mask, so that a swipe beside it still reaches the next tab.
constexpr int noteStyle = 2;

void moveTo(Group part, double y, bool isAnimation, Fn<void()> onArrival = {}) {
    // An earlier move may still be running on this part, and two tweens would pull it to different
    // heights.
    tween::cancel(part);
    if (isAnimation) {
        // The time follows the distance, so the speed stays the same: 600 units take 300 ms.
        const Millis time = std::abs(y - part.y()) / moveSpeed;
        tween::to(part, {.time = time, .y = y, .easing = Easing::outExpo, .onComplete = std::move(onArrival)});
        return;
    }
    part.setY(y);
    // A move without animation has arrived at once, so the caller's follow-up runs before this
    // returns.
    func::tryCall(onArrival);
}

void showWayToJoin(Group parent, std::string note, std::string link, Scene hall) {
    const auto go = [hall] { return convertMod::gotoScene(hall) == convertMod::Result::started; };
    gameUiMod::showGuideBox(
        parent, {.normal = noteStyle, .label = {std::move(note)}, .content = {{std::move(link)}}, .onRelease = go});
}

}

ChatView::ChatView(Group parent, Options given) : View(parent), options(std::move(given)) {
    const Container container = display::newContainer(root, screenW(), options.metrics.nContainerHeight())
                                    .setAnchorChildren(false)
                                    .anchor(0, 0)
                                    .at(0, options.metrics.nContainerStartY());
    addList(container);
    addInput(container);
    // Sets the resting positions without animation. It touches both list and input, so it must
    // come after both were added.
    moveDown(false);

    // The list of a closed channel stays hidden, which also keeps afterShowTab from starting its
    // polls.
    const chatModel::ChannelSwitch channel = chatModel::isChannelSwitchOpened(room().channelId);
    channel.isOpen ? load() : showClosed(channel.text);
}

void ChatView::addList(Group container) {
    const ItemListeners items{
        .onRelease = [this](const ChatMessage& message, Side side, double y) { showRoleTipView(message, side, y); },
        .onRef = std::bind_front(showRefView, options.context),
        .onRedBox = std::bind_front(showRedBoxView, options.context)};
    list = createDialogView(container, {.channelId = room().channelId,
                                        .metrics = options.metrics,
                                        .items = items,
                                        .lookHistory = [this](Fn<void(bool)> onComplete) { lookHistory(onComplete); },
                                        .updateTab = options.updateTab,
                                        .onMaskRelease = [this] { moveDown(); }});
    list.root().setVisible(false);
}

void ChatView::addInput(Group container) {
    const auto openKeyboard = [this] {
        moveUp(options.metrics.nKeyBoardDis());
        // The keyboard takes the place of the emoji panel, so the two are not open together.
        input->setEmojiViewVisible(false);
    };
    const auto offerRedBoxes = [this](Object button) {
        // Fetches at once when the red box pop-up reports back, instead of waiting for the next
        // period.
        onRedBoxRelease(options.context, button, guard([this] { update(); }));
    };
    input = createInputView(container, options.context,
                            {.onInputOpen = openKeyboard,
                             .onInputClose = [this] { moveDown(); },
                             .onEmojiRelease = [this] { onEmojiRelease(); },
                             .onRedBoxRelease = offerRedBoxes,
                             .sendInputString = std::bind_front(&ChatView::sendInputString, this)});
    input.root().setVisible(false);
}

void ChatView::afterShowTab() {
    // Hidden means that the first reply is still due, or that the channel is closed or refused. In
    // the first case load starts the polls itself.
    if (!list.root().isVisible()) return;
    startSchedule();
    list->toBottom();
}

// ---- Talking to the server

void ChatView::load() {
    const auto onSuccess = [this](const Received& received) {
        // Must come before the permission check: showNoPermission returns early while the input is
        // hidden, and would then show nothing.
        input.root().setVisible(true);
        list->showNotice(received.notice, false);
        if (received.isNoPermission) {
            // The list, which was given updateTab as well, stays hidden here, so a separate view
            // takes over the switching of tabs.
            createSlideView(root, options.updateTab);
            return showNoPermission();
        }
        startSchedule();
        list->pushBackList(received.messages, {});
        list.root().setVisible(true);
    };
    // A page that could not be read leaves the channel open to writing, and its polls look for what comes after.
    const auto onError = [this] {
        input.root().setVisible(true);
        list.root().setVisible(true);
        startSchedule();
    };
    // With the store emptied, newestTime gives 0 until messages are stored again, instead of a
    // time left from an earlier visit.
    chatModel::cleanChannelMsgs(room().channelId);
    chatModel::actionChatGet(
        {.room = room(), .nLoadingType = 1, .onSuccess = guard(onSuccess), .onError = guard(onError)});
}

void ChatView::startSchedule() {
    const int seconds = room().channelId == Channel::CHANNEL_FRIEND ? gConfigure::friendSystem().updateChatViewTime
                                                                    : chatModel::getNewChatCfg().chatViewUpdateTime;
    // The configuration holds seconds and the timer takes milliseconds: 5 becomes 5000. Friend
    // channels have a period of their own.
    tmr.start(root, seconds * 1000.0, [this] { update(); });
}

void ChatView::update() {
    const auto onSuccess = [this](const Received& received) {
        list->showNotice(received.notice, true);
        received.isNoPermission ? showNoPermission() : list->pushBackList(received.messages, {});
    };
    const Outcome<Received> turn = tmr.turn<Received>(
        [onSuccess](const Received& received) {
            onSuccess(received);
            return Poll::rest;
        },
        [this] {
            // A failed request stops the polling; it resumes when startSchedule runs again, as it
            // does when the tab is next shown.
            tmr.stop();
            return Poll::rest;
        });
    chatModel::actionChatGet({.room = room(),
                              .lastTime = newestTime(),
                              .noLoading = true,
                              .noShowErr = true,
                              .onSuccess = turn.onSuccess,
                              .onError = turn.onFail});
}

void ChatView::lookHistory(Fn<void(bool wereAdded)> onComplete) {
    const auto onSuccess = [this, onComplete](const Received& received) {
        list->pushFrontList(received.messages);
        // An empty page reports false, which tells the list that nothing was put in front.
        onComplete(!received.messages.empty());
    };
    const ChatMessages& stored = chatModel::getChannelMsgs(room().channelId);
    chatModel::Room onOwnServer = room();
    // Only this copy loses the area, so polls and sends keep using the room as it was given.
    onOwnServer.areaId.reset();
    chatModel::actionChatGet({.room = onOwnServer,
                              .lastTime = stored.empty() ? 0 : stored.front().time,
                              .typeGet = chatModel::TypeGet::older,
                              .noLoading = true,
                              .noShowErr = true,
                              .onSuccess = guard(onSuccess),
                              .onError = [onComplete] { onComplete(false); }});
}

void ChatView::sendInputString(const std::string& str, bool isIncludeRef) {
    ChatExtra extra = chatModel::newExtraTable();
    extra.isRef = isIncludeRef;
    // Level and segment go out as a pair; if either is missing, neither is sent.
    if (options.level && options.segment) {
        extra.level = options.level;
        extra.segment = options.segment;
    }
    const auto onSuccess = [this](const Received& received) {
        if (received.isNoPermission) return showNoPermission();
        // The sender should see the new message even after scrolling up, so the list is forced to
        // its end.
        list->pushBackList(received.messages, {.forceToBottom = true});
        input->refreshState();
        input->limitButton();
    };
    chatModel::actionChatSend(
        {.room = room(), .lastTime = newestTime(), .msg = str, .extra = extra, .onSuccess = guard(onSuccess)});
    // Runs right after the request is made, without waiting for the reply; the input's own state
    // is refreshed on success.
    moveDown();
}

ChatTime ChatView::newestTime() const {
    const ChatMessages& stored = chatModel::getChannelMsgs(room().channelId);
    return stored.empty() ? 0 : stored.back().time;
}

// ---- In place of the messages, and above them

void ChatView::showClosed(const std::string& reason) const {
    createSlideView(root, options.updateTab);
    // The server's text marks line breaks with an ampersand: "Closed&Come back later" fills two
    // lines.
    gameUiMod::showGuideBox(root, {.normal = noteStyle, .label = {text::replaceAll(reason, "&", "\n")}});
}

void ChatView::showNoPermission() {
    // A poll and a send that were in flight together may both bring the news.
    if (!input.root().isVisible()) return;
    tmr.stop();
    // Hiding the list also prevents a later afterShowTab from starting the polls that were just
    // stopped.
    list.root().setVisible(false);
    input.root().setVisible(false);
    // Family and union offer a way to join, and a union gift in state 0 takes precedence over the
    // plain union note. Other channels are left without a box.
    if (room().channelId == Channel::CHANNEL_FAMILY) {
        showWayToJoin(root, "圣上尚未加入家族", "前往家族", Scene::SCENE_FAMILY);
    } else if (room().channelId == Channel::CHANNEL_UNION && gConfigure::unionFirstGift().state == 0) {
        commonLayer::unionFirstGiftBox(root, {.isHideCloseBtn = true, .isHideMask = true});
    } else if (room().channelId == Channel::CHANNEL_UNION) {
        showWayToJoin(root, "圣上尚未加入联盟", "前往联盟", Scene::SCENE_UNION);
    }
}

void ChatView::showRoleTipView(const ChatMessage& itemData, Side align, double contentY) const {
    // The player's own messages need no location, so they go straight to the info view; for others
    // the card waits for the location reply, which may carry none.
    if (chatModel::isOwnMessage(itemData)) return onInfo(options.context, itemData);
    const auto showCard = [this, itemData, align, contentY](const std::optional<std::string>& location) {
        createRoleTipView(options.context,
                          {.data = itemData, .align = align, .contentY = contentY, .location = location});
    };
    chatModel::actionRequestLocation(itemData.userNewId, guard(showCard));
}

// ---- Making room for the keyboard and the emoji

void ChatView::onEmojiRelease() {
    // The button works as a switch: if the bar is already up, for emoji or keyboard, it goes down.
    if (isMoveUp) return moveDown();
    moveUp(input->getHeight());
    input->setEmojiViewVisible(true);
}

void ChatView::moveUp(double height, bool isAnimation) {
    // The half-height panel is lower than the keyboard: there the bar stops at the top, where it can still be read.
    const double inputY = std::max(options.metrics.nInputPositionY() - height + nInputShrinkHeight, 0.0);
    // The list rises just as far as the bar would cover its content. With the bar at 700, content
    // ending at 900 moves up by 200, and content ending at 600 stays put. The rise is capped at
    // `height`, which must not be negative.
    const double overlap = std::clamp(list->getContentHeightInGlobal() - inputY, 0.0, height);
    moveTo(input.root(), inputY, isAnimation);
    moveTo(list.root(), -overlap, isAnimation);
    // A touch on the mask calls moveDown, which is how a tap beside the bar closes it.
    list->setMaskVisible(true);
    isMoveUp = true;
}

void ChatView::moveDown(bool isAnimation) {
    moveTo(input.root(), options.metrics.nInputPositionY(), isAnimation);
    // The flag falls when the list arrives, not when it sets out, so an emoji press on the way
    // down still counts as a wish to close.
    moveTo(list.root(), 0, isAnimation, [this] { isMoveUp = false; });
    input->setEmojiViewVisible(false);
    list->setMaskVisible(false);
}

}
