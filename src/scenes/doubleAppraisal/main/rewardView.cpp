/*
 * Shows the reward panel, with one tab for the personal rank reward and one for the suit
 * achievements. Both tabs draw from the shared `RewardData`, and requests leave through the
 * delegate's actions. When a claim succeeds, its callback updates the buttons and then asks the
 * delegate again for the red points, which this view doesn't store. The rank claim also writes its
 * new state into the shared record. Suit pages are addressed by their position in the suit list,
 * counted from 1, and their buttons depend on the number of whole sets held when the page was
 * built. Closing the panel passes the combined red point back to the hub.
 */
#include "scenes/doubleAppraisal/main/rewardView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/doubleAppraisal/main/model.hpp"
#include "store/settings/activities.hpp"

namespace doubleAppraisal {
namespace {

constexpr int claimable = 1, claimed = 2;
constexpr double pageWidth = 680, congratulationAlpha = 0.8;
constexpr double stepHeight = 230, iconWidth = 90;

struct SuitLook {
    int suitId;
    const char* label;
    int firstGem;
};
constexpr SuitLook suitLooks[] = {{90, "绿宝石", 262}, {91, "蓝宝石", 268}, {92, "紫宝石", 274}, {93, "红宝石", 280}};

// The result points into the constant table, so it stays valid for good. Callers have to handle
// null, which stands for a suit that the table doesn't hold.
const SuitLook* lookOf(const Json& suitId) {
    for (const SuitLook& look : suitLooks) {
        if (suitId.integer() == look.suitId) return &look;
    }
    return nullptr;
}

/// The gem's picture, by its item id; nothing for an item outside the four suits.
std::string gemIcon(int itemId) {
    // The pictures are numbered from 1 across all suits: item 262 uses 1.png and item 285 uses
    // 24.png. The bounds keep other items from naming a picture outside that range.
    if (itemId < 262 || itemId > 285) return "";
    return "assets/scene/double_appraisal/appraisal_type/" + text::cat(itemId - 261) + ".png";
}

std::vector<gameUiMod::RankReward> bandsOf(const Json& list) {
    std::vector<gameUiMod::RankReward> bands;
    for (const Json& row : list) {
        bands.push_back({.firstRank = row["firstRank"].integer(1),
                         .lastRank = row["lastRank"].integer(1),
                         .award = readAwards(row["award"])});
    }
    return bands;
}

std::string scoreCaption() {
    return logicMod::getKgState("xuanyuanArea") == 1 ? gSetting::commonRunTitle() : "个人积分";
}

}

RewardView::RewardView(Group parent, Delegate<Action> delegate, std::shared_ptr<RewardData> given)
    : ActivityView(parent, delegate), data(std::move(given)) {
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "活动奖励",
                                                         .closeListener =
                                                             [this] {
                                                                 const Delegate<Action> keep = this->delegate;
                                                                 root.remove();
                                                                 // The hub's flag is stored before the hub is told to
                                                                 // refresh, so the refresh can already read the new
                                                                 // value.
                                                                 setRedPoint();
                                                                 keep.callAction(&Action::updateRedPoint);
                                                             }},
                                               .tabCfg = {"个人排名", "套装成就"}});
    // The builders read `panel`, so it has to be assigned before a tab is shown, and both have to
    // be registered before `showTabContent(1)` asks for the first page.
    panel->tabPanelGroup->addCreateFunc(1, [this](Group page) { addRankTab(page); });
    panel->tabPanelGroup->addCreateFunc(2, [this](Group page) { addSuitTab(page); });
    panel->tabPanelGroup->showTabContent(1);
    updateRedPoint();
}

int RewardView::redPoint(const std::string& key, int key2) const { return callAction(&Action::getRedPoint, key, key2); }

// The hub has one flag for the whole panel, so a point on either tab is enough to set it.
void RewardView::setRedPoint() {
    callAction(&Action::setRedPoint, std::string("rewardRedPoint"), redPoint(rankAwards) == 1 || redPoint(suits) == 1);
}

void RewardView::updateRedPoint() {
    if (!panel) return;
    panel->tabPanelGroup->setRoundNum(1, redPoint(rankAwards) == 1);
    panel->tabPanelGroup->setRoundNum(2, redPoint(suits) == 1);
}

