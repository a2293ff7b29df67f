/*
 * Builds a two-tab board of damage goals and cost goals from the model the delegate supplies. The
 * constructor lays out the board and fixes the area that the lists later fill; load then registers
 * the page builders, sets the red points and opens the requested tab. Damage entries sit under a
 * second strip of day tabs, cost entries in a single list, and both go through addList, which also
 * decides whether the list scrolls to the red point target.
 */
#include "scenes/championChinaNew1/achievement/view.hpp"

#include "engine/core/text.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "scenes/championChinaNew1/tabStrip.hpp"

namespace championChinaNew1::achievement {
namespace {

constexpr double tipHeight = 50;

}

AchievementView::AchievementView(Group parent, Delegate<Action> delegate, int showTabId)
    : ActivityView(parent, delegate), showTabId(showTabId) {
    const auto panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                                    .titleImage = "activity_award",
                                                                    .isBlackRoundRect = true,
                                                                    .closeListener = action(&Action::goBack)},
                                                          .tabCfg = {"伤害成就", "消耗成就"}});
    area = panel->area;
    // The tip takes 50 units off the bottom before the lists are sized: a height of 900 becomes
    // 850, and the tip text is centred 25 below the new bottom edge.
    area.height -= tipHeight;
    tabs = panel->tabPanelGroup;
    uiMod::newText(root, {"*伤害成就仅限三天夺鼎期", 22, "newColor11"}).at(screenMW(), area.bottom() + tipHeight / 2);
}

void AchievementView::load() {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    tabs->addCreateFunc(1, [this](Group page) { createDamage(page); });
    tabs->addCreateFunc(2, [this](Group page) { createCost(page); });
    tabs->setRoundNum(1, model->getEnterData().achievementPoint.damageAchievement == 1);
    tabs->setRoundNum(2, model->getEnterData().achievementPoint.costAchievement == 1);
    tabs->showTabContent(showTabId);
}

void AchievementView::updateTabRedPoint(int tabId) {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    const AchievementPoint& point = model->getEnterData().achievementPoint;
    tabs->setRoundNum(tabId, (tabId == damage ? point.damageAchievement : point.costAchievement) == 1);
}

void AchievementView::addList(Group page, Rect room, const std::vector<Entry>& entries, int showType, int day) {
    std::optional<int> scrollTo;
    // The exchange returns the old flag, so the scroll target is considered just for the first
    // list built; later lists open unscrolled. Both callers have already returned on a null model,
    // so the pointer is used here without a test.
    if (!std::exchange(hasBuiltList, true)) {
        const SkipTarget target = callAction(&Action::model)->getRedPointSkipTabData();
        // A damage list has to match the target's day too. With a target of day 3, the day 3 list
        // gets the index and the day 1 list does not.
        const bool isOwnList = showType == damage ? target.tabId == damage && target.secondaryTabId == day && day >= 1
                                                  : target.tabId == cost;
        if (isOwnList) scrollTo = target.index;
    }
    createEntryList({.parent = page,
                     .area = room,
                     .entries = entries,
                     .scrollTo = scrollTo,
                     .onClaim = [this, showType, day](const Entry& entry, Ref<EntryCard> card) {
                         if (entry.state != claimable) return;
                         callAction(&Action::requset_getAchievementReward, entry.id, card, showType, day);
                     }});
}

void AchievementView::createDamage(Group page) {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    const auto& days = model->getEnterData().damageAchievement.dayList;
    std::vector<std::string> labels;
    for (const auto& [day, list] : days) labels.push_back("第" + numlib::numToCH(day) + "天");
    if (labels.empty()) return;
    const auto strip = createTabStrip(page, labels, area);
    const Rect room{area.x, area.y + tabStripHeight, area.width, area.height - tabStripHeight};
    // Tab n looks up day n by key, so labels match their lists as long as the day keys run from 1
    // without gaps. A day that is not found gives an empty list.
    for (int day = 1; day <= static_cast<int>(labels.size()); ++day) {
        strip->addCreateFunc(day, [this, day, room](Group tab) {
            const Model* now = callAction(&Action::model);
            if (!now) return;
            const auto found = now->getEnterData().damageAchievement.dayList.find(day);
            addList(tab, room,
                    found == now->getEnterData().damageAchievement.dayList.end() ? std::vector<Entry>{} : found->second,
                    damage, day);
        });
    }
    const SkipTarget target = model->getRedPointSkipTabData();
    // A secondaryTabId of 0 names no day and opens day 1.
    strip->showTabContent(target.secondaryTabId != 0 ? target.secondaryTabId : 1);
}

void AchievementView::createCost(Group page) {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    addList(page, {area.x, area.y + 10, area.width, area.height - 10}, model->getEnterData().costAchievement, cost, 0);
}

}
