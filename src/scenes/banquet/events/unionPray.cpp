// Union prayer: personal and union additions bought a few times in the sprint.
#include "engine/core/text.hpp"
#include "engine/display/picture.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"

namespace banquet {
namespace {

// Offsets are measured from the box: under its bottom edge come prices at 50, buttons at 100,
// limits at 150, the dividing line at 242, the log from 252 to 478 and the arrow at 498.
constexpr double boxAboveMiddle = 120, kindPitch = 220;
constexpr double logWidth = 500, logHeight = 226, logBelowBox = 252;
constexpr std::size_t rowsForArrow = 5;
constexpr auto logMask = "assets/unpack/mask/mask3.png";

// The constructor draws everything from the reply it is given. After a purchase only the totals,
// the kinds and the log are redrawn, each in a group of its own that is emptied first, so the box,
// the mask and the arrow stay in place.
class UnionPrayView : public ActivityView<Action> {
public:
    UnionPrayView(Group parent, Delegate<Action> delegate, PrayData reply)
        : ActivityView(parent, delegate), data(std::move(reply)) {
        kinds = callAction(&Action::getBanquetData).unionAddCfg;
        uiMod::createMaskLayer(root, {.alpha = 0.7});
        const Image box = imgMod::newImage(root, "assets/unpack/box_new/box_info_banquet.png")
                              .at(screenMW(), screenMH() - boxAboveMiddle);
        // Has to be set before the totals, the kinds and the log are drawn, since they all take
        // their places from it.
        frame = box.boundsInParent();
        imgMod::newImage(root, "assets/unpack/text/banquet_pray_title.png").at(screenMW() + 130, frame.top());
        imgMod::newImage(root, "assets/unpack/other_new/banquet_pray_mascot.png")
            .at(frame.left() + 60, frame.top() + 40);
        myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_guide4.png",
                                   .onRelease = [this] { createPrayAddTipsPop(); }})
            .at(frame.right() - 50, frame.top() + 50);
        // Each group is created just before the method that fills it, because that method begins
        // by clearing the group.
        totals = display::newGroup(root);
        updateAddInfo(data.addPersonalTotal, data.addUnionTotal);
        kindsGroup = display::newGroup(root);
        drawKinds();
        imgMod::newImage(root, "assets/unpack/other_new/line_1.png").at(screenMW(), logTop() - 10);
        logGroup = display::newGroup(root);
        // Set once: drawLog empties the group but keeps the group itself, so the mask outlives
        // each redraw.
        fadeLog();
        drawLog();
        arrow = imgMod::newImage(root, "assets/unpack/other_new/arrow9.png")
                    .setScale(1.1)
                    .setRotation(90)
                    .at(screenMW(), logTop() + logHeight + 20);
        animations::apply25({.target = arrow});
        // Can run only once the arrow exists; until then there is nothing to show or hide.
        showArrow();
        myWidget::newButton(
            root, {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { root.remove(); }})
            .at(57, usableBottom() - 80);
    }

private:
    // Draws the totals it is passed and does not store them in data, so a redraw after a purchase
    // must be given the new ones from the reply. The limit does come from data.
    void updateAddInfo(Count personal, Count union_) {
        totals.removeChildren();
        uiMod::richText(
            totals,
            {{.content = "个人加成：", .size = 26},
             {.content = text::cat(personal, "%"), .size = 24, .color = "newColor7"},
             {.yPadding = 6},
             {.content = "联盟加成：", .size = 26},
             {.content = text::cat(union_, "%"), .size = 24, .color = "newColor7"},
             {.yPadding = 6},
             {.content = text::cat("*联盟加成上限为", data.addUnionLimit, "%"), .size = 22, .color = "newColor19"}},
            {})
            .at(screenMW(), frame.top() + frame.height / 2 + 20);
    }

    // Both the label under a button and the check in pray go through here, so they agree on what
    // is left.
    Count remainOf(int id) const { return Model::getRemainUnionPrayNum(data.remainNum, id); }

