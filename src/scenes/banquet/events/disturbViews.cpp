// Throwing a disturbance at a feast, and handling those thrown at it.
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"

namespace banquet {
namespace {

constexpr Millis countdownEvery = 1000;

}

// Shows one tile for each kind of disturbance and sends the purchase. The nearly clear mask takes
// taps beside the panel and removes the view, while the confirm box hangs on parent and so does
// not belong to the view.
void createChoiceDisturbView(Group parent, Delegate<Action> delegate) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = 0.01, .maskListener = [view] { view.remove(); }});
    const EventPanel panel = addEventPanel(view, "assets/unpack/text/banquet_disturb_text.png");
    const std::vector<DisturbCfg> kinds = delegate.callAction(&Action::getBanquetData).disturbEventCfg;
    // Tiles are counted from 1, so k = 1 reads kinds[0]. The lambda owns its copy of the list
    // because tiles are drawn and tapped after this function has returned.
    const auto kindOf = [kinds](int k) { return kinds[static_cast<std::size_t>(k - 1)]; };
    drawEventTiles(
        parent, delegate, panel, static_cast<int>(kinds.size()), 15,
        [kindOf](int k) {
            const DisturbCfg kind = kindOf(k);
            // The picture is numbered by the place in the configured list, not by the type, so
            // reordering that list changes which icon a kind gets.
            return EventTile{.icon = text::cat("assets/scene/banquet/event_icon/disturb_", k, ".png"),
                             .name = kind.eventName,
                             .cost = kind.costItem,
                             .face = "assets/unpack/button/style47_default.png"};
        },
        [delegate, kindOf](int k, Group) {
            const DisturbCfg kind = kindOf(k);
            delegate.callAction(&Action::choiceDisturbEvent, kind.type, kind.costItem, [](const Json& body) {
                // The answer carries an end time, so the time left is worked out against the
                // game's clock; 1500 seconds left reads as 25 minutes.
                const Count left = body["disturbEndOn"].count() - timeMod::getTime().seconds;
                func::prompt(text::cat("捣乱成功！\n", left / 60 % 60, "分钟", "未解决事件，宴会热度降低",
                                       body["activeDownNum"].count()));
            });
        });
}

namespace {

// Pages through a list of disturbances that it owns. An entry leaves the list when its countdown
// ends or when it has been handled; both ways then go through autoNextPage, which shows another
// page or closes the view.
class DealDisturbView : public ActivityView<Action> {
public:
    DealDisturbView(Group parent, Delegate<Action> delegate, std::vector<Disturb> list, Fn<void()> closeListener)
        : ActivityView(parent, delegate), data(std::move(list)), closeListener(std::move(closeListener)) {
        uiMod::createMaskLayer(root, {.alpha = 0.7});
        const EventPanel panel = addEventPanel(root, "assets/unpack/text/banquet_disturb_event_text.png");
        centreY = panel.top + eventPanelHeight / 2;
        // The time hangs on root, not on content, so it survives the clearing at each page change
        // and only its text is replaced.
        time = uiMod::newText(root, {"", 24, "newColor11"}).at(screenMW(), centreY - 60);
        next = imgMod::newImage(root, "assets/unpack/other_new/arrow15.png").at(SCREEN_W() - 40, screenMH());
        prev = imgMod::newImage(root, "assets/unpack/other_new/arrow15.png").setRotation(180).at(40, screenMH());
        animations::apply1_1({.target = next, .time = 1000, .dis = 8});
        animations::apply1_1({.target = prev, .time = 1000, .dis = -8});
        uiMod::touchDelegate(next, [this] { updatePage(page + 1); });
        uiMod::touchDelegate(prev, [this] { updatePage(page - 1); });
        content = display::newGroup(root);
        myWidget::newButton(root,
                            {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { close(); }})
            .at(57, usableBottom() - 80);
        // This comes last because updatePage uses the arrows, the content group and centreY.
        updatePage(1);
    }

