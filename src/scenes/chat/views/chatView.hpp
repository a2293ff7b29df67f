// One channel inside the overlay: it loads, polls and sends, and moves its list and input bar for the keyboard.
#pragma once

#include "scenes/chat/views/dialogView.hpp"
#include "scenes/chat/views/inputView.hpp"
#include "scenes/frame/polls.hpp"

namespace chat {

/// It has the screen's coordinates, and makes its first request at once.
class ChatView : public View {
public:
    struct Options {
        Context context{};
        Metrics metrics{};
        TabSwitcher updateTab{};
        /// With both, the player's messages show this season rank.
        std::optional<int> level{};
        std::optional<int> segment{};
    };

    ChatView(Group parent, Options options);

    /// Polls again, unless the channel has nothing to show.
    void afterShowTab();
    void hideTab() { tmr.stop(); }

private:
    const chatModel::Room& room() const { return options.context.room; }
    void addList(Group container);
    void addInput(Group container);

    void load();
    void startSchedule();
    void update();
    void lookHistory(Fn<void(bool wereAdded)> onComplete);
    void sendInputString(const std::string& str, bool isIncludeRef);
    ChatTime newestTime() const;

    void showClosed(const std::string& reason) const;
    void showNoPermission();
    void showRoleTipView(const ChatMessage& itemData, Side align, double contentY) const;

    void onEmojiRelease();
    void moveUp(double height, bool isAnimation = true);
    void moveDown(bool isAnimation = true);

    Options options;
    Ref<DialogView> list;
    Ref<InputView> input;
    /// Every period from the start; a refusal ends it.
    Poll tmr{Pace::overlapping};
    bool isMoveUp = false;
};

inline Ref<ChatView> createView(Group parent, ChatView::Options options) {
    return makeView<ChatView>(parent, std::move(options));
}

}
