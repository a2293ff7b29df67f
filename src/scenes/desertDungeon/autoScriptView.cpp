#include "scenes/desertDungeon/autoScriptView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace desertDungeon {
namespace {

constexpr double boxHeight = 560;
constexpr double leftEdge = -220;
constexpr double ownedY = -130, chosenY = -60, sliderY = 20, buttonY = 110, noteY = 185;
constexpr double sliderWidth = 440;

}

Group createContinueMapOptions(const ContinueMapOptions& options) {
    auto box =
        popupMod::createPromptBox({.parent = options.parent, .style = 4, .label = {"续图设置"}, .height = boxHeight});
    const Group place = box->content;
    const Count owned = goodsAwardMod::GetGoodsNum(options.mapProp);
    const Count most = std::max<Count>(1, owned);

    uiMod::newText(place, {"剩余宝图:", 26}).anchor(0, 0.5).at(leftEdge, ownedY);
    headMod::newAwardItem(place, {.award = options.mapProp, .width = 44, .hideNumber = true, .itemBgType = 0})
        .at(leftEdge + 150, ownedY);
    uiMod::newText(place, {text::cat(owned), 26, "newColor3"}).anchor(0, 0.5).at(leftEdge + 180, ownedY);

    uiMod::newText(place, {"自动续图:", 26}).anchor(0, 0.5).at(leftEdge, chosenY);
    const Text chosenText = uiMod::newText(place, {"", 26, "newColor3"}).anchor(0, 0.5).at(leftEdge + 130, chosenY);
    const auto show = [chosenText, owned](Count chosen) { chosenText.setText(text::cat(chosen, "/", owned)); };

    auto slider = gameUiMod::createValueSlider(
        place, {.width = sliderWidth, .range = {.min = 1, .max = most}, .onValueChanged = show});
    slider.at(0, sliderY);
    slider->setValue(std::clamp<Count>(options.maxUseMapValue, 1, most));
    show(slider->getValue());

    myWidget::newButton(place, {.label = {"开启续图"},
                                .onRelease =
                                    [box, slider, onRelease = options.onRelease] {
                                        const Count chosen = slider ? slider->getValue() : 1;
                                        box.remove();
                                        func::tryCall(onRelease, chosen);
                                    }})
        .at(0, buttonY);
    uiMod::newText(place, {"*以当前队伍配置及设置勾选自动消耗宝图", 20, "newColor11"}).at(0, noteY);
    return box;
}

}
