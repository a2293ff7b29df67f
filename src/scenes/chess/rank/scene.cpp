/*
 * Shows the ranking in a tab panel whose page is filled only once the ranking has been fetched.
 */
#include "scenes/chess/rank/scene.hpp"

#include "host/kit/tabPanel.hpp"
#include "scenes/chess/rank/rankView.hpp"

namespace chess {

void RankScene::build() {
    const auto panel = tabPanel::createTabPanelNew(
        view(), {.board = {.sTitle = "积分榜", .closeListener = goBack()}, .tabCfg = {"个人排行"}});
    const auto tabs = panel->tabPanelGroup;
    tabs->addCreateFunc(1, [this, area = panel->area](Group tabPage) {
        page = tabPage;
        addRankView(page, area, model->shareRankData());
    });
    // The tab's builder is registered first, since the reply opens the tab; a failure closes the
    // overlay.
    model->request_6508({guard([this, tabs] { tabs->showTabContent(params<OverlayParams>().showTabId); }), goBack()});
}

}
