#include "host/scenes/rechargeView.hpp"

#include <utility>
#include <vector>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/navigation/params/recharge.hpp"
#include "modules/navigation/purchase.hpp"

namespace rechargeView {
namespace {

constexpr std::size_t packCount = 6;
constexpr Size cardSize{216, 320};
constexpr double diamondsPerYuan = 10;

struct OpenRecharge {
    Group view;
    /// Whoever asked for it while it stood, to be told of its close.
    std::vector<Fn<void()>> listeners;
};

void addPack(Group parent, const sdkFunc::RechargeProduct& product, double gemScale) {
    const std::string name = text::cat(product.price * diamondsPerYuan, "钻石");
    const auto buy = [name, id = product.id] {
        logicMod::buyAppPurchase({.reuseId = id, .productId = "diamonds", .productName = name, .onComplete = [] {
                                      func::prompt("充值成功");
                                  }});
    };
    imgMod::newKitImage(parent, "card", cardSize);
    imgMod::newKitImage(parent, "glow", {190, 190}).at(0, -58).setAlpha(0.5);
    imgMod::newImage(parent, "assets/scene/main_city/main_city_1/diamonds.png", 0, -58).setScale(gemScale);
    uiMod::newText(parent, {name, 28, "newColor2"}).at(0, 42);
    myWidget::newButton(parent, {.label = {func::getPayStr(product.id)}, .width = 170, .height = 60, .onRelease = buy})
        .at(0, 108);
}

}

void create(const SceneParams& params) {
    Fn<void()> listener = params.get<RechargeParams>().closeListener;
    // One recharge screen at a time: asking again, as each refusal for want of diamonds does, brings it to the front
    // and lets the new asker hear its close too.
    if (OpenRecharge* open = mainPopupGroup().attached<OpenRecharge>(); open && open->view) {
        open->view.toFront();
        if (listener) open->listeners.push_back(std::move(listener));
        return;
    }
    // It stands above the scene and the pop-ups that ask for it, such as a ranking board with a gift box on it, and
    // goes with the scene that it was opened over.
    const Group view = display::newGroup(mainPopupGroup());
    const Group scene = func::getCurrentSceneGroup();
    const display::ListenerId withScene =
        scene == mainPopupGroup() ? display::ListenerId::none : scene.addRemoveListener([view] { view.remove(); });
    OpenRecharge& open = mainPopupGroup().attach(OpenRecharge{.view = view});
    if (listener) open.listeners.push_back(std::move(listener));
    const auto close = [view, scene, withScene] {
        if (withScene != display::ListenerId::none) scene.removeListener(withScene);
        std::vector<Fn<void()>> listeners;
        if (OpenRecharge* shown = mainPopupGroup().attached<OpenRecharge>(); shown && shown->view == view)
            listeners = std::exchange(shown->listeners, {});
        view.remove();
        for (const Fn<void()>& each : listeners) func::tryCall(each);
    };
    const auto board = gameUiMod::createNewBoardBgNew(view, {.sTitle = "钻石充值", .closeListener = close});
    const double top = board->area.top();
    imgMod::newImage(board->content, "assets/scene/main_city/main_city_1/recharge_poster.png", screenMW(), top + 150);
    gameUiMod::createCommonResourceBar(board->content).at(screenMW(), top + 350);

    std::vector<Object> cards;
    for (const auto& [id, product] : sdkFunc::sdkConfClass::getRechargeList()) {
        if (cards.size() == packCount) break;
        const Group card = display::newGroup(board->content);
        addPack(card, product, 0.75 + 0.09 * static_cast<double>(cards.size()));
        cards.push_back(card);
    }
    uiMod::gridLayout(cards, {.numOfLine = 3,
                              .x = screenMW(),
                              .y = top + 570,
                              .xPadding = cardSize.width + 16,
                              .yPadding = cardSize.height + 20,
                              .align = Align::center});
}

}
