// The event buttons of a cross-server feast, the player's own support, the barrage of supports, the rolling line,
// the notice list and the pause for the mini-game.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/events/danmu.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"
#include "scenes/banquet/noticeBoard.hpp"
#include "scenes/banquet/smallGames/gameEnterSkip.hpp"
#include "scenes/banquet/views/feastView.hpp"

namespace banquet {
namespace {

const std::string buttonArt = "assets/unpack/button/";
constexpr double columnFromRight = 80, firstSlotAboveBottom = 260, slotPitch = 140;
constexpr double activeY = -240, disturbY = -340, leftColumnX = 150;
constexpr double barrageAboveBottom = 700, rollingLower = 80, rollingSpeed = 2.4;

}

// Slot 0 is the lowest, 260 above the usable bottom; slot 2 lies 540 above it.
double FeastView::slotY(int slot) const { return usableBottom() - firstSlotAboveBottom - slotPitch * slot; }

// Visibility and height are kept as functions, not values, because they can depend on the player's
// part in the feast; updateBtnShow calls them each time it lays the buttons out.
void FeastView::addEventBtn(const std::string& key, Fn<bool()> isShown, Fn<double()> y, Widget<EventBtn> button) {
    tEventBtns[key] = {.button = button, .isShown = std::move(isShown), .y = std::move(y)};
}

void FeastView::createEventBtns() {
    // The old widgets go before the map is cleared, since their handles are held there. A feast
    // that isn't cross-server then leaves the map empty, and updateEventBtns does nothing for it.
    for (auto& [key, entry] : tEventBtns) entry.button.remove();
    tEventBtns.clear();
    if (!callAction(&Action::isCrossBanquetById, data.banquet->banquetCfgId)) return;
    const Group layer = layers[buttons];
    // The host has one button at the bottom of the column, in slot 0, and a joined guest has two,
    // in slots 0 and 1. Subtracting m closes that gap for the host: randomEvent takes slot 1
    // instead of 2, and smallGameBtn slot 2 instead of 3.
    const auto m = [this] { return isMaster() ? 1 : 0; };
    // For building only. The closures below go through data.eventInfo instead, because initData
    // replaces data with every update and this reference would then be out of date.
    const EventInfo& info = *data.eventInfo;
    const UnixStamp now = timeMod::getTime();

    addEventBtn(
        "randomEvent",
        [this] {
            // An absent end and an end of zero seconds both keep the button hidden. Whether the
            // end has passed isn't tested here; updateEventBtns does that.
            const auto end = data.eventInfo->timeRefreshEndOn;
            return isMasterOrJoined() && end && end->seconds != 0;
        },
        [this, m] { return slotY(2 - m()); },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_random_event.png",
                               .timeEndOn = info.timeRefreshEndOn,
                               .clickListener = action(&Action::enterRandomEvent),
                               .key = "randomEvent"}));
    addEventBtn(
        "activeEvent",
        [this] {
            return isMasterOrJoined() && data.eventInfo->activeEndOn &&
                   *data.eventInfo->activeEndOn > timeMod::getTime();
        },
        [] { return HALF_H() + activeY; },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_active_event.png",
                               .strText = "热度事件",
                               .timeEndOn = info.activeEndOn,
                               .timeBgOffsetY = -10,
                               .clickListener = [this] { createActivePop(root, delegate); },
                               .key = "activeEvent"}));
    addEventBtn(
        "disturbEvent",
        [this] {
            return isMasterOrJoined() && data.eventInfo->disturbEventList && !data.eventInfo->disturbEventList->empty();
        },
        [] { return HALF_H() + disturbY; },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_disturb_event.png",
                               .strText = "捣乱事件",
                               .timeEndOn = UnixStamp(callAction(&Action::getLastDisturbTimeEndOn)),
                               .timeBgOffsetY = -10,
                               .showNumFunc =
                                   [this] {
                                       // Read at each call, so the number follows the latest
                                       // reply; a missing list counts as 0.
                                       const auto& list = data.eventInfo->disturbEventList;
                                       return list ? static_cast<Count>(list->size()) : Count(0);
                                   },
                               .clickListener =
                                   [this] {
                                       const auto& list = data.eventInfo->disturbEventList;
                                       createDealDisturbView(root, delegate, list ? *list : std::vector<Disturb>{});
                                   },
                               .key = "disturbEvent"}));
    addEventBtn(
        "selfSupportBtn", [this] { return isMaster(); }, [this] { return slotY(0); },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_firework.png",
                               .btnPriceItem = callAction(&Action::getSupportLastCostItem),
                               .clickListener = [this] { selfSupportAction(); },
                               .key = "selfSupportBtn"}));
    addEventBtn(
        "supportBtn", [this] { return !isMaster() && isJoined; }, [this] { return slotY(1); },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_support.png",
                               .clickListener =
                                   [this] {
                                       createSupportView(
                                           root, delegate, layers[animations],
                                           guard([this](const std::vector<SupportLog>& list, bool isSkip) {
                                               addSupportDanmuData(list, isSkip);
                                           }));
                                   },
                               .key = "supportBtn"}));
    // Shares slot 0 with selfSupportBtn: their conditions on isMaster() exclude each other, so the
    // two are never laid out visible together.
    addEventBtn(
        "disturbBtn", [this] { return !isMaster() && isJoined; }, [this] { return slotY(0); },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_disturb.png",
                               .clickListener = [this] { createChoiceDisturbView(root, delegate); },
                               .key = "disturbBtn"}));
    addEventBtn(
        "smallGameBtn", [this] { return isMasterOrJoined(); }, [this, m] { return slotY(3 - m()); },
        createEventBtn(layer, {.defaultFile = buttonArt + "banquet_game_enter.png",
                               .clickListener =
                                   [this] {
                                       // The seats go before the game starts. The function that
                                       // comes back from gameEntrance goes to
                                       // enableAgainOtherUseView, which restores them.
                                       removeOtherUselessView();
                                       gameEntrance(
                                           root, delegate, callAction(&Action::getCurSmallGameType),
                                           guard([this](Fn<void()> cleanUp) { enableAgainOtherUseView(cleanUp); }));
                                   },
                               .key = "smallGameBtn"}));
    (void)now;
    updateBtnShow();
}