    void drawKinds() {
        kindsGroup.removeChildren();
        // Centres the row: three kinds start 220 left of the middle and stand at -220, 0 and +220;
        // a single kind stands in the middle.
        const double firstX = screenMW() - kindPitch * (static_cast<double>(kinds.size()) - 1) / 2;
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            // A copy, which the button's handler then keeps for itself, so the handler does not
            // point into the list.
            const PrayCfg kind = kinds[index];
            const double x = firstX + kindPitch * static_cast<double>(index);
            const double y = frame.bottom() + 90;
            const Group price = display::newGroup(kindsGroup).at(x, y - 40);
            uiMod::layout({imgMod::newImage(price, costIconPath(kind.costItem)).setScale(0.7),
                           uiMod::newText(price, {text::cat("：", kind.costItem.count()), 24})},
                          {.align = "center", .padding = 2});
            myWidget::newButton(kindsGroup, {.normal = isGoldCost(kind.costItem) ? 68 : 66,
                                             .label = {kind.prayName},
                                             .onRelease = [this, kind] { pray(kind); }})
                .at(x, y + 10);
            uiMod::newText(kindsGroup, {text::cat("活动限购：", remainOf(kind.id), "/", kind.limitNum), 24})
                .at(x, y + 60);
        }
    }

    // The limit is checked before the confirmation opens and the balance after the player agrees.
    // The request follows, and the view changes only when its reply arrives.
    void pray(const PrayCfg& kind) {
        if (remainOf(kind.id) <= 0) return (void)func::prompt("已达限购次数");
        createCostConfirmPop(
            delegate, {.parent = root,
                       .costItem = kind.costItem,
                       .strEventName = kind.prayName,
                       .okListener =
                           [this, kind] {
                               // The lambda captures kind by value, which copies the object behind
                               // the reference; it runs after pray has returned, when the
                               // reference itself could no longer be relied on.
                               if (!checkBalance(kind.costItem)) return;
                               callAction(
                                   &Action::unionPray, kind.id, kind.costItem,
                                   guard([this, kind](Count personal, Count union_) {
                                       updateAddInfo(personal, union_);
                                       // Must come before drawKinds, which reads the number again
                                       // for its label: with a limit of 3 and 2 left, the redrawn
                                       // line says 1/3.
                                       --data.remainNum[kind.id];
                                       drawKinds();
                                       // The player's own entry is added locally at the front, so
                                       // it becomes the first row. Its number is the union
                                       // addition, as the row's text says, not the personal one.
                                       data.addLogList.insert(
                                           data.addLogList.begin(),
                                           {.name = roleRtUtils::getRoleName(), .id = kind.id, .num = kind.addUnion});
                                       // The list was given its number of rows when it was last
                                       // drawn, so it has to be rebuilt to include the new entry.
                                       drawLog();
                                       showArrow();
                                   }));
                           },
                       .isPrayMark = true});
    }

    void drawLog() {
        logGroup.removeChildren();
        ui::drawScrollList(
            {.parent = logGroup,
             .x = screenMW(),
             .top = logTop(),
             .width = logWidth,
             .height = logHeight,
             .totalMember = static_cast<int>(data.addLogList.size()),
             .drawViewG = [this](int index) -> Object {
                 // The list counts its rows from 1, so row 1 is entry 0, the newest after a
                 // purchase.
                 const PrayData::Log& row = data.addLogList[static_cast<std::size_t>(index - 1)];
                 // The configuration may be missing for an id; the row then leaves the name blank
                 // and still shows the addition.
                 const auto kind = callAction(&Action::getPraySingleCfg, row.id);
                 // Made without a parent, since the row is handed back to the list that asked for
                 // it.
                 const Group line = display::newGroup(Group());
                 uiMod::richText(line,
                                 {{.content = row.name, .color = "newColor2"},
                                  {.content = text::cat(" ", kind ? kind->prayName : "", "，联盟加成+", row.num, "%")}},
                                 {.width = logWidth, .size = 24})
                     .anchor(0, 0)
                     .at(0, 0);
                 return line;
             },
             .delayRow = 6});
    }

    // Shared by the dividing line, the list, its mask and the arrow, so that they move together if
    // the box does.
    double logTop() const { return frame.bottom() + logBelowBox; }

    /// The fading mask, turned over and stretched over the list, so that rows outside it are cut away.
    void fadeLog() {
        // The scale is the wanted size over the picture's own: a picture 250 wide would be
        // stretched by 500 / 250 = 2. If its size cannot be read, the list's size stands in and
        // the scale is 1.
        const Size art = display::pictureSize(logMask).value_or(Size{logWidth, logHeight});
        logGroup.setMask({.path = logMask,
                          .x = screenMW(),
                          .y = logTop() + logHeight / 2,
                          .xScale = logWidth / art.width,
                          .yScale = logHeight / art.height,
                          .rotation = 180});
    }

    // Four entries hide the arrow and five show it. It has to be called again whenever the log
    // grows.
    void showArrow() { arrow.setVisible(data.addLogList.size() >= rowsForArrow); }

    void createPrayAddTipsPop() {
        const Group pop = display::newGroup(root);
        uiMod::createMaskLayer(pop, {.alpha = 0.01, .maskListener = [pop] { pop.remove(); }});
        imgMod::newImage(pop, "assets/unpack/box_new/box.png").at(screenMW(), screenMH());
        // Lines are 50 apart and centred on the screen: three kinds start 50 above the middle, and
        // a single one lies on it.
        const double firstY = screenMH() - 25 * (static_cast<double>(kinds.size()) - 1);
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            const PrayCfg& kind = kinds[index];
            uiMod::newText(
                pop, {text::cat(kind.prayName, "：个人加成", kind.addPerson, "% 联盟加成", kind.addUnion, "%"), 26,
                      "newColor2"})
                .at(screenMW(), firstY + 50 * static_cast<double>(index));
        }
    }

    // The view's own copy, changed by pray: the remaining numbers and the log follow a purchase
    // without the whole data being requested again.
    PrayData data;
    std::vector<PrayCfg> kinds;
    Rect frame;
    Group totals, kindsGroup, logGroup;
    Image arrow;
};

}

// The data is taken by value and moved on, so what the view changes in it later does not reach the
// caller's copy.
void createUnionPrayView(Group parent, Delegate<Action> delegate, PrayData data) {
    makeView<UnionPrayView>(parent, delegate, std::move(data));
}

}
