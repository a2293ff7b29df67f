/*
 * Keeps a channel's messages as a list of entries, of which only the run from `firstMade` to the
 * end has display objects. Messages enter at the back through `pushBackList` or at the front
 * through `pushFrontList`, are filtered and tagged by `createEntries`, made by `makeBackwards` and
 * placed by `layout`. Making or dropping entries above the reader changes the content height, so
 * those paths correct the scroll position by the same amount. Content y is 0 at the top and
 * negative further down. Drags either switch the tab or, at their end, make older entries or load
 * history.
 */
#include "scenes/chat/views/dialogView.hpp"

#include "lib/ui/stack.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/messages.hpp"
#include "scenes/chat/views/slideView.hpp"
#include "scenes/chat/views/timeTags.hpp"

namespace chat {
namespace {

constexpr double SCROLL_PADDING = 15;
constexpr double scrollTop = 5, entryGap = 20;
// Distances in a drag: the list must be pulled more than 60 below its top to ask for history, and
// a sideways swipe must stay within 20 up or down.
constexpr double pullDistance = 60, swipeDrift = 20;
constexpr Millis pullTime = 500, noticeSlideTime = 500;
constexpr double noticeTop = 12, noticeMargin = 40, leastNoticeHeight = 100;

}

// Children stack in the order they are made here: the notice group comes after the scroll view,
// and the mask after both. The scroll height starts at 0 and gets its real value from the first
// `layout`.
DialogView::DialogView(Group parent, Options given) : View(parent), options(std::move(given)) {
    const double height = options.metrics.nDialogViewHeight();
    scrollView = makeView<ScrollView>(root, ScrollView::Options{.left = 0,
                                                                .top = scrollTop,
                                                                .width = screenW(),
                                                                .height = height - scrollTop,
                                                                .scrollWidth = screenW(),
                                                                .scrollHeight = 0,
                                                                .horizontalScrollDisabled = true});
    scrollView->setListener([this](const ScrollEvent& event) { onScroll(event); });
    scrollView->setSightListener([this] { watchSight(); });
    scrollView.root().addTouchWatcher([this](const Touch& touch) { return watchSwipe(touch); });
    scrollGroup = display::newGroup(scrollView->getView());
    addSpinner();
    entryGroup = display::newGroup(scrollGroup);
    noticeGroup = display::newGroup(root);
    if (options.channelId == Channel::CHANNEL_CROSS_AREA) addAreaButton();

    mask = display::newRect(root, {0, 0, screenW(), height}).setFillColor(Color::black()).setAlpha(0.01);
    uiMod::touchDelegate(mask.setVisible(false), options.onMaskRelease);
}

void DialogView::addSpinner() {
    // Sits above the content's top edge, from -50 to -10, so it fits inside the 60 that
    // `loadHistory` holds open.
    spinner = imgMod::newImageRect(scrollGroup, "assets/unpack/other/loading.png", 40, 40)
                  .at(screenMW(), -30)
                  .setVisible(false);
    timer::every(spinner, 30, [spinner = spinner] {
        if (spinner.isVisible()) spinner.setRotation(spinner.rotation() + 10);
    });
}

void DialogView::addAreaButton() const {
    const auto listAreas = [] {
        popupMod::createJoinAreaBox({.parent = mainPopupGroup(), .tAreaList = gConfigure::observatoryGroupAreaIds()});
    };
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_guide3.png", .onRelease = listAreas})
        .at(screenW() - 45, 45);
}

// ---- Messages

void DialogView::pushBackList(const ChatMessages& messages, Push push) {
    // Groups, entries and `firstMade` must be reset together, because `firstMade` is an index into
    // `entries`. The empty column then fits its window, so the test below finds the list at its
    // bottom and a clean push ends there.
    if (push.isClean) {
        entryGroup.removeChildren();
        entries.clear();
        firstMade = 0;
        layout();
        toBottom();
    }
    // Read before anything is added, since new content moves the bottom away from the reader.
    const bool followsDown = push.forceToBottom || isAtBottom();
    // Runs on the unfiltered batch, so a shielded last message counts as seen too. The maximum
    // keeps an older batch from moving the time back.
    if (options.channelId == Channel::CHANNEL_UNION && !messages.empty()) {
        chatModel::setLastUnionSeenTime(std::max(chatModel::getLastUnionSeenTime(), messages.back().time));
    }
    std::vector<Entry> added = createEntries(messages, checkStamp());
    // A batch of shielded messages ends here and leaves the scroll position alone, even with
    // `forceToBottom`.
    if (added.empty()) return;
    const std::size_t before = entries.size();
    entries.insert(entries.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // The newest are made. Where they alone fill the reach, the older ones that were made go, and come back as the
    // reader scrolls up to them.
    const std::size_t stopped = makeBackwards(before, entries.size());
    // The made entries must stay one unbroken run. With `firstMade` 30, 40 old entries and 20 new
    // ones, stopping at 50 leaves 40 to 49 unmade, so 30 to 39 are removed and `firstMade` becomes
    // 50. When every new entry was made, the run simply grows and `firstMade` stays.
    if (stopped > before) {
        for (std::size_t index = firstMade; index < before; ++index) {
            entries[index].timeTag.remove();
            entries[index].item.remove();
            entries[index].timeTag = entries[index].item = Group();
        }
        firstMade = stopped;
    }
    // Of what the polls bring, the dialog keeps as many and as much as its channel does: the oldest make way, made or
    // not, and what the reader looks at stays where it was.
    const double position = scrollView->getContentPosition().y;
    const double droppedHeight = dropOldest();
    layout();
    if (followsDown) {
        toBottom();
    } else if (droppedHeight > 0) {
        // With 300 dropped above a reader at -1000, the same message now stands at -700.
        scrollAtOnce(position + droppedHeight);
    }
}

double DialogView::dropOldest() {
    const std::size_t dropped = entries.size() - chatModel::newestThatFit(entries, &Entry::message);
    double height = 0;
    // Unmade entries take no room in the column, so only those from `firstMade` on count. If the
    // drop ends before `firstMade`, the result is 0 and the position needs no correction. The
    // height has to be read before the groups are removed.
    for (std::size_t index = firstMade; index < dropped; ++index) {
        height += heightOf(entries[index]);
        entries[index].timeTag.remove();
        entries[index].item.remove();
    }
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The minimum keeps the unsigned index from wrapping: with `firstMade` 10, dropping 4 gives 6
    // and dropping 15 gives 0.
    firstMade -= std::min(firstMade, dropped);
    return height;
}

void DialogView::pushFrontList(const ChatMessages& messages) {
    std::vector<Entry> added = createEntries(messages, std::nullopt);
    if (added.empty()) return;
    entries.insert(entries.begin(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // The made entries have moved back by the number inserted, and the new ones count as unmade
    // until `makeOlder` reaches them.
    firstMade += added.size();
    makeOlder();
}

// Builds entries without display objects. Each time is compared with the last tagged one, not with
// the message just before it, and a shielded message neither gets a tag nor shifts that time.
std::vector<DialogView::Entry> DialogView::createEntries(const ChatMessages& messages,
                                                         std::optional<ChatTime> lastTagged) const {
    std::vector<Entry> kept;
    for (const ChatMessage& message : messages) {
        if (chatModel::isShielded(message, options.channelId)) continue;
        const bool isTimeTag = needShowTimeTag(message.time, lastTagged);
        if (isTimeTag) lastTagged = message.time;
        kept.push_back({.message = message, .isTimeTag = isTimeTag});
    }
    return kept;
}

// Gives the groups no place in the column, so a `layout` has to follow.
void DialogView::createListItem(Entry& entry) const {
    if (entry.isTimeTag) entry.timeTag = createTimeStampItem(entryGroup, entry.message.time);
    entry.item = createDialogItem(entryGroup, entry.message, options.channelId, options.items);
}

// Valid only for a made entry, and must agree with the spacing in `layout`. An item of 100 with a
// tag of 30 takes 100 + 20 + 30 + 20 = 170, and without the tag 120.
double DialogView::heightOf(const Entry& entry) {
    return entry.item.height() + entryGap + (entry.timeTag ? entry.timeTag.height() + entryGap : 0);
}

double DialogView::reach() const { return scrollView->size().height * (1 + ui::reachInLengths); }

// Works from the newest end so that what is nearest the reader is made first. The entry that
// crosses the reach is still made: with a reach of 1000 and entries of 170, going back from 50
// makes six and returns 44. An empty range returns `to`.
std::size_t DialogView::makeBackwards(std::size_t from, std::size_t to) {
    double made = 0;
    std::size_t index = to;
    while (index > from && made < reach()) {
        Entry& entry = entries[--index];
        createListItem(entry);
        made += heightOf(entry);
    }
    return index;
}

void DialogView::makeOlder() {
    // The flag stops `watchSight` from starting a second round while the layout and scroll below
    // move the view.
    if (firstMade == 0 || isMakingOlder) return;
    isMakingOlder = true;
    const double heightBefore = getContentHeight();
    firstMade = makeBackwards(0, firstMade);
    layout();
    // The content grew upwards, so the position moves down by the growth: 500 more above a reader
    // at -100 puts the same message at -600.
    scrollAtOnce(scrollView->getContentPosition().y - (getContentHeight() - heightBefore));
    isMakingOlder = false;
}

/// Older entries are made once the window comes within reach of the top of those made.
void DialogView::watchSight() {
    // During a drag nothing is made here; `onScroll` makes the same check when the drag ends.
    if (firstMade == 0 || isMakingOlder || scrollView->isDragging()) return;
    if (scrollView->visibleArea().top() < reach() - scrollView->size().height) makeOlder();
}

/// The time of the last message that has a tag.
std::optional<ChatTime> DialogView::checkStamp() const {
    // Unmade entries count as well, since the flag is set when the entry is created. The next
    // batch carries on its tags from this time.
    for (const Entry& entry : entries | std::views::reverse) {
        if (entry.isTimeTag) return entry.message.time;
    }
    return std::nullopt;
}

// Stacks the made entries only, so the content height and scroll limit leave out the unmade ones.
// It must run after any change to `firstMade` or to the made groups.
void DialogView::layout() {
    std::vector<Object> column;
    for (std::size_t index = firstMade; index < entries.size(); ++index)
        column.insert(column.end(), {entries[index].timeTag, entries[index].item});
    entriesHeight = uiMod::layout(column, {.align = "top", .y = SCROLL_PADDING, .padding = entryGap});
    scrollView->setScrollHeight(getContentHeight());
}

// ---- The notice

void DialogView::showNotice(const std::optional<ChatNotice>& notice, bool isAnimation) {
    if (!notice || options.metrics.heightStyle != ChatHeight::full) return;
    // A notice whose time has passed is ignored, but one already on show is not taken down.
    if (static_cast<ChatTime>(timelib::getCurrentStamp().seconds) > notice->time) return;
    const bool wasAtBottom = isAtBottom();
    const double heightBefore = noticeGroup.height();
    const bool isFirst = !std::exchange(isShowNotice, true);
    // A server text is laid out again only when it or its width has changed.
    const std::pair<std::string, double> shown = {notice->msg, screenW()};
    if (shownNotice == shown) return;
    shownNotice = shown;
    fillNotice(notice->msg);

    // Every poll may bring the same notice again, which must disturb neither its own entrance nor the reader.
    const double height = noticeGroup.height();
    // A new text of equal height has already been drawn by `fillNotice`, and the window can stay
    // as it is.
    if (height == heightBefore) return;
    // The list's window begins under the notice, so no entry passes beneath it at any reading position.
    const Object window = scrollView.root();
    // An entrance still running would go on moving the window towards its earlier place.
    tween::cancel(window);
    // The lower edge stays put while the top moves down. For a dialog height of 800 and a notice
    // of 100, the window is 695 high with its centre at 452.5, so it spans 105 to 800.
    const double windowHeight = options.metrics.nDialogViewHeight() - scrollTop - height;
    scrollView->setSize({screenW(), windowHeight});
    window.at(screenMW(), scrollTop + height + windowHeight / 2);
    if (isAnimation && isFirst) {
        // Both start one notice height above their final places, with equal time and easing, so
        // they move as one piece.
        tween::from(noticeGroup, {.time = noticeSlideTime, .y = -height, .easing = Easing::outExpo});
        tween::from(window, {.time = noticeSlideTime, .y = window.y() - height, .easing = Easing::outExpo});
    }
    scrollView->setScrollHeight(getContentHeight());
    if (wasAtBottom) toBottom();
}

void DialogView::fillNotice(const std::string& msg) const {
    noticeGroup.removeChildren();
    const Group title =
        gameUiMod::createTitleWithBox(noticeGroup, {.style = 1, .label = {"Orvane速报", 26, "newColor2"}, .width = 380})
            .setScale(0.75)
            .anchor(0.5, 0)
            .at(screenMW(), noticeTop);
    const Rich line = {{.content = "大学士: ", .color = "newColor17"}, {.content = msg, .color = "newColor1"}};
    const Group words = uiMod::richText(noticeGroup, line, {.width = screenW() - 2 * noticeMargin, .size = 24})
                            .anchor(0, 0)
                            .at(noticeMargin, title.boundsInParent().bottom() + 5);
    // Words ending at 120 give a box of 135; words ending at 70 would give 85 and are raised to
    // 100. The box needs this height, so it is made last and then sent behind the title and words.
    const double height = std::max(words.boundsInParent().bottom() + 15, leastNoticeHeight);
    uiMod::createRegularNinePatchImage(noticeGroup,
                                       {"assets/unpack/box_draw/goto_box.png", screenW() - noticeMargin, height})
        .at(screenMW(), height / 2)
        .swallowTouches()
        .toBack();
}

// ---- The reading position

double DialogView::getContentHeight() const { return entriesHeight + 2 * SCROLL_PADDING; }

double DialogView::getContentHeightInGlobal() const { return std::min(getContentHeight(), scrollView->size().height); }

bool DialogView::isAtBottom() const {
    const double bottom = scrollView->scrollLimit().y;
    // A limit of 0 means that everything fits. Otherwise one unit of slack absorbs fractions: with
    // a limit of -800, -799.5 is at the bottom and -790 is not.
    return bottom == 0 || scrollView->getContentPosition().y <= bottom + 1;
}

void DialogView::toBottom() const { scrollAtOnce(scrollView->scrollLimit().y); }

void DialogView::scrollAtOnce(double y) const {
    scrollView->scrollToPosition({.y = std::clamp(y, scrollView->scrollLimit().y, 0.0), .time = 0});
}

// ---- Gestures. A finger is seen by the watcher until the scroll view takes it, and by `onScroll` from then on.

bool DialogView::watchSwipe(const Touch& touch) {
    // Measured from where the finger came down, so that the first step of a quick swipe is not lost.
    if (touch.phase == Touch::Phase::began) {
        canSwipe = true;
        swipeStart = touch.position();
    }
    return touch.phase == Touch::Phase::moved && !scrollView->isDragging() && followSwipe(touch.position());
}

void DialogView::onScroll(const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::moved) followSwipe(event.finger);
    // While history is loading, the end of a drag starts neither a second load nor the making of
    // older entries.
    if (event.phase != ScrollEvent::Phase::ended || isLookingHistory) return;
    // Messages already held come before history: a pull asks for more only once no unmade entry is
    // left.
    if (firstMade > 0) {
        if (scrollView->visibleArea().top() < reach() - scrollView->size().height) makeOlder();
        return;
    }
    const bool isPulled = scrollView->getContentPosition().y > pullDistance;
    if (isPulled && chatModel::getChannelMsgs(options.channelId).size() < chatModel::LOOK_HISTORY_MAX) loadHistory();
}

/// True when it has asked for another tab.
bool DialogView::followSwipe(Point finger) {
    if (!swipeStart) swipeStart = finger;
    const Point way = finger - *swipeStart;
    // Only `began` sets `canSwipe`, and it is cleared before the call, so one touch switches at
    // most one tab. A finger moving left asks for 1, moving right for -1.
    if (!canSwipe || std::abs(way.x) <= swipeDistance || std::abs(way.y) >= swipeDrift) return false;
    canSwipe = false;
    func::tryCall(options.updateTab, way.x < 0 ? 1 : -1);
    return true;
}

// A finger may cut either scroll short, so what follows it waits on a timer.

void DialogView::loadHistory() {
    // Only `endHistory` clears this flag, so `lookHistory` has to call back even when it finds
    // nothing; otherwise the spinner stays and later pulls are ignored.
    isLookingHistory = true;
    spinner.setVisible(true);
    scrollView->scrollToPosition({.y = pullDistance, .time = pullTime});
    timer::after(root, pullTime,
                 [this] { options.lookHistory(guard([this](bool wereAdded) { endHistory(wereAdded); })); });
}

void DialogView::endHistory(bool wereAdded) {
    const auto finish = [this] {
        isLookingHistory = false;
        spinner.setVisible(false);
    };
    // Still pulled down also when every older message came from a shielded sender.
    if (scrollView->getContentPosition().y > 0) scrollView->scrollTo(ScrollView::Edge::top, pullTime);
    // With nothing added, the flag and spinner are held for the 500 ms that the list takes to
    // slide back.
    if (wereAdded) return finish();
    timer::after(root, pullTime, finish);
}

}