void FeastView::rebuildEventBtns() { createEventBtns(); }

void FeastView::updateBtnShow() {
    for (auto& [key, entry] : tEventBtns) {
        entry.button.setVisible(entry.isShown());
        entry.button.at(SCREEN_W() - columnFromRight, entry.y());
        // These two override the column just set and stand on the left, at heights measured from
        // the middle of the screen.
        if (key == "activeEvent" || key == "disturbEvent") entry.button.at(leftColumnX, entry.y());
    }
}

// The light pass after each update: it neither builds nor moves a button, but refreshes the three
// timed ones and the number on disturbEvent. A player who neither holds nor has joined the feast
// sees none of the buttons.
void FeastView::updateEventBtns() {
    if (tEventBtns.empty()) return;
    if (!isMasterOrJoined()) {
        for (auto& [key, entry] : tEventBtns) entry.button.setVisible(false);
        return;
    }
    const EventInfo& info = *data.eventInfo;
    if (!info.timeRefreshEndOn && !info.activeEndOn && !info.disturbEventList) return;
    const UnixStamp now = timeMod::getTime();
    const auto timed = [this, now](const std::string& key, UnixStamp end, bool isShown) {
        const auto found = tEventBtns.find(key);
        if (found == tEventBtns.end() || !found->second.button) return;
        found->second.button.setVisible(isShown);
        found->second.button->refreshTimeEndOn(end);
        // Set once more, so that the visibility is right whatever refreshTimeEndOn did to it.
        found->second.button.setVisible(isShown);
        (void)now;
    };
    const UnixStamp question = info.timeRefreshEndOn.value_or(UnixStamp());
    const UnixStamp active = info.activeEndOn.value_or(UnixStamp());
    const UnixStamp disturb(callAction(&Action::getLastDisturbTimeEndOn));
    // The end's own second still counts: with an end of 100 the button shows at 100 and is gone at
    // 101.
    timed("randomEvent", question, now <= question);
    timed("activeEvent", active, now <= active);
    timed("disturbEvent", disturb, now <= disturb);
    if (const auto found = tEventBtns.find("disturbEvent"); found != tEventBtns.end() && found->second.button)
        found->second.button->showNum();
}

void FeastView::selfSupportAction() {
    const std::vector<SupportCfg>& kinds = callAction(&Action::getBanquetData).supportCfgList;
    if (kinds.empty()) return;
    // The host's button stands for the last configured kind. It is copied because the confirmation
    // and the reply come later, when the model's list may have been replaced.
    const SupportCfg kind = kinds.back();
    createCostConfirmPop(
        delegate,
        {.parent = root, .costItem = kind.costItem, .strEventName = kind.eventName, .okListener = [this, kind] {
             if (!checkBalance(kind.costItem)) return;
             callAction(&Action::supportEvent, kind.type, kind.costItem, guard([this, kind](const EventResult& result) {
                 // Read before setCurSupportTimes is called; the 1 added here stands for the
                 // support just accepted.
                 const Count count = callAction(&Action::getCurSupportTimes, kind.type) + 1;
                 callAction(&Action::setCurSupportTimes, kind.type, 1);
                 // With a needNum of 10 the tenth and the twentieth support play the animation.
                 // The zero test comes first, because a remainder by zero is undefined.
                 if (kind.needNum != 0 && count % kind.needNum == 0) {
                     supportQueue.addAndPop([gSprite = layers[animations], type = kind.type](Fn<void()> done) {
                         showSupportAnimation(gSprite, type, done);
                     });
                 }
                 flyPopularityAndAward(root, result.addPopularity,
                                       result.rewards.empty() ? std::nullopt : std::optional(result.rewards.front()),
                                       {SCREEN_W() - 250, usableBottom() - 260});
                 // addSupportDanmuData passes over the player's own entries when it queues
                 // animations, so the one above had to be queued here; this call is for the
                 // barrage.
                 addSupportDanmuData({ownSupport(kind.type, count)}, true);
             }));
         }});
}

