// Throwing a disturbance at a feast, and handling those thrown at it.
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"

namespace banquet {
namespace {

constexpr Millis countdownEvery = 1000;
constexpr double panelHeight = 560, lineBelowTop = 140;
constexpr double itemWidth = 200, listHeight = 316;
constexpr int batch = 7;

struct Panel {
    Group root;
    double top;
};

/// The panel on the bottom of the screen, with its title, the purses and the divider.
Panel addPanel(Group view, const std::string& title) {
    const double top = screenH() - panelHeight;
    const Image panel =
        imgMod::newImage(view, "assets/unpack/box_draw/banquet_event_bg.png").anchor(0.5, 1).at(screenMW(), screenH());
    uiMod::touchDelegate(panel, [] {});
    imgMod::newImage(view, title).anchor(0, 0.5).at(30, top + 50);
    createCostCom(view).at(screenW() - 20, top + 20);
    uiMod::createLine(view, {.normal = 10, .width = 670}).setAlpha(0.53).at(screenMW(), top + lineBelowTop);
    return {view, top};
}

/// A price on a button face, for an item of a panel.
Widget<myWidget::Button> priceButton(Group parent, const std::string& face, const AwardTuple& cost, double size,
                                     Fn<void()> onRelease) {
    const auto button = myWidget::newButton(
        parent, {.defaultFile = face, .width = 129, .height = 55, .onRelease = std::move(onRelease)});
    const Group price = display::newGroup(button);
    uiMod::layout({imgMod::newImage(price, costIconPath(cost)).setScale(0.8),
                   uiMod::newText(price, {text::cat(cost.count()), size})},
                  {.align = "center", .padding = 4});
    return button;
}

}

void createChoiceDisturbView(Group parent, Delegate<Action> delegate) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = 0.01, .maskListener = [view] { view.remove(); }});
    const Panel panel = addPanel(view, "assets/unpack/text/banquet_disturb_text.png");
    const std::vector<DisturbCfg> kinds = delegate.callAction(&Action::getBanquetData).disturbEventCfg;
    const auto outlines = std::make_shared<std::vector<Image>>();
    const auto selectOutLine = [outlines](std::size_t chosen) {
        for (std::size_t index = 0; index < outlines->size(); ++index) (*outlines)[index].setVisible(index == chosen);
    };
    ui::drawScrollList(
        {.parent = view,
         .x = screenMW(),
         .top = panel.top + lineBelowTop + 20,
         .width = SCREEN_W() - 60,
         .height = listHeight,
         .totalMember = static_cast<int>(kinds.size()),
         .isHorizontal = true,
         .addX = 15,
         .drawViewG = [=](int k) -> Object {
             const DisturbCfg kind = kinds[static_cast<std::size_t>(k - 1)];
             const Group item = display::newGroup(Group());
             const Group place = display::newGroup(item).at(itemWidth / 2, listHeight / 2);
             const Image outline = imgMod::newImage(place, "assets/unpack/box_draw/banquet_outline.png");
             outline.setVisible(false);
             outlines->push_back(outline);
             imgMod::newImage(place, "assets/unpack/other_new/banquet_icon_bg.png").setAlpha(0.79).at(0, -70);
             imgMod::newImage(place, text::cat("assets/scene/banquet/event_icon/disturb_", k, ".png")).at(0, -70);
             uiMod::newText(place, {kind.eventName, 28, "newColor1"}).at(0, 30);
             const std::size_t index = static_cast<std::size_t>(k - 1);
             uiMod::touchDelegate(outline, [selectOutLine, index] { selectOutLine(index); });
             priceButton(place, "assets/unpack/button/style47_default.png", kind.costItem, 28, [=] {
                 selectOutLine(index);
                 createCostConfirmPop(
                     delegate,
                     {.parent = parent,
                      .costItem = kind.costItem,
                      .strEventName = kind.eventName,
                      .okListener = [delegate, kind] {
                          if (!checkBalance(kind.costItem)) return;
                          delegate.callAction(
                              &Action::choiceDisturbEvent, kind.type, kind.costItem, [](const Json& body) {
                                  const Count left = body["disturbEndOn"].count() - timeMod::getTime().seconds;
                                  func::prompt(text::cat("捣乱成功！\n", left / 60 % 60, "分钟",
                                                         "未解决事件，宴会热度降低", body["activeDownNum"].count()));
                              });
                      }});
             }).at(0, 100);
             return item;
         },
         .delayRow = batch - 1});
}

namespace {

class DealDisturbView : public ActivityView<Action> {
public:
    DealDisturbView(Group parent, Delegate<Action> delegate, std::vector<Disturb> list, Fn<void()> closeListener)
        : ActivityView(parent, delegate), data(std::move(list)), closeListener(std::move(closeListener)) {
        uiMod::createMaskLayer(root, {.alpha = 0.7});
        const Panel panel = addPanel(root, "assets/unpack/text/banquet_disturb_event_text.png");
        centreY = panel.top + panelHeight / 2;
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
        updatePage(1);
    }

    void updatePage(int shown) {
        if (shown < 1 || shown > static_cast<int>(data.size())) return;
        page = shown;
        countdown.cancel();
        content.removeChildren();
        prev.setVisible(page > 1);
        next.setVisible(page < static_cast<int>(data.size()));
        const Disturb entry = data[static_cast<std::size_t>(page - 1)];
        const DisturbCfg kind = callAction(&Action::getDisturbSingleCfg, entry.type).value_or(DisturbCfg{});
        headMod::createRoleWholeBody_role_half(content, {.headMark = entry.headMark, .style = 3, .scale = 0.5})
            .anchor(0.5, 1)
            .at(HALF_W(), screenH() - panelHeight);
        const std::string deduct = kind.deductNum ? text::cat(*kind.deductNum) : " ";
        uiMod::richText(
            content,
            {{.content = entry.name, .color = "newColor2"}, {.content = kind.strTips + deduct, .color = "newColor1"}},
            {.width = SCREEN_W() - 180, .align = Align::center, .size = 26})
            .at(screenMW(), centreY);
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
            countdown.cancel();
            Model::deleteHandledDisturbEventData(data, id);
            autoNextPage();
        };
        countdown = timer::every(content, countdownEvery, tick);
        tick();
    }

    void autoNextPage() {
        if (data.empty()) return close();
        updatePage(std::clamp(page - 1, 1, static_cast<int>(data.size())));
    }

private:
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
                                               held->reset();
                                               Model::deleteHandledDisturbEventData(data, id);
                                               autoNextPage();
                                           })});
            }));
    }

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
    if (data.empty()) return;
    makeView<DealDisturbView>(parent, delegate, std::move(data), std::move(closeListener));
}

}