    // Pages count from 1, and a number outside the list is ignored, so an arrow cannot lead past
    // either end. The old countdown is stopped before its content is cleared.
    void updatePage(int shown) {
        if (shown < 1 || shown > static_cast<int>(data.size())) return;
        page = shown;
        countdown.cancel();
        content.removeChildren();
        prev.setVisible(page > 1);
        next.setVisible(page < static_cast<int>(data.size()));
        // A copy, since the entry may be deleted from data while this page's callbacks still need
        // its values.
        const Disturb entry = data[static_cast<std::size_t>(page - 1)];
        // An unknown type gives an empty configuration, so the page is still drawn with blank
        // texts.
        const DisturbCfg kind = callAction(&Action::getDisturbSingleCfg, entry.type).value_or(DisturbCfg{});
        headMod::createRoleWholeBody_role_half(content, {.headMark = entry.headMark, .style = 3, .scale = 0.5})
            .anchor(0.5, 1)
            .at(HALF_W(), screenH() - eventPanelHeight);
        const std::string deduct = kind.deductNum ? text::cat(*kind.deductNum) : " ";
        uiMod::richText(
            content,
            {{.content = entry.name, .color = "newColor2"}, {.content = kind.strTips + deduct, .color = "newColor1"}},
            {.width = SCREEN_W() - 180, .align = Align::center, .size = 26})
            .at(screenMW(), centreY);
        // A disturbance that the player threw shows neither price nor button, just its text and
        // countdown.
        if (entry.roleId != roleRtUtils::getSoleRoleId()) {
            const Group price = display::newGroup(content).at(screenMW(), centreY + 96);
            uiMod::layout({imgMod::newImage(price, costIconPath(kind.handleCostItem)).setScale(0.7),
                           uiMod::newText(price, {text::cat(kind.handleCostItem.count()), 22})},
                          {.align = "center", .padding = 4});
            myWidget::newButton(content, {.normal = 66,
                                          .label = {kind.handleTxt, 32, "newColor1"},
                                          .onRelease = [this, entry, kind] { handle(entry, kind); }})
                .at(screenMW(), centreY + 152);
        }
        const auto tick = [this, endOn = entry.disturbEndOn, id = entry.disturbId] {
            const Count left = endOn - timeMod::getTime();
            if (left > 0) return time.setText("倒计时：" + timelib::formatTime(left)), void();
            // Stopped before autoNextPage, which may set countdown to the timer of another page.
            countdown.cancel();
            Model::deleteHandledDisturbEventData(data, id);
            autoNextPage();
        };
        // The timer must be stored before the first tick. An entry that has already ended makes
        // tick draw another page, and storing this timer afterwards would overwrite that page's
        // countdown.
        countdown = timer::every(content, countdownEvery, tick);
        // Fills in the time at once instead of leaving the previous text for a second.
        tick();
    }

    // After the removal of page 3 of 3, page 2 is shown; after page 1, the clamp gives 1 again,
    // which is now the entry that followed. The empty case must go first, as std::clamp needs an
    // upper bound of at least 1.
    void autoNextPage() {
        if (data.empty()) return close();
        updatePage(std::clamp(page - 1, 1, static_cast<int>(data.size())));
    }

private:
    // A short balance stops here with a prompt, before any request. A result with a state other
    // than 0 leaves the entry and the page as they are.
    void handle(const Disturb& entry, const DisturbCfg& kind) {
        if (!checkBalance(kind.handleCostItem)) return;
        callAction(
            &Action::handleDisturbEvent, entry.disturbId, kind.handleCostItem,
            guard([this, id = entry.disturbId](const EventResult& result, std::shared_ptr<PendingCharge> charge) {
                if (result.state != 0) return;
                // The price is taken once, when the pop goes, however it goes: its listener holds it.
                const auto held = std::make_shared<std::shared_ptr<PendingCharge>>(std::move(charge));
                createPopularityRewardPop({.parent = root,
                                           .strLabel = "解决了本次捣乱",
                                           .addPopularity = result.addPopularity,
                                           .rewards = result.rewards,
                                           .closeListener = guard([this, id, held] {
                                               // The charge is released before the page changes,
                                               // because autoNextPage may close the whole view.
                                               held->reset();
                                               // The entry is found by id, since positions may have
                                               // shifted while the request and the pop were open.
                                               Model::deleteHandledDisturbEventData(data, id);
                                               autoNextPage();
                                           })});
            }));
    }

    // The listener runs last, when the timer is stopped and the view is off the screen.
    void close() {
        countdown.cancel();
        root.remove();
        func::tryCall(closeListener);
    }

    std::vector<Disturb> data;
    Fn<void()> closeListener;
    int page = 1;
    double centreY = 0;
    Text time;
    Image next, prev;
    Group content;
    Timer countdown;
};

}

void createDealDisturbView(Group parent, Delegate<Action> delegate, std::vector<Disturb> data,
                           Fn<void()> closeListener) {
    // With nothing to show no view is made, and closeListener is not called.
    if (data.empty()) return;
    makeView<DealDisturbView>(parent, delegate, std::move(data), std::move(closeListener));
}

}