void FeastView::addSupportDanmuData(const std::vector<SupportLog>& list, bool isSkip) {
    // Supports come here from the polls, the support view and the player's own button, and danmu
    // is there only after createRollingAndBarrage. Each fresh entry joins the barrage, while an
    // animation is queued only for somebody else's support that completes a round: with a needNum
    // of 10, number 20 does and 21 doesn't.
    if (list.empty() || !danmu) return;
    // What the pool drops was received before, and has played its animation then.
    const std::vector<SupportLog> fresh = danmu->filterByPool(list, isSkip);
    const std::string me = roleRtUtils::getSoleRoleId();
    for (const SupportLog& entry : fresh) {
        if (entry.roleId == me) continue;
        // Ends the queueing of animations only; the barrage below still gets every fresh entry.
        if (supportQueue.list().size() >= SupportDanmu::mostWaiting) break;
        const auto kind = callAction(&Action::getSingleSupportCfgByType, entry.type);
        if (!kind || kind->needNum == 0 || entry.num % kind->needNum != 0) continue;
        supportQueue.addAndPop([gSprite = layers[animations], type = entry.type](Fn<void()> done) {
            showSupportAnimation(gSprite, type, done);
        });
    }
    danmu->addDataList(fresh);
}

void FeastView::cleanDanmuAll() {
    if (danmu) danmu->clearAll();
}

void FeastView::createRollingAndBarrage() {
    danmu = createSupportDanmu(layers[barrage], delegate);
    danmu->root.at(0, usableBottom() - barrageAboveBottom);
    rollingMessage = createRollingMessage(
        layers[rolling],
        RollingOptions{
            .posX = SCREEN_W(),
            .speed = rollingSpeed,
            .notLoop = true,
            .singleItemBgCfg = {{.imgPath = "assets/unpack/box_bar/banquet_rolling_bg.png", .textOffsetY = -10}},
            .getTextStr =
                [](const ActiveBanquet& entry) {
                    return Rich{{.content = entry.name, .size = 22, .color = "newColor2"},
                                {.content = "的宴会，触发麒麟降幅，快去围观吧！", .size = 22, .color = "newColor1"}};
                },
            .singleItemClickListener = guard([this](const ActiveBanquet& entry) {
                if (entry.banquetId == data.banquet->id && entry.banquetCfgId == data.banquet->banquetCfgId)
                    return (void)func::prompt("已处于当前宴会");
                // Here the ids name the feast to enter, with false; the next-feast button passes
                // the shown feast's ids with true.
                callAction(&Action::enterNextBanquet,
                           Ids{.banquetId = entry.banquetId, .banquetCfgId = entry.banquetCfgId}, false,
                           guard([this](const FeastReply& reply) { switchTo(reply); }));
            })});
    rollingMessage->root.setY(rollingMessage->root.y() + rollingLower);
    // atOnce asks for the active feasts without waiting out the first interval.
    pollingTimer.start(
        root,
        [this] {
            callAction(&Action::activeBarrage,
                       pollingTimer
                           .turn<std::vector<ActiveBanquet>>([this](const std::vector<ActiveBanquet>& list) {
                               addActivePollingData(list);
                               return Poll::rest;
                           })
                           .onSuccess);
        },
        Poll::First::atOnce);
}

void FeastView::addActivePollingData(const std::vector<ActiveBanquet>& list) {
    // An empty reply leaves the rolling line as it was.
    if (!list.empty() && rollingMessage) rollingMessage->refresh(list);
}

// ---- The notice list

void FeastView::openNoticeList(const NoticePage& page) {
    if (!layers[notices]) return;
    createLotteryNoticeView(layers[notices], delegate,
                            {.noticeList = page.list,
                             .curPage = page.currentPage,
                             .moreListener = [this](Count number, Fn<void(const NoticePage&)> onPage) {
                                 // The list view asks for further pages itself and gets them in
                                 // onPage, so they don't come back through openNoticeList.
                                 callAction(&Action::loadingMoreNotice, number, onPage);
                             }});
}

// ---- The mini-game

void FeastView::removeOtherUselessView() {
    // Paused first, since an update that finds a changed guest list would draw the seats again
    // during the game. The guests go with the strip, as their layer lies in its content.
    tmrRefresh.pause();
    layers[hosts].removeChildren();
    if (strip) strip->root.remove();
}

void FeastView::enableAgainOtherUseView(Fn<void()> cleanUp) {
    // Forced, because the id and the number of guests may be unchanged and the redraw would then
    // be skipped, though the seats were removed.
    refreshPlayerView(true);
    // The poll resumes and the game goes whatever becomes of this one update.
    const auto resume = std::make_shared<Fn<void()>>(guard([this, cleanUp] {
        tmrRefresh.resume();
        func::tryCall(cleanUp);
    }));
    callAction(&Action::update, shownIds(), data.timestamp, guard([this](const FeastReply& reply) {
        if (reply.banquet->id == data.banquet->id) updateAll(reply, true);
    }),
               [resume] {
                   // Emptied before it runs, so a second call finds nothing: the poll is resumed
                   // and cleanUp called once at most.
                   if (*resume) std::exchange(*resume, {})();
               });
}

}