// ---- The rank reward

void RewardView::addRankTab(Group page) {
    const ScoreRewardData& score = data->scoreRewardData;
    // Both lists are handed over as they were sent, and the helper calls back for a page.
    // `addRankPage` then picks its own list and turns it into bands.
    gameUiMod::createDoubleRewardsView(
        {.gParent = page,
         .area = panel->area,
         .rankReward = {{"list", score.list}, {"rewardsLazy", score.rewardsLazy}},
         .seasonChoice = data->seasonChoice.integer(),
         .createRankRewardDetail = [this](const gameUiMod::RankPage& rankPage) { addRankPage(rankPage); }});
}

void RewardView::addRankPage(const gameUiMod::RankPage& page) {
    const ScoreRewardData& score = data->scoreRewardData;
    const bool isSecond = page.isDouble && page.tabIndex == 2;
    // `seasonChoice` counts from 0 and `tabIndex` from 1, so a choice of 0 makes the first tab the
    // player's own.
    const bool isMine = !page.isDouble || data->seasonChoice.integer() == page.tabIndex - 1;
    const Group box = display::newGroup(page.group).at(screenMW(), page.posY + 40);
    imgMod::newImage(box, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({pageWidth, 70});
    if (isMine) {
        const Rich mine = {{.content = "我的排名："},
                           {.content = score.myRank > 0 ? text::cat(score.myRank) : "未上榜",
                            .color = score.myRank > 0 ? "newColor7" : "newColor11"},
                           {.content = "    " + scoreCaption() + "：" + text::cat(score.myScore)}};
        uiMod::richText(box, mine, {.size = 24}).anchor(0.5, 0.5);
    } else {
        uiMod::newText(box, {"圣上未参与此榜单", 24, "newColor1"});
    }
    // The last 100 units of the area are kept for the claim button. With `posY` 100 and an area
    // ending at 1000, `bottom` is 900, the list runs from 190 to 890 and the button is centred at
    // 950.
    const double bottom = page.area.bottom() - 100;
    gameUiMod::createRankRewardView(
        page.group, {.area = {screenMW() - pageWidth / 2, page.posY + 90, pageWidth, bottom - page.posY - 100},
                     .rankList = bandsOf(isSecond ? score.rewardsLazy : score.list),
                     .lineNum = 5,
                     .awardItemWidth = 110});
    // The reward can be claimed just on the page of the player's own ranking; the other one ends
    // with its list.
    if (!isMine) return;
    const auto claim = gameUiMod::newClaimButton(page.group, {screenMW(), bottom + 50}, {.label = {"领 取"}});
    // The state is read at each call, not captured, so the same function draws the button at first
    // and again after a claim. State 0 gives a grey button without the stamp, 1 an active button,
    // and 2 the stamp on a grey button.
    const auto show = [this, claim] {
        const int state = data->scoreRewardData.state;
        claim.showClaimed(state == claimed);
        claim.button->setIsGray(state != claimable);
    };
    show();
    claim.button->setOnRelease([this, show] {
        callAction(&Action::getReward, 1, std::optional<Json>{}, guard([this, show] {
            // The record is changed first because the next two calls depend on it: `show` reads
            // this state, and the hub's model works out red points from its cached reward reply.
            data->scoreRewardData.state = claimed;
            show();
            updateRedPoint();
        }));
    });
}

// ---- The suit achievements

void RewardView::addSuitTab(Group page) {
    std::vector<std::string> labels;
    for (const Suit& suit : data->suitAchievementList) {
        const SuitLook* look = lookOf(suit.suitId);
        // A suit that the table doesn't know takes the title from the reply, so it still gets a
        // tab.
        labels.emplace_back(look ? look->label : suit.tabTitle);
    }
    suitTabs = tabPanel::createTabMenu(
        page,
        {.tabCfg = labels, .x = screenMW() - 255, .y = panel->area.top() + 40, .spacing = 170, .tabSize = {160, 56}});
    for (int index = 1; index <= static_cast<int>(labels.size()); ++index) {
        // `index` is captured by value because the loop moves on before the page is built. The
        // round marks are set for all suits at once, so a tab can show its mark before it is
        // opened.
        suitTabs->addCreateFunc(index, [this, index](Group suitPage) { addSuitPage(suitPage, index); });
        suitTabs->setRoundNum(index, redPoint(suitsGem, index) == 1);
    }
    // With no suits there is no first page to show, though the rules button below is still added.
    if (!labels.empty()) suitTabs->showTabContent(1);
    myWidget::newButton(page, {.defaultFile = "assets/unpack/button/tip.png", .onRelease = [this] { showRules(); }})
        .at(screenW() - 60, panel->area.bottom() - 50);
}

void RewardView::addSuitPage(Group page, int index) {
    // The step builder below keeps using this pointer into the shared list, so the list has to
    // hold its suits in place while the page is in use.
    const Suit* suit = nth(data->suitAchievementList, index);
    if (!suit) return;
    // A suit without gems counts as 0 sets, which leaves each step that needs at least one set
    // grey.
    const Count sets = suit->completeSets().value_or(0);
    const double top = panel->area.top() + 90;
    const Group gems = display::newGroup(page).at(screenMW(), top + 30);
    uiMod::createFadeBox(gems, {.normal = 3, .width = pageWidth, .height = 56});
    Rich line = {{.content = "队伍宝石: "}};
    for (const AwardTuple& gem : suit->curSuitProp) {
        line.push_back({.imgPath = gemIcon(gem.smallType), .width = 40, .height = 40});
        line.push_back({.content = text::cat(gem.count()) + " "});
    }
    uiMod::richText(gems, line, {.size = 22}).anchor(0.5, 0.5);

    auto oneKey = myWidget::newButton(page, {.label = {"一键领取"}});
    oneKey.at(screenMW(), panel->area.bottom() - 50);
    /// Each step's button and stamp, for the one-key claim.
    auto claims = std::make_shared<std::map<int, gameUiMod::ClaimButton>>();
    // Steps count from 1, hence the - 1 for the vector. Each row enters its button in `claims`
    // when it is built, and the one-key handler reads that map later. The map is shared because
    // both closures can run after this method has returned.
    const auto addStep = [this, suit, sets, index, oneKey, claims](int step) -> Object {
        const Achievement& tier = suit->list[static_cast<std::size_t>(step - 1)];
        Group row = display::newGroup();
        imgMod::newImage(row, "assets/unpack/box_draw/lookfor_task_box.png")
            .anchor(0, 0)
            .setSize({pageWidth, stepHeight - 10});
        uiMod::newText(row,
                       {tier.title + "(" + text::cat(sets) + "/" + text::cat(tier.needCount) + ")", 24, "newColor3"})
            .setAnchorX(0)
            .at(24, 30);
        imgMod::newImage(row, "assets/unpack/other_new/divide_line.png")
            .setSize({pageWidth - 40, 4})
            .at(pageWidth / 2, 56);
        headMod::newAwardGrid(row, tier.rewards, {.item = {.width = iconWidth}, .numOfLine = 4})
            .anchor(0, 0)
            .at(24, 70);
        const auto claim = gameUiMod::newClaimButton(row, {pageWidth - 100, stepHeight / 2},
                                                     {.label = {"领 取"}, .width = 150, .height = 60}, tier.isGet);
        // Exactly enough is enough: a step that needs 3 sets is grey with 2 held and active with
        // 3. Whether it was already claimed is passed separately, through `tier.isGet`.
        claim.button->setIsGray(tier.needCount > sets);
        (*claims)[step] = claim;
        // Both values are copied so that the release handler doesn't hold a reference into the
        // step's record.
        const Json suitId = suit->suitId;
        const Count needCount = tier.needCount;
        claim.button->setOnRelease([this, suitId, needCount, index, claim, oneKey] {
            callAction(&Action::getSuitAchievementAwards, suitId, needCount, index,
                       guard([this, index, claim, oneKey](const Awards& awards) {
                           // The awards are shown first. The stamp and the red points wait for the
                           // pop-up's mask listener, so the page behind doesn't change until then.
                           gameUiMod::createCongratulationView({.parent = root,
                                                                .tAward = awards,
                                                                .alpha = congratulationAlpha,
                                                                .maskListener = guard([this, index, claim, oneKey] {
                                                                    claim.showClaimed();
                                                                    if (suitTabs)
                                                                        suitTabs->setRoundNum(
                                                                            index, redPoint(suitsGem, index) == 1);
                                                                    // The one-key button turns grey just when nothing in
                                                                    // this suit is left to claim. After one of two
                                                                    // claimable steps is taken, it stays active for the
                                                                    // other.
                                                                    if (redPoint(suitsGem, index) == 0)
                                                                        oneKey->setIsGray(true);
                                                                    updateRedPoint();
                                                                })});
                       }));
        });
        return row;
    };
    // The list ends 110 above the bottom of the panel's area, which leaves room for the one-key
    // button centred 50 above it.
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = top + 70,
                        .width = pageWidth,
                        .height = panel->area.bottom() - 110 - (top + 70),
                        .totalMember = static_cast<int>(suit->list.size()),
                        .rowHeight = stepHeight,
                        .drawViewG = addStep});
    oneKey->setIsGray(redPoint(suitsGem, index) != 1);
    oneKey->setOnRelease([this, suitId = suit->suitId, index, sets, claims, oneKey] {
        callAction(&Action::quicklyAchievementAwards, suitId, index,
                   guard([this, index, sets, claims, oneKey](const Awards& rewards) {
                       gameUiMod::createCongratulationView(
                           {.parent = root,
                            .tAward = rewards,
                            .alpha = congratulationAlpha,
                            .maskListener = guard([this, index, sets, claims, oneKey] {
                                // The suit is looked up afresh by its position, because this runs
                                // after a reply and a pop-up, not while the page is being built.
                                const Suit* shown = nth(data->suitAchievementList, index);
                                if (!shown) return;
                                for (auto& [step, claim] : *claims) {
                                    const Achievement* tier = nth(shown->list, step);
                                    // The same test as for the grey buttons picks the steps that
                                    // the claim covered. With 3 sets and steps that need 1, 3 and
                                    // 5, the first two get the stamp and the third is passed over.
                                    // Just the rows that have been built are in the map.
                                    if (!tier || tier->needCount > sets) continue;
                                    claim.showClaimed();
                                }
                                if (suitTabs) suitTabs->setRoundNum(index, redPoint(suitsGem, index) == 1);
                                updateRedPoint();
                                oneKey->setIsGray(true);
                            })});
                   }));
    });
}

