/*
 * Shows the nation task and the daily reward on one tab and a plain notice on the other. A claim
 * goes to the server; its reply is first booked into the stocks, the nation level and the tutorial
 * record, and then shown by rebuilding the tab. `stepNationLv` is called whenever the guide may
 * have to move on: when the scene shows, when a tab is tapped and when the player closes the view
 * of what he got.
 */
#include "host/scenes/mainTaskScene.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/guide/featureGuides.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/record.hpp"
#include "modules/navigation/convertMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/role.hpp"

namespace {

constexpr int nationTab = 1, storyTab = 2;

}

void MainTaskScene::create() {
    const auto goBack = [] { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); };
    tabs = tabPanel::createTabPanelNew(view(), {.board = {.sTitle = "主线任务", .closeListener = goBack},
                                                .tabCfg = {"国家等级", "主线"},
                                                .onTabRelease = [](int) { guideMod::stepNationLv(); }})
               ->tabPanelGroup;
    tabs->addCreateFunc(nationTab, [this](Group page) { addNationPage(page); });
    tabs->addCreateFunc(
        storyTab, [](Group page) { gameUiMod::showGuideBox(page, {.normal = 2, .label = {"眼下没有新的任务"}}); });
    // The opener can ask for the story tab with `tabIndex` 2. Any other value leads to the nation
    // tab.
    tabs->showTabContent(hostFields(params())["tabIndex"] == storyTab ? storyTab : nationTab);
}

void MainTaskScene::didShow() { guideMod::stepNationLv(); }

void MainTaskScene::addNationPage(Group page) {
    // Both rows are measured from the bottom of the screen. At a height of 1334 they lie at 304
    // and 1143, so the picture and the level between them are placed around 723.5.
    const double taskY = SCREEN_H() - 1030, rewardY = SCREEN_H() - 191;
    for (const double y : {taskY, rewardY}) imgMod::newKitImage(page, "card", {690, 130}).at(screenMW(), y);
    uiMod::newText(page, {"国家任务：出征平定边关", 28}).setAnchorX(0).at(64, taskY);
    addClaim(page, {"isFinishTask", "完  成", "NationLevel.FinishTask"}, {SCREEN_W() - 160, taskY});
    uiMod::newText(page, {"每日奖励随国家等级提升", 28}).setAnchorX(1).at(screenW() - 64, rewardY);
    addClaim(page, {"isGetDaily", "领  取", "NationLevel.GetDaily"}, {170, rewardY});

    const double middle = (taskY + rewardY) / 2;
    imgMod::newImage(page, "assets/scene/main_task/capital.png", screenMW(), middle - 50);
    gameUiMod::createTitleWithBox(page, {.label = {text::cat("国家等级 ", gConfigure::nationLevel()), 32}})
        .at(screenMW(), middle + 190);
}

void MainTaskScene::addClaim(Group page, const Claim& claim, Point place) {
    const auto send = [this, claim] {
        // Both claims on the page share this flag, so while one is under way a tap on the other
        // does nothing either.
        if (isClaiming) return;
        isClaiming = true;
        // What it pays is held at once, the screen there or not; the screen then shows it.
        const auto pay = [flag = std::string(claim.flag)](const Json& reply) {
            const Json& body = reply["Body"];
            goodsAwardMod::Award(readAwards(body["awards"]));
            // A reply without a level leaves the present one as it is.
            gConfigure::nationLevel() = body["countryLv"].integer(gConfigure::nationLevel());
            // The flag has to be set before the tab is rebuilt, as the new page reads it to choose
            // between button and stamp.
            guideMod::record()->set(flag, true);
            guideMod::updateProgress();
        };
        dataNetMod::callNewServer({.data = roleCommand(claim.command),
                                   .isSend = true,
                                   .funcCallBack =
                                       [pay, shown = guard([this](const Json& reply) {
                                                 tabs->rebuildTab(nationTab);
                                                 // The guide goes on once he has read what he got.
                                                 gameUiMod::createCongratulationView(
                                                     {.tAward = readAwards(reply["Body"]["awards"]),
                                                      .maskListener = guard([] { guideMod::stepNationLv(); })});
                                             })](const Json& reply) {
                                           // `pay` is not guarded and runs even if the scene has
                                           // gone, while `shown` touches the tabs and is. The
                                           // order matters too: the rebuilt page shows the level
                                           // and the flag that `pay` has just written.
                                           pay(reply);
                                           shown(reply);
                                       },
                                   .finallyCallBack = guard([this] { isClaiming = false; })});
    };
    // The flag is read once, while the page is drawn, so a claim shows its stamp only after a
    // rebuild.
    gameUiMod::newClaimButton(page, place, {.label = {std::string(claim.caption)}, .onRelease = send},
                              gConfigure::tGuide()[claim.flag].boolean(true), "assets/unpack/stamp/done.png");
}
