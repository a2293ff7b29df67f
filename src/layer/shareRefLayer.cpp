/*
 * Lets the viewer post a reference to a chat channel, with a phrase he may edit. The constructor
 * builds the box, then the field with the reference in it, then the channel choice and the
 * buttons; a read-only share shows fixed text in place of the editing buttons. Pressing share
 * checks the channel and the text, builds the extra data and sends it, asking first if the
 * reference is no longer in the text. Success closes the box and tells the caller which channel
 * was used. The text field is the single source of what is sent, even when it is hidden.
 */
#include "layer/shareRefLayer.hpp"

#include "config/chatCfg.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/dropDown.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "launch/screen.hpp"
#include "layer/emojiLayer.hpp"
#include "lib/common/strings.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "modules/chat/requests.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace commonLayer {
namespace {

using gEnum::Chat::Channel;
using gEnum::Chat::Reference;

// The order matters: the drop-down's captions are made from this list, and its selected index is
// used to look the channel up here again.
constexpr Channel shareChannels[] = {Channel::CHANNEL_NORMAL, Channel::CHANNEL_UNION};

constexpr Size boxSize{700, 650};
/// Leaves room for the emoji picker below.
constexpr double boxRaise = 90;
constexpr double keyboardLift = 70;
// The lower edge is at -76 + 194 = 118, so the channel row at 164 and the buttons at 256 lie
// beneath it.
constexpr Rect inputArea = Rect::around({0, -76}, {580, 388});
constexpr Rect textArea = inputArea.grown(-20);
constexpr double textSize = 28;
constexpr double channelRowY = 164;
constexpr double buttonRowY = 256;
constexpr double buttonSpread = 140;

/// A refusal shows its reason.
bool checkMaySpeakIn(Channel channelId) {
    // The general channel asks for a minimum strength, and reaching it exactly is enough: if 1000
    // is needed, 999 is refused and 1000 passes. The union channel asks for membership. A channel
    // with no rule here passes.
    const double needed = chatModel::getNewChatCfg().strengthForLocalChat;
    if (channelId == Channel::CHANNEL_NORMAL && globalFunction::getTotalStrength() < needed) {
        gameUiMod::showGuideBox({}, {.normal = 1, .label = {text::cat("发言需国力达到", needed)}});
        return false;
    }
    if (channelId == Channel::CHANNEL_UNION && !roleRtUtils::isRoleInUnion()) {
        func::prompt("圣上尚未加入联盟");
        return false;
    }
    return true;
}

class ShareRefLayer : public View {
public:
    ShareRefLayer(Group parent, ShareRefOptions given) : View(parent), options(std::move(given)) {
        const auto onClosed = [this] {
            root.remove();
            func::tryCall(options.onClose);
        };
        box = popupMod::createPromptBox({.parent = root,
                                         .label = {"分  享"},
                                         .width = boxSize.width,
                                         .height = boxSize.height,
                                         .y = screenMH() - boxRaise,
                                         .closeListener = onClosed});
        // Everything below relies on the reference, and the other methods read it without a test.
        // None of them can be reached from an empty box, as no control is made for it.
        if (!options.ref) return;
        // Comes before the read-only branch, because showFixedText takes its words from the field.
        addField();
        addChannelChoice();
        const Object shareButton =
            myWidget::newButton(box->content, {.label = {"分  享"}, .onRelease = [this] { share(); }});
        // Alone, the button stands in the middle; otherwise it moves right to make room for the
        // clear button at the opposite offset.
        shareButton.at(isReadOnly() ? 0 : buttonSpread, buttonRowY);
        isReadOnly() ? showFixedText() : addEditingButtons();
    }

private:
    // A prince reference is fixed by its kind; for the others either of two switches closes the
    // editing.
    bool isReadOnly() const {
        return options.ref->ref == Reference::REFERENCE_PRINCE || logicMod::isKgOn("restrictPlayerInputText") ||
               logicMod::isKgOn("closeChatSend");
    }

