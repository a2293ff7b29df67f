#include "scenes/desertDungeon/bossTheme/views/activityAwardView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace desertDungeon {
namespace {

constexpr double headerHeight = 90;
constexpr double innerTabsHeight = 70;
constexpr double rowHeight = 170;
constexpr double rowWidth = 670;
constexpr int scoreKind = 1, scoreId = 66;

bool isScore(const AwardTuple& award) { return award.bigType == scoreKind && award.smallType == scoreId; }

std::string rankWords(const Json& row) {
    const Json& rank = row["rank"];
    const bool isSpan = rank.isArray() && !rank.empty();
    const Count from = isSpan ? rank.items().front().count() : row["minRank"].count(rank.count());
    const Count to = isSpan ? rank.items().back().count() : row["maxRank"].count(from);
    return from == to ? text::cat("第", from, "名") : text::cat("第", from, "-", to, "名");
}

Group rewardRow(const std::string& title, const Awards& awards) {
    const Group row = display::newGroup({});
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = rowHeight - 10,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(row, {title, 24, "newColor3"}).anchor(0, 0.5).at(24, 28);
    double x = 70;
    for (const AwardTuple& award : awards) {
        if (isScore(award)) {
            uiMod::newText(row, {text::cat("积分 : ", award.count()), 22, "newColor7"})
                .anchor(1, 0.5)
                .at(rowWidth - 24, 28);
            continue;
        }
        headMod::newAwardItem(row, {.award = award, .width = 86}).at(x, 100);
        x += 100;
    }
    return row;
}

}

Ref<BossAwardView> BossAwardView::init(Group parent, Delegate<Action> delegate) {
    return makeView<BossAwardView>(parent, delegate);
}

void BossAwardView::load(const BossRewards& rewards) {
    const bool hasCross = rewards.crossReward.isObject() && !rewards.crossReward.empty();
    std::vector<std::string> tabs =
        hasCross ? std::vector<std::string>{"跨服首领", "本服首领"} : std::vector<std::string>{"本服首领"};
    panel = tabPanel::createTabPanelNew(
        root,
        {.board = {.style = 2, .sTitle = "活动奖励", .closeListener = [this] { root.remove(); }}, .tabCfg = tabs});
    area = panel->area;
    const Json local = rewards.localReward;
    const Json cross = rewards.crossReward;
    if (hasCross) {
        panel->tabPanelGroup->addCreateFunc(1, [this, cross](Group page) { addRewardPage(page, cross); });
        panel->tabPanelGroup->addCreateFunc(2, [this, local](Group page) { addRewardPage(page, local); });
    } else {
        panel->tabPanelGroup->addCreateFunc(1, [this, local](Group page) { addRewardPage(page, local); });
    }
    panel->tabPanelGroup->showTabContent(hasCross && !rewards.isShowCrossTab ? 2 : 1);
}

void BossAwardView::addRewardPage(Group page, const Json& block) {
    const Count rank = block["myRank"].count();
    const Rich header = {{.content = "我的排名 : "},
                         {.content = rank > 0 ? text::cat(rank) : std::string("无"), .color = "newColor3"},
                         {.content = "      输出伤害 : "},
                         {.content = numlib::formatYiWanNZNew(block["myDamage"].number()), .color = "newColor3"}};
    uiMod::richText(page, header, {.size = 24}).anchor(0.5, 0.5).at(screenMW(), area.top() + headerHeight / 2);
    const double top = area.top() + headerHeight;
    const Json& boxes = block["crossBoxReward"];
    if (!boxes.isArray() || boxes.empty()) return addRankTable(page, block["rankReward"], top);

    auto inner = tabPanel::createTabMenu(
        page, {.tabCfg = {"排名奖励", "秘境宝箱"}, .x = screenMW() - 90, .y = top + innerTabsHeight / 2});
    const Json rows = block["rankReward"];
    inner->addCreateFunc(1, [this, rows, top](Group tab) { addRankTable(tab, rows, top + innerTabsHeight); });
    inner->addCreateFunc(2, [this, boxes = boxes, top](Group tab) { addBoxTable(tab, boxes, top + innerTabsHeight); });
    inner->showTabContent(1);
}

void BossAwardView::addRankTable(Group page, const Json& rows, double top) {
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = top,
                        .width = rowWidth,
                        .height = area.bottom() - top,
                        .totalMember = static_cast<int>(rows.items().size()),
                        .rowHeight = rowHeight,
                        .drawViewG = [rows](int index) -> Object {
                            const Json& row = rows.items()[static_cast<std::size_t>(index - 1)];
                            return rewardRow(rankWords(row), readAwards(row["rewards"]));
                        },
                        .isMsg = true});
}

void BossAwardView::addBoxTable(Group page, const Json& boxes, double top) {
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = top,
                        .width = rowWidth,
                        .height = area.bottom() - top,
                        .totalMember = static_cast<int>(boxes.size()),
                        .rowHeight = rowHeight,
                        .drawViewG = [boxes](int index) -> Object {
                            const Json& box = boxes.items()[static_cast<std::size_t>(index - 1)];
                            return rewardRow(box["name"].string("秘境宝箱"), readAwards(box["rewards"]));
                        },
                        .isMsg = true});
}

}
