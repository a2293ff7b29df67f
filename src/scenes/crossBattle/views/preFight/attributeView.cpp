/*
 * Shows the temporary buffs with their prices, the fighter's current bonuses and blood, and the
 * option to hide the pop-up. The box is made once; reloadAttView throws its page away and draws it
 * again from the shared model, which this view can only read. Changes go out through callbacks
 * instead: a purchase through onRelease, the option through hideAttr. The view does not watch the
 * model, so reloadAttView has to be called after a purchase for the new state to show.
 */
#include "scenes/crossBattle/views/preFight/attributeView.hpp"

#include <fmt/format.h>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace crossBattle::preFight {
namespace {

const std::string goldIcon = "assets/unpack/icon/prop_small/gold2.png";
const std::string lingshiIcon = "assets/scene/cross_battle/cross_battle3/battle_lingshi.png";
constexpr double boxWidth = 660, boxHeight = 900, rowHeight = 130, rowWidth = 600;

std::string percent(double ratio) { return text::cat(ratio * 100) + "%"; }

}

// Kind 2 with grade 3 gives skill_3.png. A missing or unknown kind, or a grade outside 1 to 3,
// gets the treasure box, so no path is built for a picture outside that range.
std::string buffIcon(const TempAttr& buff) {
    static const std::map<int, std::string> prefixes = {{1, "attack_"}, {2, "skill_"}, {3, "blood_"}};
    const auto prefix = prefixes.find(buff.id.value_or(0));
    if (prefix == prefixes.end() || !buff.lv || *buff.lv < 1 || *buff.lv > 3)
        return "assets/unpack/box/treasure_box5.png";
    return "assets/scene/drillground/drillground_4/" + prefix->second + text::cat(*buff.lv) + ".png";
}

AttributeView::AttributeView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model,
                             Fn<void(const Json& index, int position)> onRelease)
    : ActivityView(parent, delegate), model(std::move(model)), onRelease(std::move(onRelease)) {
    // The close listener keeps its own copy of root, so it does not reach through this view when
    // the box closes.
    box = popupMod::createPromptBox({.parent = root,
                                     .label = {"临时属性加成"},
                                     .width = boxWidth,
                                     .height = boxHeight,
                                     .closeListener = [root = root] { root.remove(); }});
    reloadAttView();
}

void AttributeView::reloadAttView(bool isShowBuyAni) {
    page.remove();
    page = display::newGroup(box->content);
    const PreFightData& data = model->preFightData;
    const Rect room = box->room;
    double y = room.top() + 30;
    uiMod::richText(page, {{.imgPath = goldIcon, .width = 36, .height = 36},
                           {.content = " " + text::cat(roleRtUtils::getGoldNum()) + "    "},
                           {.imgPath = lingshiIcon, .width = 36, .height = 36},
                           {.content = " " + text::cat(data.lingshi.value_or(0))}})
        .anchor(0.5, 0.5)
        .at(0, y);
    y += 40;
    // The box does not scroll: a row that would begin below it could not be seen.
    for (int position = 1; const TempAttr& buff : data.tempAttr) {
        if (y >= room.bottom()) break;
        // The row is placed by its middle, hence the half rowHeight: rows begin 70, 200 and 330
        // below the top of the room, and so on.
        addRow(buff, position++, isShowBuyAni).at(0, y + rowHeight / 2);
        y += rowHeight;
    }
    y += 20;
    const FightMinister fighter = data.fightMinister.value_or(FightMinister{});
    uiMod::newText(page, {"当前状态:", 24, "newColor3"}).anchor(0, 0.5).at(-rowWidth / 2, y);
    uiMod::newText(page, {"攻击加成:" + percent(fighter.combatAddValue), 22}).anchor(0, 0.5).at(-rowWidth / 2 + 130, y);
    uiMod::newText(page, {"暴击率加成:" + percent(fighter.critHurtAddValue), 22}).anchor(0, 0.5).at(40, y);
    y += 44;
    // With no fighter the defaults give a maxBlood of 0, and the test avoids dividing by it.
    const double ratio = fighter.maxBlood > 0 ? fighter.currentBlood / fighter.maxBlood : 0;
    uiMod::newText(page, {"血量:", 22}).anchor(0, 0.5).at(-rowWidth / 2 + 130, y);
    // Only the bar is capped: 1200 blood out of 1000 fills it, and the label still reads 120.00%.
    gameUiMod::createProgressBar(page, {.color = "red",
                                        .width = 300,
                                        .curValue = std::min(ratio, 1.0),
                                        .label = {fmt::format("{:.2f}%", ratio * 100), 20}})
        ->root.at(60, y);
    y += 56;
    // The box does not flip by itself: the page is drawn again from the option.
    gameUiMod::createCheckBox(page, {.isSelected = model->isHideAttr,
                                     .label = {"隐藏临时属性加成页面", 22},
                                     .onRelease =
                                         [this] {
                                             // The action comes first because the redraw reads
                                             // isHideAttr from the model; the other way round the
                                             // box would keep showing the old choice.
                                             callAction(&Action::hideAttr, !model->isHideAttr);
                                             reloadAttView();
                                         }})
        ->root.at(-140, y);
}