    void addField() {
        ui::newSprite9Image({.group = box->content,
                             .path = "assets/unpack/box_draw/common_box_xi1.png",
                             .width = inputArea.width,
                             .height = inputArea.height})
            .at(inputArea.center());
        // The whole layer moves up 70 while the field is being edited and returns when editing
        // ends. Each edit has the field check its reference again.
        field = chatMod::createTextField(box->content,
                                         {.width = textArea.width,
                                          .height = textArea.height,
                                          .size = textSize,
                                          .color = "newColor4",
                                          .multi = true,
                                          .onBegan = [root = root](const std::string&) { root.setY(-keyboardLift); },
                                          .onEditing = [this](const std::string&) { field->checkRef(); },
                                          .onEnd = [root = root](const std::string&) { root.setY(0); }})
                    .at(textArea.center());
        // The reference goes in first and the phrase, picked at random for its kind, follows it. A
        // kind with no phrases leaves the reference alone.
        resetField();
        if (const auto* texts = lookUp(chatCfg::refDefaultTexts(), options.ref->ref); texts && !texts->empty())
            field->append(rng::pick(*texts));
    }

    // Also serves the clear button, so clearing brings the reference back but not the opening
    // phrase.
    void resetField() const {
        field->clean();
        field->insertRef(*options.ref);
    }

    void showFixedText() const {
        // Hidden and not removed, since share() still reads the text to send from it.
        field.setVisible(false);
        uiMod::newText(box->content, {field->getMaskText(), textSize, "newColor4", textArea.width})
            .anchor(0, 0)
            .at(textArea.left(), textArea.top());
    }

    void addEditingButtons() {
        myWidget::newButton(box->content, {.defaultFile = "assets/unpack/button/btn_emoji_2.png",
                                           .onRelease = [this] { togglePicker(); }})
            .anchor(1, 0.5)
            .at(inputArea.right(), channelRowY);
        myWidget::newButton(box->content, {.normal = 18, .label = {"清  空"}, .onRelease = [this] { resetField(); }})
            .at(-buttonSpread, buttonRowY);
    }

    void addChannelChoice() {
        std::vector<std::string> captions;
        for (const Channel channelId : shareChannels) captions.push_back(chatModel::getChannelCfg(channelId)->folder);
        const Text label = uiMod::newText(box->content, {"分享至 : ", textSize, "newColor4"});
        channelChoice = gameUiMod::createDropDown(box->content, {.choices = captions});
        uiMod::layout({label, channelChoice}, {.x = inputArea.left(), .y = channelRowY, .padding = 8});
    }

    // The handle itself tells whether the picker is open. The picker hangs on the root, so it goes
    // together with the box.
    void togglePicker() {
        if (picker) return picker.remove();
        picker = createEmojiLayer(root, [this](const std::string& key) {
                     field->insertEmoji(key);
                 }).at(screenMW(), box->frame.bottom() + emojiLayerSize.height / 2);
    }

    void share() {
        const Channel channelId = shareChannels[channelChoice->getSelected()];
        // The channel comes first: a viewer who may not speak there learns that before his text is
        // judged.
        if (!checkMaySpeakIn(channelId)) return;
        const auto [codeText, isRef] = field->getCodeText();
        // Trimmed before the check, so the text that is judged is the text that is sent.
        const std::string msg = common::trim(codeText);
        if (const auto fault = chatMod::findTextFault(msg)) {
            func::prompt(*fault);
            return;
        }
        ChatExtra extra = chatModel::newExtraTable();
        extra.isRef = isRef;
        // The code is filled in only while the text still contains the reference; otherwise it
        // keeps the value from newExtraTable.
        if (const auto reference = field->getIncludeRefString()) extra.refCode = reference->code;
        // Channel, message and extra data are copied, so what is sent after the question is what
        // was checked before it. The reply is guarded because it may come after the layer is gone.
        const auto send = [this, channelId, msg, extra] {
            chatModel::actionShare({.channelId = channelId,
                                    .msg = msg,
                                    .extra = extra,
                                    .refType = options.ref->ref,
                                    .onSuccess = guard([this, channelId] { onShared(channelId); })});
        };
        // With the reference intact there is nothing to ask. Otherwise the player must confirm
        // that he is sending bare words.
        if (isRef) return send();
        popupMod::createPromptBox({.parent = root,
                                   .label = {"提  示"},
                                   .container = {"分享信息已失效，是否确定继续发送信息？"},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = send});
    }

    // Runs only from the success callback, so this class leaves the box and its text in place when
    // a post fails.
    void onShared(Channel channelId) const {
        box->close();
        func::tryCall(options.onSuccess, channelId);
    }

    const ShareRefOptions options;
    Widget<popupMod::PromptBox> box;
    Widget<chatMod::ChatField> field;
    Widget<gameUiMod::DropDown> channelChoice;
    Group picker;
};

}

Group createShareRefLayer(const ShareRefOptions& options) {
    return makeView<ShareRefLayer>(display::parentOr(options.parent, mainPopupGroup()), options).root();
}

}
