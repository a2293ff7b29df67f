#include "host/scenes/rechargeView.hpp"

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
    const Group view = display::newGroup(func::getCurrentSceneGroup());
    const auto close = [view, listener = params.get<RechargeParams>().closeListener] {
        view.remove();
        func::tryCall(listener);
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
