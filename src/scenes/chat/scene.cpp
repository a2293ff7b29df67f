/*
 * Builds the overlay as a tab panel, a friend board or a half-height panel, and reports back when
 * it closes. create reads the parameters and lists the tabs before it picks a layout. Each layout
 * then goes through enter, because a ChatView makes its first request as soon as it is built and
 * must wait until entering has succeeded. With tabs, the menu builds a page on its first showing,
 * and onTabShown silences the other views, so that one channel polls at a time. channelId keeps
 * what is shown, for the union dot and for the chat bar in destroy.
 */
#include "scenes/chat/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/convertMod.hpp"

namespace chat {
namespace {

// With more tabs than this, the panel is given a strip width.
constexpr std::size_t mostFixedTabs = 4;
constexpr double tabRowHeight = 65, tabStripMargin = 70;
constexpr Millis tabSlideTime = 200;
constexpr double nickY = 120;
constexpr double panelLineBelowTop = 15, panelArrowInset = 40;
constexpr Millis warningTime = 30'000;
constexpr const char* warning =
    "温馨提示：近期发现大量不法人员在交流频道发布虚假充值信息，官方不提供任何第三方充值途径。"
    "非官方渠道的充值都可能对您的账号造成风险，请圣上切勿相信！";

}

void ChatScene::create() {
    opening = params<ChatParams>();
    listTabs();
    // The layouts below take tabs.front() or look up the first tab, so an empty list has to leave
    // here.
    if (tabs.empty()) return sceneManager::hideOverlay();

    // The height is tested first: a friend scheme with a reduced height gets the half panel, not
    // the board.
    if (opening.heightStyle != ChatHeight::full) {
        addHalfPanel();
    } else if (opening.schemeType == chatModel::friendScheme) {
        addFriendBoard();
    } else {
        addTabPanel();
    }
    addWarningStrip();
}

void ChatScene::willHide() {
    // The scene beneath need not be a ChatUnderlay; if it is none, there is nobody to tell.
    if (auto* underlay = parent<ChatUnderlay>()) underlay->onCloseChat();
}

void ChatScene::destroy() {
    gConfigure::NewChat& store = chatModel::getNewChatData();
    // The stored time may grow but not go back: with 100 stored, a notice of time 80 leaves 100.
    if (store.notice) store.lastNoticeTime = std::max(store.lastNoticeTime, store.notice->time);

    // The bar has stopped polling for as long as the overlay is up, so it is told even if no channel was ever shown.
    if (!opening.chatBar) return;
    // The fallbacks in order: the channel shown, the one asked for, the first tab's, and the
    // normal channel if there are no tabs.
    const Channel opened =
        opening.channelId.value_or(tabs.empty() ? Channel::CHANNEL_NORMAL : nth(tabs, firstTab())->channelId);
    const Channel last = channelId.value_or(opened);
    opening.chatBar->onChatSceneClose(last, chatModel::getChannelMsgForChatBar(last));
}

void ChatScene::listTabs() {
    for (int position = 0; const Channel channel : chatModel::getChannelScheme(opening.schemeType)) {
        // The position advances for skipped channels too, because t_folder follows the scheme and
        // not the finished tabs. If the second of three channels is skipped, the third still takes
        // the third text, though it becomes tab 2.
        const std::string* ownText = nth(opening.t_folder, ++position);
        const chatModel::ChannelCfg* cfg = chatModel::getChannelCfg(channel);
        if (!cfg || (channel == Channel::CHANNEL_CROSS_AREA && gConfigure::isOpenCrossActivity() == 0)) continue;
        tabs.push_back({ownText ? *ownText : cfg->folder, cfg->enum_});
    }
}

// Tabs count from 1. The requested channel wins over showTabId, and a showTabId outside the list
// gives 1: with three tabs, 5 opens the first.
int ChatScene::firstTab() const {
    for (int tab = 1; const Tab& entry : tabs) {
        if (entry.channelId == opening.channelId) return tab;
        ++tab;
    }
    return nth(tabs, opening.showTabId) ? opening.showTabId : 1;
}

void ChatScene::enter(Fn<void()> onSuccess) const {
    // Without a successful entry there is nothing to show, so a failure closes the overlay. Both
    // callbacks are guarded, as the overlay may be gone before the answer comes.
    chatModel::actionChatEnter({.onSuccess = guard(std::move(onSuccess)), .onFail = guard(sceneManager::hideOverlay)});
}

// ---- Tabs

void ChatScene::addTabPanel() {
    tabPanel::TabPanelOptions panel{.board = {.titleImage = "chat", .closeListener = sceneManager::hideOverlay},
                                    .tabRowHeight = tabRowHeight};
    for (const Tab& tab : tabs) panel.tabCfg.push_back(tab.text);
    if (tabs.size() > mostFixedTabs) panel.stripWidth = screenW() - tabStripMargin;
    menu = tabPanel::createTabPanelNew(view(), panel)->tabPanelGroup;

    const TabSwitcher updateTab = [this](int step) { menu->showTabContent(menu->currentTab() + step); };
    for (int position = 0; Tab & tab : tabs) {
        // The function keeps a reference into `tabs` and runs when the page is first shown. The
        // vector must therefore not grow or shrink after listTabs has filled it.
        menu->addCreateFunc(++position, [this, &tab, updateTab](Group page) {
            const chatModel::Room room{tab.channelId, opening.pubChatId, opening.crossWholeRunId};
            tab.view = createView(page, {.context = {view(), room},
                                         .updateTab = updateTab,
                                         .level = opening.level,
                                         .segment = opening.segment});
        });
    }
    menu->showTabFunc = [this](int tab) { onTabShown(tab); };
    // showTabFunc is set before the first tab is shown, so that this tab passes through onTabShown
    // like the later ones.
    enter([this] { menu->showTabContent(firstTab()); });
}

void ChatScene::onTabShown(int tab) {
    const Tab& shown = *nth(tabs, tab);
    channelId = shown.channelId;
    // The shown view is stopped along with the rest; afterShowTab then restarts it if its messages
    // are there. Tabs not yet opened have no view.
    for (const Tab& other : tabs) {
        if (other.view) other.view->hideTab();
    }
    shown.view->afterShowTab();
    updateUnionDot();
    slideIn(menu->getTabContent(tab));
}

void ChatScene::updateUnionDot() const {
    // The seen time is moved forward before the dot is computed, so the dot goes out while the
    // union tab is open.
    if (channelId == Channel::CHANNEL_UNION) chatModel::setLastUnionSeenTime(chatModel::getLastUnionMsgTime());
    for (int position = 0; const Tab& tab : tabs) {
        ++position;
        if (tab.channelId == Channel::CHANNEL_UNION) menu->setRoundNum(position, chatModel::hasUnseenUnionMsg());
    }
}

void ChatScene::slideIn(Group page) const {
    // The almost transparent mask covers the overlay for the 200 ms of the slide, and has to be
    // removed at its end or it would stay above the page.
    const Shape mask = uiMod::createMaskLayer(view(), {.alpha = 0.01});
    tween::to(page.setX(screenW()),
              {.time = tabSlideTime, .x = 0, .easing = Easing::outQuart, .onComplete = [mask] { mask.remove(); }});
}

// ---- A single channel

void ChatScene::addFriendBoard() {
    const auto board = gameUiMod::createNewBoardBgNew(
        view(), {.style = 2, .sTitle = tabs.front().text, .closeListener = closeAndGoOn()});
    ui::newText(board->content, {.text = opening.sNick, .size = 28, .color = "newColor1"})
        .at(screenMW(), EX_T() + nickY);
    showOnlyChannel(board->content, friendOptions());
}

void ChatScene::addHalfPanel() {
    const double height = opening.defineHeight.value_or(screenMH());
    // Both pictures have the same bounds and grow upwards from the screen's bottom edge. The frame
    // comes second and so lies over the background.
    for (const std::string picture : {"bottom_bg.png", "frame_box.png"}) {
        ui::newSprite9Image({.group = view(),
                             .path = "assets/scene/sevenday_activity/sevenday_activity_1/" + picture,
                             .width = screenW(),
                             .height = height,
                             .x = screenMW(),
                             .y = screenH(),
                             .anchorY = 1})
            .swallowTouches();
    }
    // Created now but filled after entering: this fixes the channel's layer above the background
    // and below the line and the arrow.
    const Group content = display::newGroup(view());
    const Image line = imgMod::newImage(view(), "assets/unpack/box/box_line.png")
                           .at(screenMW(), screenH() - height + panelLineBelowTop);
    myWidget::newButton(
        view(), {.defaultFile = "assets/unpack/other_new/arrow4.png", .bounds = {80, 60}, .onRelease = closeAndGoOn()})
        .at(line.boundsInParent().right() - panelArrowInset, line.y())
        .setRotation(180);

    ChatView::Options options = friendOptions();
    options.context.room.pubChatId = opening.pubChatId;
    options.context.room.crossWholeRunId = opening.crossWholeRunId;
    options.context.moderation = opening.moderation;
    // The same height goes to the view's metrics, so that list and input bar are laid out for this
    // panel.
    options.metrics = {opening.heightStyle, height};
    showOnlyChannel(content, options);
}

ChatView::Options ChatScene::friendOptions() const {
    // The layouts with a single channel use the scheme's first tab and ignore showTabId and the
    // requested channel.
    const chatModel::Room room{.channelId = tabs.front().channelId,
                               .friendId = opening.friendId,
                               .areaId = opening.areaId,
                               .areaType = opening.areaType};
    return {.context = {view(), room}};
}

void ChatScene::showOnlyChannel(Group parent, const ChatView::Options& options) {
    enter([this, parent, options] {
        createView(parent, options);
        // There is no menu here to call onTabShown, so the shown channel is recorded by hand for
        // destroy.
        channelId = options.context.room.channelId;
    });
}

Fn<void()> ChatScene::closeAndGoOn() const {
    // afterFunc is copied out beforehand, since hiding may end the scene that holds the
    // parameters. It runs after the hiding, so that an overlay it might open is not the one
    // closed.
    return [afterFunc = params<CommonParams>().afterFunc] {
        sceneManager::hideOverlay();
        func::tryCall(afterFunc);
    };
}

// ---- The warning against false offers

void ChatScene::addWarningStrip() const {
    display::newRect(view(), {0, screenH() - warningStripHeight, screenW(), warningStripHeight})
        .setFillColor(Color::black());
    // Anchored at its left end, the line starts just beyond the right edge and stops when its own
    // end has left on the other side. On a screen 720 wide, a line of 2400 covers 3120 units in 30
    // seconds, or 104 a second.
    const Text line = ui::newText(view(), {.text = warning, .size = 26, .color = "color8"}).anchor(0, 1);
    // The warning runs across again and again, as its design has it; the rest check knows.
    tween::to(line.at(screenW(), screenH()), {.time = warningTime, .x = -line.width(), .iterations = tween::endless});
}

}
