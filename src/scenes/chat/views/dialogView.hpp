// The scrolling column of a channel's messages, with the server's notice pinned above it.
#pragma once

#include <deque>

#include "engine/display/display.hpp"
#include "engine/widgets/scrollView.hpp"
#include "scenes/chat/views/dialogItem.hpp"
#include "scenes/chat/views/metrics.hpp"

namespace chat {

/// Its origin is its top left corner. What shielded senders say is left out.
class DialogView : public View {
public:
    struct Options {
        Channel channelId{};
        Metrics metrics{};
        ItemListeners items{};
        /// The list was pulled down. Older messages come through `pushFrontList`, before `onComplete`.
        Fn<void(Fn<void(bool wereAdded)> onComplete)> lookHistory{};
        TabSwitcher updateTab{};
        Fn<void()> onMaskRelease{};
    };
    struct Push {
        bool isClean = false;  ///< Empties the list first.
        bool forceToBottom = false;
    };

    DialogView(Group parent, Options options);

    /// Follows them down only if the list was at its bottom.
    void pushBackList(const ChatMessages& messages, Push push);
    /// What the player is reading stays where it is.
    void pushFrontList(const ChatMessages& messages);
    /// Only the first notice slides in.
    void showNotice(const std::optional<ChatNotice>& notice, bool isAnimation);

    void toBottom() const;
    double getContentHeight() const;
    /// How much of the screen the messages really fill.
    double getContentHeightInGlobal() const;
    /// The mask takes the list's touches while the input is open.
    void setMaskVisible(bool isShown) const { mask.setVisible(isShown); }

private:
    /// A message in the column. Only those near the window are made: the newest, and older ones as the reader
    /// scrolls up to them.
    struct Entry {
        ChatMessage message;
        bool isTimeTag = false;
        Group timeTag;  ///< Empty for most, and until it is made.
        Group item;     ///< Empty until it is made.
    };

    void addSpinner();
    void addAreaButton() const;
    void fillNotice(const std::string& msg) const;

    std::vector<Entry> createEntries(const ChatMessages& messages, std::optional<ChatTime> lastTagged) const;
    void createListItem(Entry& entry) const;
    /// What a made entry takes in the column, with the gaps after it and after its time tag.
    static double heightOf(const Entry& entry);
    /// The height of content that is made beyond the window on either side.
    double reach() const;
    /// Drops the oldest entries, made or not, beyond what the channel keeps, and says how tall those made were.
    double dropOldest();
    /// Makes the entries from `to` down to `from` while they fill less than the reach, and says where it stopped.
    std::size_t makeBackwards(std::size_t from, std::size_t to);
    /// Makes the older entries above the made ones that come within reach; what is in sight stays where it is.
    void makeOlder();
    void watchSight();
    std::optional<ChatTime> checkStamp() const;
    void layout();
    bool isAtBottom() const;
    void scrollAtOnce(double y) const;

    bool watchSwipe(const Touch& touch);
    void onScroll(const ScrollEvent& event);
    bool followSwipe(Point finger);
    void loadHistory();
    void endHistory(bool wereAdded);

    Options options;
    Ref<ScrollView> scrollView;
    Group scrollGroup;
    Image spinner;
    Group entryGroup;
    Group noticeGroup;
    Shape mask;

    std::deque<Entry> entries;
    /// The entries from here on are made; those before it not yet.
    std::size_t firstMade = 0;
    bool isMakingOlder = false;
    double entriesHeight = 0;
    bool isShowNotice = false;
    /// The notice's text and the screen's width when it was laid out.
    std::optional<std::pair<std::string, double>> shownNotice;
    bool isLookingHistory = false;
    /// Until the touch has switched a tab; its start is where it came down.
    bool canSwipe = false;
    std::optional<Point> swipeStart;
};

inline Ref<DialogView> createDialogView(Group parent, DialogView::Options options) {
    return makeView<DialogView>(parent, std::move(options));
}

}
