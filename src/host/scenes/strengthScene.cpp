/*
 * Builds a panel with two tabs: the first holds a short notice and a button back, the second is
 * filled by the maker that the constructor received. The page creators and showTabFunc are set
 * before showTabContent picks the opening tab.
 */
#include "host/scenes/strengthScene.hpp"

#include "engine/core/text.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace {

enum Tab { strengthTab = 1, achievementsTab = 2 };

}

void StrengthScene::create() {
    const auto back = [] { convertMod::gotoScene(convertMod::backFromStrength); };
    panel = tabPanel::createTabPanelNew(
        view(), {.board = {.style = 1, .sTitle = "国力", .closeListener = back}, .tabCfg = {"国  力", "成  就"}});
    const auto& tabs = panel->tabPanelGroup;
    tabs->addCreateFunc(strengthTab, [this, back](Group page) {
        uiMod::newText(page, {"国力详情由国力殿掌管，此处只陈列成就。", 26, "newColor1", 560, Align::center})
            .at(screenMW(), panel->area.top() + 200);
        myWidget::newButton(page, {.label = {"返  回"}, .onRelease = back}).at(screenMW(), panel->area.top() + 320);
    });
    tabs->addCreateFunc(achievementsTab, [this](Group page) {
        const auto setShowBottom = guard([this](bool isShown) { panel->setShowBottom(isShown); });
        achievements = achievementTab(page, setShowBottom, params<HostParams>().fields["showAchieveIdx"].optInteger());
    });
    tabs->showTabFunc = [this](int tab) {
        // The maker may return no afterShowTab, and the member is empty until the achievements
        // page has been made, so it is tested before the call.
        if (tab == achievementsTab && achievements.afterShowTab) achievements.afterShowTab();
    };
    // The mere presence of showAchieveIdx opens the achievements tab, whatever its value; without
    // it the first tab opens.
    tabs->showTabContent(params<HostParams>().fields.has("showAchieveIdx") ? achievementsTab : strengthTab);
}
