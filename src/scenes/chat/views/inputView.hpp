// The strip in which the player writes, with the emoji picker hanging below it.
#pragma once

#include "engine/core/timer.hpp"
#include "modules/chat/chatMod.hpp"
#include "scenes/chat/views/context.hpp"
#include "store/award.hpp"

namespace chat {

/// Its origin is its top left corner.
class InputView : public View {
public:
    struct Listeners {
        Fn<void()> onInputOpen{};
        Fn<void()> onInputClose{};
        Fn<void()> onEmojiRelease{};
        Fn<void(Object button)> onRedBoxRelease{};
        /// The text has passed every gate.
        Fn<void(const std::string& codeText, bool isIncludeRef)> sendInputString{};
    };

    InputView(Group parent, Context context, Listeners listeners);

    /// Starts the cool-down of the send button, and empties the field.
    void limitButton();
    void cleanText() const { field->clean(); }
    /// Shows how many horns are left, in the channel that uses them.
    void refreshState() const;
    void setEmojiViewVisible(bool isShown) const { emojiView.setVisible(isShown); }
    /// The lift that brings the whole picker into sight.
    double getHeight() const;

private:
    Object addHornCounter();
    Object addCost(const AwardTuple& cost) const;
    Object addField(double width);
    Object addRedBoxButton();
    void onSend();
    void showCoolDown();

    Context context;
    Listeners listeners;
    Widget<chatMod::ChatField> field;
    Widget<myWidget::Button> sendButton;
    Text hornCount;
    Group emojiView;
    ServerStamp coolDownEnd;
    Timer coolDownClock;
};

inline Ref<InputView> createInputView(Group parent, Context context, InputView::Listeners listeners) {
    return makeView<InputView>(parent, std::move(context), std::move(listeners));
}

}