Group AttributeView::addRow(const TempAttr& buff, int position, bool isShowBuyAni) {
    const Group row = display::newGroup(page);
    imgMod::newKitImage(row, "inset", {rowWidth, rowHeight - 10});
    imgMod::newImageRect(row, buffIcon(buff), 90, 90).at(-rowWidth / 2 + 60, 0);
    uiMod::newText(row, {buff.title, 24, "newColor3"}).anchor(0, 0.5).at(-rowWidth / 2 + 120, -30);
    uiMod::newText(row, {buff.effectStr + percent(buff.value), 22}).anchor(0, 0.5).at(-rowWidth / 2 + 120, 4);
    // The amount of a gold tuple is its fourth element. tryBuy reads the price in the same way, so
    // the two must change together.
    const bool isGold = buff.consume.isArray();
    const Count price = isGold ? buff.consume[3].count() : buff.consume.count();
    uiMod::richText(row,
                    {{.content = "消耗:"},
                     {.imgPath = isGold ? goldIcon : lingshiIcon, .width = 30, .height = 30},
                     {.content = text::cat(price)}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(-rowWidth / 2 + 120, 38);
    const Point place{rowWidth / 2 - 90, 0};
    if (buff.buyLimit == BuyLimit::bought) {
        const Image stamp = imgMod::newImage(row, "assets/unpack/stamp/buyed.png").at(place);
        if (isShowBuyAni) animations::apply13({.target = stamp, .parent = row, .timeRatio = 0.2});
    } else if (buff.buyLimit != BuyLimit::notOnSale) {
        // The button keeps a copy of the buff: a later reply may replace the model's tempAttr
        // list, and a reference into it would then dangle.
        myWidget::newButton(row, {.label = {"购 买"}, .onRelease = [this, buff, position] { tryBuy(buff, position); }})
            ->root.at(place);
    }
    return row;
}

// Checks the funds before the purchase is handed on, and deducts nothing itself. A price equal to
// the balance passes: 30 stones are enough for a buff at 30. A missing lingshi balance counts as
// 0.
void AttributeView::tryBuy(const TempAttr& buff, int position) {
    const PreFightData& data = model->preFightData;
    if (!buff.consume.isArray()) {
        if (buff.consume.count() > data.lingshi.value_or(0)) return void(func::prompt("灵石数量不足"));
    } else if (buff.consume[3].count() > roleRtUtils::getGoldNum()) {
        func::goRecharge({.onRelease = [] { musicMod::stopMusic(true); }});
        return;
    }
    func::tryCall(onRelease, buff.index, position);
}

}