void RewardView::showRules() {
    auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"宝石说明"}, .height = 900});
    // The row builder takes a copy of the rules, so the box doesn't depend on the shared record
    // staying unchanged.
    const std::vector<SuitRule> rules = data->suitRuleData;
    const auto addBlock = [rules](int index) -> Object {
        const SuitRule& rule = rules[static_cast<std::size_t>(index - 1)];
        Group block = display::newGroup();
        uiMod::newText(block, {rule.suitTitle, 26, "newColor3"}).setAnchorX(0).at(10, 20);
        const double rowsOfGems = uiMod::gridRows(std::ssize(rule.suitList));
        for (std::size_t at = 0; at < rule.suitList.size(); ++at) {
            // Gems fill rows of four. The sixth, `at` 5, falls in column 1 of row 1, at x 180 and
            // y 230, with its score 62 below at 292.
            const double x = 70 + 110.0 * static_cast<double>(at % 4), y = 90 + 140.0 * static_cast<double>(at / 4);
            goodsAwardMod::loadImg(block, rule.suitList[at].item, {.width = 90}).at(x, y);
            uiMod::newText(block, {text::cat(rule.suitList[at].score), 22, "newColor7"}).at(x, y + 62);
        }
        // The label's height follows the number of gem rows, so it stays below the last row: two
        // rows put it at 90 + 280 - 20 = 350.
        uiMod::newText(block, {"积分", 22, "newColor2"}).setAnchorX(0).at(10, 90 + 140 * rowsOfGems - 20);
        return block;
    };
    // No `rowHeight` is given here, unlike in the list of steps, because a block grows with its
    // number of gems. The position counts from the box's content group, so the list runs from -370
    // to 390.
    ui::drawScrollList({.parent = box->content,
                        .x = 0,
                        .top = -370,
                        .width = 480,
                        .height = 760,
                        .totalMember = static_cast<int>(rules.size()),
                        .drawViewG = addBlock});
}

}
