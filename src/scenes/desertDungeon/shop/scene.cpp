/*
 * Sets up the exchange mall and carries its views' wishes to the model. The zombie war's entry is
 * requested first, since its reply fills the store that decides the tabs; then the panel is built,
 * and its pages make their views when they are created. The views reach the model through the
 * scene's `Action` methods.
 */
#include "scenes/desertDungeon/shop/scene.hpp"

#include "host/kit/tabPanel.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/desertDungeon/shop/views.hpp"
#include "store/desert.hpp"

namespace desertDungeon::shop {

// Without the zombie war's entry there is no frame: the hub again, once the error box is confirmed.
void ShopScene::create() {
    model->action4307({guard([this] { createFrame(); }), guard([this] { goBack(); })});
}

void ShopScene::createFrame() {
    std::vector<std::string> tabs = {"沙漠宝藏"};
    // Reads the points that `action4307` has just stored, so this must not run before its reply.
    // With 0 points the second tab is left out.
    if (gConfigure::worldBoss().integral != 0) tabs.emplace_back("僵尸战争");
    auto panel = tabPanel::createTabPanelNew(
        view(), {.board = {.style = 2, .sTitle = "兑换商城", .closeListener = guard([this] { goBack(); })},
                 .tabCfg = tabs,
                 .isAutoClean = true});
    const Rect area = panel->area;
    panel->tabPanelGroup->addCreateFunc(1, [this, area](Group page) {
        const Ref<ScoreView> scoreView = makeView<ScoreView>(page, this, TabPlace{page, area, view()});
        // The score page asks for its goods when the page is created. The reply may come after the
        // page is gone, hence the test of the reference before loading.
        model->request_enterShop({guard([scoreView](const MallData& data) {
            if (scoreView) scoreView->load(data);
        })});
    });
    if (tabs.size() > 1) {
        panel->tabPanelGroup->addCreateFunc(2, [this, area](Group page) {
            // No request is needed here: points and day's counts came with the entry reply, and
            // the goods are read from `rt`.
            makeView<ZombieShopView>(page, this, TabPlace{page, area, view()})->load();
        });
    }
    // Comes after the registrations, so that the first page's create function is known when the
    // tab is shown.
    panel->tabPanelGroup->showTabContent(1);
}

void ShopScene::goBack() { convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON); }

void ShopScene::exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                             Fn<void()> funcCallBack) {
    // `funcCallBack` is passed as the success handler alone; after a failed exchange it does not
    // run, so the view keeps its score and counts.
    model->request_exchangeProp(id, costType, num, buyItem, {std::move(funcCallBack)});
}

void ShopScene::zombieExchangeProp(Count number, Count needExchange, int id, Fn<void()> funcCallBack) {
    model->action4308(number, needExchange, id, {std::move(funcCallBack)});
}

}
