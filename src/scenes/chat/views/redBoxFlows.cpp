/*
 * Joins the envelope views to the chat requests, in two chains of callbacks. Grabbing sends a draw
 * request, and its answer opens a pop-up, marks the message's item and announces a gold change.
 * Sending leads from a chooser through the send view to the send request, whose answer runs
 * `onSent`. Views may close while a request is under way, so the callbacks hold the overlay by
 * value and test or guard it before they build on it.
 */
#include "scenes/chat/views/redBoxFlows.hpp"

#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "scenes/chat/views/redBoxGrabViews.hpp"
#include "scenes/chat/views/redBoxSendViews.hpp"

namespace chat {
namespace {

using chatModel::DrawState;

void showDraw(Group overlay, const chatModel::RedBoxKey& envelope, const ChatMessage& itemData,
              const chatModel::DrawData& draw) {
    if (draw.drawState != DrawState::grabbed && draw.drawState != DrawState::noneLeft) {
        func::prompt("红包已过期！");
        return;
    }
    // The old pop-up stays until the details arrive, so the player is not left with an empty
    // screen in between.
    const auto lookAtDetail = [overlay, envelope, itemData](Group popup) {
        chatModel::actionRedBoxDetail(envelope, {guard(overlay, [=](const chatModel::DetailData& detailData) {
                                          popup.remove();
                                          createRedBoxDetailView(overlay, itemData, detailData);
                                      })});
    };
    // On a repeated draw there is no opening to show and no pop-up to replace, hence the empty
    // group.
    if (!draw.isFirstDraw) return lookAtDetail({});
    createRedBoxView(overlay, itemData, draw, lookAtDetail);
}

}

void showRedBoxView(const Context& context, const ChatMessage& itemData, Fn<void(RedBoxState)> setShowState) {
    const chatModel::RedBoxKey envelope{itemData.redBox.redBoxId, itemData.redBox.propId, context.room.channelId};
    chatModel::actionDrawRedBox(envelope, {[=, overlay = context.overlay](const chatModel::DrawData& draw) {
                                    // Only the pop-ups depend on the overlay; the item's mark and
                                    // the gold event follow in either case.
                                    if (overlay) showDraw(overlay, envelope, itemData, draw);
                                    // Whatever is not expired counts as taken, so an envelope with
                                    // none left is marked like one that was grabbed.
                                    func::tryCall(setShowState, draw.drawState == DrawState::expired
                                                                    ? RedBoxState::expired
                                                                    : RedBoxState::taken);
                                    func::dispatchEvent(events::onGoldChange);
                                }});
}

void onRedBoxRelease(const Context& context, Object button, Fn<void()> onSent) {
    const Group overlay = context.overlay;
    const auto onRedBoxChoose = [overlay, onSent](int propId) {
        createSendRedBoxView(overlay, propId, [propId, onSent](const std::string& greeting) {
            // The extra table is built at the moment of sending, after the player has made his
            // choices in the send view.
            chatModel::actionSendRedBox({.propId = propId, .msg = greeting, .extra = chatModel::newExtraTable()},
                                        {onSent});
        });
    };
    // The button's centre is read now, so the chooser can still be placed if the button has gone
    // before the offers arrive.
    const ChooserOptions chooser{.redBoxPropIds = chatModel::getRedBoxShowRedBoxPropIds(context.room.channelId),
                                 .focusPosition = button.contentBounds().center(),
                                 .onRedBoxChoose = onRedBoxChoose};
    if (context.room.channelId != Channel::CHANNEL_CROSS) {
        createChooseRedBoxView(overlay, chooser);
        return;
    }
    // The cross channel's chooser needs the offers for its prices and limits, so it opens only
    // with the answer.
    chatModel::actionGetVipRedboxInfo({guard(overlay, [overlay, chooser](const chatModel::VipRedBoxOffers& offers) {
        createChooseCrossRedBoxView(overlay, chooser, offers);
    })});
}

}
