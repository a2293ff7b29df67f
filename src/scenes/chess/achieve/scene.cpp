/*
 * Builds the three-tab overlay and answers what its tabs ask. Each tab registers a function that
 * makes its page from the model, and the first tab is shown from the reply to request_6504. The
 * pages hold the scene as their delegate, so a claim goes from a page through AchieveAction to the
 * model, and the reply comes back through the callback that the page handed over.
 */
#include "scenes/chess/achieve/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "launch/screen.hpp"
#include "scenes/chess/achieve/achieveView.hpp"
#include "scenes/chess/achieve/awardView.hpp"

namespace chess {
namespace {

constexpr int rankTab = 3;

// The enum values serve as tab numbers for both pages and red dots, so none may equal rankTab.
int tabOf(AchieveType type) { return static_cast<int>(type); }

}

void AchieveScene::build() {
    const auto panel = tabPanel::createTabPanelNew(
        view(),
        {.board = {.sTitle = "棋局奖励", .isBlackRoundRect = true, .isLongBottom = true, .closeListener = goBack()},
         .tabCfg = {"个人奖励", "全服奖励", "排名奖励"}});
    // The pages put their buttons on the bottom bar.
    panel->content.insert(0, panel->bottomBox);
    tabs = panel->tabPanelGroup;
    const TabAreas areas{panel->area.grown(-10), panel->bottomArea};
    for (const AchieveType type : {AchieveType::personal, AchieveType::serverWide}) {
        // Type and areas are captured by value because the page may be made after build has
        // returned.
        tabs->addCreateFunc(tabOf(type), [this, type, areas](Group page) {
            makeView<AchieveView>(page, this, areas, type, model->achievements(type));
        });
    }
    tabs->addCreateFunc(
        rankTab, [this, areas](Group page) { awardView = makeView<AwardView>(page, this, areas, *model->chess); });
    tabs->showTabFunc = [this](int tab) {
        // The rank page may not have been made yet, so the handle is tested. Any other tab stops
        // the countdown.
        if (awardView) awardView->setCounting(tab == rankTab);
    };

    showRedDot(AchieveType::personal, model->chess->isCanGet.personal);
    showRedDot(AchieveType::serverWide, model->chess->isCanGet.serverWide);
    model->request_6504({guard([this] { tabs->showTabContent(params<OverlayParams>().showTabId); }), goBack()});
}

void AchieveScene::willHide() {
    model->checkIsAchieveReward();
    // The overlay can have a parent that is not the board, and then there is no game to resume.
    if (ChessScene* board = parent<ChessScene>()) board->resumeGame();
}

void AchieveScene::getAward(int id, int position, Fn<void()> onClaimed) {
    model->request_6505(id, position, {guard([onClaimed](const Awards& awards) {
                            // The page is updated before the congratulation opens; getRankAward
                            // does it the other way round, when the popup's mask listener fires.
                            onClaimed();
                            gameUiMod::createCongratulationView({.tAward = awards});
                        })});
}

void AchieveScene::getRankAward(Fn<void()> onClosed) {
    model->request_6510({guard([onClosed](const Awards& awards) {
        gameUiMod::createCongratulationView({.parent = mainPopupGroup(), .tAward = awards, .maskListener = onClosed});
    })});
}

void AchieveScene::oneKeyGetAward(AchieveType getType, Fn<void()> onSuccess) {
    model->oneKeyGetAward(getType, {guard([this, getType, onSuccess](const Awards& awards) {
                              // With nothing won, the page is not told of a success and no popup
                              // opens.
                              if (awards.empty()) return;
                              onSuccess();
                              const Label label{getType == AchieveType::personal ? "个人奖励" : "全服奖励"};
                              gameUiMod::createCongratulationView({.parent = view(), .label = label, .tAward = awards});
                          })});
}

void AchieveScene::reload(AchieveType getType, Fn<void(const Achievements&)> onSuccess) {
    model->request_6504({guard([this, getType, onSuccess] { onSuccess(model->achievements(getType)); }), goBack()});
}

void AchieveScene::showRedDot(AchieveType type, bool isShown) { tabs->setRoundNum(tabOf(type), isShown); }

}
