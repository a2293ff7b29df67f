/*
 * Reads minister and attribute rows and draws two dialogs from them: a page of temporary
 * attributes to buy, and a list from which a minister is picked to fight. Each dialog keeps one
 * prompt box and replaces a group inside it when its data, order or filter changes. Picks leave
 * through the caller's callback; no request is sent from here. The sort direction lives in
 * gConfigure and the hide flag in the stored extra file, so both outlast the dialog. Ranking and
 * recommendation are free functions over copies of the list, which leave the caller's order alone.
 */
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "store/contests.hpp"
#include "store/court.hpp"

namespace drillGround::component {
namespace {

constexpr auto hideKey = "drillHideAttr";
// bloodRefill is an attribute id and matches key 4 of the table below; soulStone is the smallType
// of an award whose bigType is 1.
constexpr int soulStone = 54, bloodRefill = 4;
constexpr double rowHeight = 170, boxWidth = 660, boxHeight = 960;
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
const std::string soulIcon = "assets/unpack/icon/prop_small/hunshi.png";

// prefix is an incomplete image path: draw adds the level and the extension.
struct Kind {
    std::string prefix, title, effect;
};
// Keyed by the attribute's id. An id not in the table is still drawn with its price, but without
// image, title and effect.
const std::map<int, Kind>& kinds() {
    static const std::map<int, Kind> table = {
        {1, {"assets/scene/drillground/drillground_4/attack_", "攻击加成", "临时增加论战攻击力"}},
        {2, {"assets/scene/drillground/drillground_4/crit_", "暴率加成", "临时增加论战暴击率"}},
        {3, {"assets/scene/drillground/drillground_4/skill_", "暴伤加成", "临时增加论战暴击伤害"}},
        {4, {"assets/scene/drillground/drillground_4/blood_", "血量回复", "回复最大血量值"}}};
    return table;
}

// Takes a ratio, so 0.25 reads "25%".
std::string percent(double ratio) { return text::cat(ratio * 100) + "%"; }
// An attribute without a price is not a soul price; draw then shows it with the gold icon and a
// price of 0.
bool isSoulPrice(const TempAttr& buff) {
    return buff.consume && buff.consume->bigType == 1 && buff.consume->smallType == soulStone;
}
Count priceOf(const TempAttr& buff) { return buff.consume ? buff.consume->count() : 0; }
Count soulStones() { return goodsAwardMod::GetGoodsNum({.bigType = 1, .smallType = soulStone, .num = 1}); }
// A maximum of 0 or less gives 0 instead of a division by zero. The result can exceed 1 when the
// current blood is above the maximum, so callers limit it where they need to.
double bloodRatio(const AttrMinister& minister) {
    return minister.maxBlood > 0 ? minister.currentBlood / minister.maxBlood : 0;
}

// Indexed by office level from 0, no office, to 8; drawRow clamps the level to that range before
// it looks here.
const char* officeNames[] = {"暂无官品", "七品", "六品", "五品", "四品", "三品", "二品", "一品", "特品"};

// Sends and challenges are tracked apart, so a minister already sent can still be free for a
// challenge. A missing challengeState does not equal 0 and so counts as not free.
bool isFree(const ListMinister& minister, bool isChallenge) {
    return isChallenge ? minister.challengeState == 0 : minister.state == 0;
}

}

std::vector<ListMinister> readListMinisters(const Json& rows) {
    std::vector<ListMinister> ministers;
    ministers.reserve(rows.size());
    for (const Json& row : rows) {
        // A row without a state gets -1, which is not 0, so that minister is not offered for a
        // send. challengeState stays empty when absent, and sortMinisters uses that to leave the
        // minister out of challenge lists.
        ministers.push_back({.id = row["id"].integer(),
                             .strong = row["strong"].number(),
                             .combat = row["combat"].number(),
                             .currentBlood = row["currentBlood"].number(),
                             .state = row["state"].integer(-1),
                             .challengeState = row["challengeState"].optInteger()});
    }
    return ministers;
}

// Copies the rows into the shape the shared merge takes, lets it apply the updates, and copies
// three numbers back. Fields such as state and officeLv are not touched.
void mergeMinisterUpdates(std::vector<ListMinister>& ministers,
                          const std::vector<commonModel::MinisterUpdate>& updates) {
    std::vector<commonModel::LocalMinister> local;
    for (const ListMinister& minister : ministers)
        local.push_back({minister.id, minister.combat, minister.currentBlood, minister.strong});
    commonModel::updateLocalMinisterList(&local, &updates);
    // Rows are paired by position, not by id, so the merge has to keep the number and order of the
    // local rows. A number still missing after it becomes 0.
    for (std::size_t i = 0; i < ministers.size(); ++i) {
        ministers[i].combat = local[i].combat.value_or(0);
        ministers[i].currentBlood = local[i].currentBlood.value_or(0);
        ministers[i].strong = local[i].strong.value_or(0);
    }
}

// unsaidLimit is the buyLimit given to rows that name none, which decides whether they show a
// button. Rows beyond `most` are dropped: of 5 rows with a limit of 3, the first 3 are read.
std::vector<TempAttr> readTempAttrs(const Json& rows, int unsaidLimit, std::size_t most) {
    std::vector<TempAttr> attrs;
    attrs.reserve(std::min(rows.size(), most));
    for (const Json& row : rows.items() | std::views::take(most)) {
        // A missing level counts as 1. index stays raw Json because it is handed back to onRelease
        // unchanged to name the purchase.
        TempAttr buff{.id = row["id"].optInteger(),
                      .lv = row["lv"].integer(1),
                      .value = row["value"].number(),
                      .buyLimit = row["buyLimit"].integer(unsaidLimit),
                      .index = row["index"]};
        // A price with fewer than 4 elements is not read, which leaves consume empty.
        if (row["consume"].size() >= 4) buff.consume = readAward(row["consume"]);
        attrs.push_back(buff);
    }
    return attrs;
}

AttrMinister readAttrMinister(const Json& block) {
    return {.currentBlood = block["currentBlood"].number(),
            .maxBlood = block["maxBlood"].number(),
            .combatAddValue = block["combatAddValue"].number(),
            .critHurtAddValue = block["critHurtAddValue"].number(),
            .critPercentAddValue = block["critPercentAddValue"].number()};
}

// Builds the box once; draw fills it and can be repeated. The close listener holds its own copy of
// root and so does not depend on the view object.
TempAttrView::TempAttrView(Group parent, TempAttrData given, Fn<void(const Json& index)> onReleased)
    : View(parent), data(std::move(given)), onRelease(std::move(onReleased)) {
    box = popupMod::createPromptBox({.parent = root,
                                     .label = {"临时属性加成"},
                                     .width = boxWidth,
                                     .height = boxHeight,
                                     .closeListener = [root = root] { root.remove(); }});
    draw();
}

// Without new data the page is drawn again from the old, which refreshes the gold and soul stones
// held, since draw reads those afresh.
void TempAttrView::updateView(const std::optional<TempAttrData>& newData) {
    if (!box) return;
    if (newData) data = *newData;
    draw();
}

// Rebuilds the whole page from top to bottom, with y as the running position: each block is placed
// and then moves y on by its height. A block added in between has to move y too, or the next one
// overlaps it.
void TempAttrView::draw() {
    page.remove();
    page = display::newGroup(box->content);
    const Rect room = box->room;
    double y = room.top() + 30;
    uiMod::richText(page,
                    {{.imgPath = goldIcon, .width = 36, .height = 36},
                     {.content = " " + text::cat(roleRtUtils::getGoldNum()) + "    "},
                     {.imgPath = soulIcon, .width = 36, .height = 36},
                     {.content = " " + text::cat(soulStones())}},
                    {.size = 24})
        .anchor(0.5, 0.5)
        .at(0, y);
    y += 40;
    constexpr double itemHeight = 130, width = 600;
    for (const TempAttr& buff : data.tempAttr) {
        // Groups are placed by their centre, so a row starting at y sits at y + 65. The inset is
        // 10 lower than the row, which leaves the gap between neighbours.
        const Group row = display::newGroup(page).at(0, y + itemHeight / 2);
        imgMod::newKitImage(row, "inset", {width, itemHeight - 10});
        const auto kind = buff.id ? kinds().find(*buff.id) : kinds().end();
        static const char* levelWords[] = {"初级", "中级", "高级"};
        // There are three level words, so a level outside 1 to 3 gets none; the image below is
        // held at 3 instead. Level 5 thus shows image 3 without a word.
        const std::string levelWord = buff.lv >= 1 && buff.lv <= 3 ? levelWords[buff.lv - 1] : "";
        if (kind != kinds().end()) {
            imgMod::newImageRect(row, text::cat(kind->second.prefix, std::min(buff.lv, 3), ".png"), 90, 90)
                .at(-width / 2 + 60, 0);
            uiMod::newText(row, {levelWord + kind->second.title, 24, "newColor3"})
                .anchor(0, 0.5)
                .at(-width / 2 + 120, -30);
            uiMod::newText(row, {kind->second.effect + percent(buff.value), 22}).anchor(0, 0.5).at(-width / 2 + 120, 4);
        }
        uiMod::richText(row,
                        {{.content = "消耗："},
                         {.imgPath = isSoulPrice(buff) ? soulIcon : goldIcon, .width = 30, .height = 30},
                         {.content = text::cat(priceOf(buff))}},
                        {.size = 22})
            .anchor(0, 0.5)
            .at(-width / 2 + 120, 38);
        // 1 means bought and shows the stamp, 0 shows the button, and any other limit shows
        // neither. The button copies buff, because updateView can replace the list that the loop
        // refers to.
        if (buff.buyLimit == 1) {
            imgMod::newImage(row, "assets/unpack/stamp/buyed.png").at(width / 2 - 90, 0);
        } else if (buff.buyLimit == 0) {
            myWidget::newButton(row, {.label = {"购 买"}, .onRelease = [this, buff] { tryBuy(buff); }})
                ->root.at(width / 2 - 90, 0);
        }
        y += itemHeight;
    }
    y += 24;
    const AttrMinister& minister = data.fightMinister;
    uiMod::newText(page, {"当前状态：", 24, "newColor3"}).anchor(0, 0.5).at(-width / 2, y);
    const std::string lines[] = {"攻击加成：" + percent(minister.combatAddValue),
                                 "暴伤加成：" + percent(minister.critHurtAddValue),
                                 "暴击率加成：" + percent(minister.critPercentAddValue)};
    for (int i = 0; i < 3; ++i)
        uiMod::newText(page, {lines[i], 22}).anchor(0, 0.5).at(-width / 2 + 130 + (i % 2) * 240, y + (i / 2) * 36);
    y += 76;
    const double ratio = bloodRatio(minister);
    uiMod::newText(page, {"血量:", 22}).anchor(0, 0.5).at(-width / 2 + 130, y);
    // The bar stops at full while the label keeps the true ratio: 1.2 draws a full bar marked
    // "120%".
    gameUiMod::createProgressBar(page, {.color = "red",
                                        .width = 300,
                                        .curValue = std::min(ratio, 1.0),
                                        .label = {fmt::format("{:.0f}%", ratio * 100), 20}})
        ->root.at(60, y);
    y += 60;
    const bool isHidden = storageMod::readExtraSidFile()[hideKey].boolean();
    gameUiMod::createCheckBox(page, {.isSelected = isHidden,
                                     .label = {"隐藏临时属性加成页面", 22},
                                     .onRelease =
                                         [this, isHidden] {
                                             // Stores the opposite of the value read when the page
                                             // was drawn. The redraw afterwards creates a new box
                                             // that has captured the new value, so the next press
                                             // switches back.
                                             storageMod::readExtraSidFile().set(hideKey, !isHidden);
                                             storageMod::saveExtraFile();
                                             draw();
                                         }})
        ->root.at(-140, y);
}

// Decides whether a press becomes a purchase. Returning without calling onRelease means that
// nothing is bought; the attribute list itself changes only when the caller passes new data to
// updateView.
void TempAttrView::tryBuy(const TempAttr& buff) {
    // A gold price is not checked against the gold held: the server decides.
    if (isSoulPrice(buff) && priceOf(buff) > soulStones()) return void(func::prompt("魂石不足！"));
    if (buff.id == bloodRefill) {
        const double ratio = bloodRatio(data.fightMinister);
        if (ratio >= 1) return void(func::prompt("血量已满，无需购买"));
        // Asks first when part of the refill would be lost. At a ratio of 0.75 a refill of 0.25
        // fits exactly and goes straight on, while 0.5 exceeds the missing 0.25 and needs a
        // confirmation.
        if (buff.value > 1 - ratio) {
            popupMod::createPromptBox(
                {.parent = root,
                 .label = {"购买临时属性"},
                 .container = {.text = "最大血量值只能回复100%，\n是否继续购买？"},
                 .buttonType = popupMod::Buttons::confirmAndCancel,
                 .okListener = [onRelease = onRelease, index = buff.index] { func::tryCall(onRelease, index); }});
            // The purchase now depends on the confirmation; falling through would send it at once.
            return;
        }
    }
    func::tryCall(onRelease, buff.index);
}

Widget<TempAttrView> createTempAttrView(Group parent, const TempAttrData& data, Fn<void(const Json& index)> onRelease) {
    return makeView<TempAttrView>(parent, data, std::move(onRelease));
}

// Picks the weakest free minister that still reaches topMaxStrong, or the strongest free one if
// none does. With strengths 900, 700 and 500, a target of 600 gives 700 and a target of 1000 gives
// 900. Nothing is returned when no minister has state 0.
std::optional<ListMinister> recommend(std::vector<ListMinister> ministers, double topMaxStrong) {
    std::ranges::stable_sort(ministers, std::greater<>(), &ListMinister::strong);
    std::optional<ListMinister> first, matching;
    for (const ListMinister& minister : ministers) {
        if (minister.state != 0) continue;
        if (!first) first = minister;
        // The list runs from strong to weak, so each later hit replaces a stronger one, and the
        // last to reach the target stays.
        if (minister.strong >= topMaxStrong) matching = minister;
    }
    return matching ? matching : first;
}

// Sorts by strength first and by rank second. The second sort must be stable, as it is what keeps
// the strength order within each rank. sortType 1 is ascending, any other value descending.
std::vector<ListMinister> sortMinisters(std::vector<ListMinister> ministers, int sortType, bool isChallenge,
                                        std::optional<int> officeLv) {
    if (sortType == 1)
        std::ranges::stable_sort(ministers, std::less<>(), &ListMinister::strong);
    else
        std::ranges::stable_sort(ministers, std::greater<>(), &ListMinister::strong);
    // Drops ministers that have no challenge state at all; one whose state is present but not 0
    // stays and is ranked as busy.
    if (isChallenge) std::erase_if(ministers, [](const ListMinister& minister) { return !minister.challengeState; });
    const auto rank = [isChallenge, officeLv](const ListMinister& minister) {
        const int freedom = isFree(minister, isChallenge) ? 0 : 1;
        if (!officeLv) return freedom;
        // Gives 0 for the chosen office and free, 1 for the chosen office and busy, 2 for another
        // office and free, 3 for another office and busy. Choosing an office therefore moves its
        // ministers to the front and hides nobody.
        return (minister.officeLv == *officeLv ? 0 : 2) + freedom;
    };
    std::ranges::stable_sort(ministers, std::less<>(), rank);
    return ministers;
}

// Looks up the merit for the next office level, held at 8: level 0 reads row 1, and level 8 reads
// row 8 again.
Count neededMerit(int officeLv) {
    const auto& offices = gConfigure::drillGround().ministerOffice;
    const int level = std::min(officeLv + 1, 8);
    // Row n stands for office level n; a missing row or merit counts as 0.
    const gConfigure::MinisterOffice* row = level >= 1 && level <= static_cast<int>(offices.size())
                                                ? &offices[static_cast<std::size_t>(level - 1)]
                                                : nullptr;
    return row ? row->needNum : 0;
}

// Places everything but the list, works out the area left for it, and draws the list last. isNewer
// adds the office filter and switches the rows to office and merit. A recommendation needs
// topMaxStrong, which is why that value is dereferenced below without another test.
MinisterListView::MinisterListView(Group parent, MinisterListOptions given, bool isNewer)
    : View(parent), options(std::move(given)), isNewer(isNewer) {
    box = popupMod::createPromptBox(
        {.parent = root, .label = {"名臣列表"}, .width = boxWidth, .height = boxHeight, .closeListener = [root = root] {
             root.remove();
         }});
    const Rect room = box->room;
    double top = room.top() + 20;
    if (options.topMaxStrong) recommended = recommend(options.data, *options.topMaxStrong);
    if (recommended) {
        // The recommended minister has a card of its own, so it is taken out of the list to keep
        // it from showing twice.
        std::erase_if(options.data, [id = recommended->id](const ListMinister& minister) { return minister.id == id; });
        uiMod::richText(box->content,
                        {{.content = text::cat("敌方大臣：", options.maxMinister, "    总强度：")},
                         {.content = formatNum(*options.topMaxStrong), .color = "newColor11"}},
                        {.size = 24})
            .anchor(0.5, 0.5)
            .at(0, top);
        top += 40;
        imgMod::newImageRect(box->content, "assets/unpack/box_bar/recommend_minister_bar.png", 600, 40).at(0, top);
        uiMod::newText(box->content, {"推荐大臣", 24, "newColor3"}).at(0, top);
        drawRow(*recommended, true).at(room.left(), top + 24);
        // The next bar, 40 high, stands clear of the card, which ends 5 above its row's end.
        top += 24 + rowHeight + 20;
        imgMod::newImageRect(box->content, "assets/unpack/box_bar/all_minister_bar.png", 600, 40).at(0, top);
        uiMod::newText(box->content, {"所有大臣", 24, "newColor3"}).at(0, top);
        top += 24;
    } else {
        uiMod::newText(box->content, {"出使条件：大臣等级达到60级", 24, "newColor3"}).at(0, top);
        top += 24;
    }
    // Takes the room between the headings and the buttons, keeping 90 at the bottom free. It has
    // to be set before the first sortView, which reads it.
    listArea = {room.left(), top, room.width, room.bottom() - 90 - top};
    const double buttonsY = room.bottom() - 50;
    const bool isAscending = gConfigure::newDrillGround().sortType == 1;
    const std::string ascending = isNewer ? "强度升序" : "升序排列", descending = isNewer ? "强度降序" : "降序排列";
    // The label names the order a press will switch to, not the current one: an ascending list
    // offers descending.
    sortButton = myWidget::newButton(box->content, {.normal = 18,
                                                    .label = {isAscending ? descending : ascending, 22},
                                                    .width = 170,
                                                    .height = 56,
                                                    .onRelease = [this, ascending, descending] {
                                                        auto& sortType = gConfigure::newDrillGround().sortType;
                                                        // Turns 1 into 2 and 2 into 1. The reference points
                                                        // into the shared configuration, so the next list
                                                        // opens in the same order.
                                                        sortType = 3 - sortType;
                                                        sortButton->setText(sortType == 1 ? descending : ascending);
                                                        sortView();
                                                    }});
    sortButton->root.at(isNewer ? -160 : 0, buttonsY);
    if (recommended) uiMod::newText(box->content, {"*出使大臣等级需达到60级", 20, "newColor19"}).at(0, buttonsY + 40);
    if (isNewer) {
        // The levels go to the filter in the list's own order, one entry per minister, so a level
        // can occur more than once.
        std::vector<int> levels;
        const bool isChallenge = options.nFightType == commonModel::FIGHTYPE_CHALLENGE;
        for (const ListMinister& minister :
             sortMinisters(options.data, gConfigure::newDrillGround().sortType, isChallenge))
            levels.push_back(minister.officeLv);
        // The filter reports its level at once, which draws the list.
        createTabListExpandDown(box->content, levels, [this](int) { sortView(); })->root.at(100, buttonsY);
        return;
    }
    sortView();
}

// Discards the old list and draws a new one from options.data with the current order and filter,
// so it can be called after any change to either.
void MinisterListView::sortView() {
    listGroup.remove();
    listGroup = display::newGroup(box->content);
    const bool isChallenge = options.nFightType == commonModel::FIGHTYPE_CHALLENGE;
    // Left empty for the older layout and for the choice of all offices, so that ministers are
    // then ranked by freedom alone.
    std::optional<int> officeLv;
    if (isNewer && getMySelectOfficeLv() != allOffices) officeLv = getMySelectOfficeLv();
    const auto sorted = sortMinisters(options.data, gConfigure::newDrillGround().sortType, isChallenge, officeLv);
    ui::drawScrollList({.parent = listGroup,
                        .left = listArea.left(),
                        .top = listArea.top(),
                        .width = listArea.width,
                        .height = listArea.height,
                        .totalMember = static_cast<int>(sorted.size()),
                        .rowHeight = rowHeight,
                        .drawViewG = [this, sorted](int index) -> Object {
                            return drawRow(sorted[static_cast<std::size_t>(index - 1)], false);
                        }});
}

// The recommended card goes straight into the box, while a list row starts without a parent and is
// returned for the scroll list to place. Contents are laid out from the row's top left corner, so
// callers position that corner.
Group MinisterListView::drawRow(const ListMinister& minister, bool isRecommended) const {
    const Group row = display::newGroup(isRecommended ? box->content : Group());
    // An id of 0 gives an empty row, without a card or a button.
    if (minister.id == 0) return row;
    const double width = box->room.width;
    imgMod::newKitImage(row, "card", {width - 10, rowHeight - 10}).at(width / 2, rowHeight / 2);
    const Group head =
        headMod::newMinisterSquareHead(row, {.ministerId = minister.id, .width = 120, .isNotChangeMinister = true});
    head.at(90, rowHeight / 2);
    if (!isNewer) {
        const MinisterRecord* record = ministerMod::getMinisterData(minister.id);
        headMod::createTalentGradeEffect(head, record ? record->talentGrade : std::nullopt,
                                         "talent_grade_square_effect");
    }
    uiMod::newText(row, {ministerMod::getMinisterName({.id = minister.id, .needTitle = true}), 24, "newColor3"})
        .anchor(0, 0.5)
        .at(170, 34);
    uiMod::newText(row, {"强度：" + formatNum(minister.strong), 22}).anchor(0, 0.5).at(170, 72);
    if (isNewer) {
        const int level = std::clamp(minister.officeLv, 0, 8);
        uiMod::newText(row, {std::string("官品：") + officeNames[level], 22}).anchor(0, 0.5).at(170, 106);
        uiMod::newText(row, {"功勋：", 22}).anchor(0, 0.5).at(170, 140);
        const Count needed = neededMerit(minister.officeLv);
        // A needed merit of 0 or less gives an empty bar.
        const double share =
            needed > 0 ? std::min(1.0, static_cast<double>(minister.curExp) / static_cast<double>(needed)) : 0;
        gameUiMod::createProgressBar(row, {.color = needed > 0 && minister.curExp >= needed ? "yellow" : "green",
                                           .width = 200,
                                           .curValue = share,
                                           .label = {text::cat(minister.curExp, "/", needed), 18}})
            ->root.at(340, 140);
    } else {
        uiMod::newText(row, {"攻击：" + formatNum(minister.combat), 22}).anchor(0, 0.5).at(170, 106);
        uiMod::newText(row, {"血量：" + formatNum(minister.currentBlood), 22}).anchor(0, 0.5).at(170, 140);
    }
    const bool isChallenge = options.nFightType == commonModel::FIGHTYPE_CHALLENGE;
    // Tests the state that belongs to this list's fight type, the same test that ranks the rows,
    // so rows with a button come before the marked ones within an office group.
    if (isFree(minister, isChallenge)) {
        const auto go = myWidget::newButton(
            row, {.normal = isRecommended ? 18 : 17,
                  .label = {"出 战"},
                  .width = 140,
                  .onRelease = [onRelease = options.onRelease, id = minister.id] { func::tryCall(onRelease, id); }});
        go->root.at(width - 90, rowHeight / 2);
    } else {
        uiMod::newText(row, {"(已出使)", 22, "newColor19"}).at(width - 90, rowHeight / 2);
    }
    return row;
}

// An empty list gives a prompt and an empty widget, so a caller that keeps the result must allow
// for having no view.
Widget<MinisterListView> createMinisterListView(Group parent, const MinisterListOptions& options) {
    if (options.data.empty()) {
        func::prompt("没有等级≥60级的可出使大臣或太子...");
        return {};
    }
    return makeView<MinisterListView>(parent, options, false);
}

// Differs from createMinisterListView in the last argument, which turns on the office filter and
// the merit rows.
Widget<MinisterListView> createMinisterListViewNew(Group parent, const MinisterListOptions& options) {
    if (options.data.empty()) {
        func::prompt("没有等级≥60级的可出使大臣或太子...");
        return {};
    }
    return makeView<MinisterListView>(parent, options, true);
}

}
