/*
 * Shows a prompt box in which a slider picks a count and two lines above it follow with the cost
 * and the count. The slider's callback and the confirm button work on one shared count, and the
 * cost comes from the caller's `costOf`, so the same box serves shops with different price rules.
 * Nothing is bought here: the caller's `onConfirm` gets the count and its cost.
 */
#include "scenes/desertDungeon/shop/quantityBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"

namespace desertDungeon::shop {
namespace {

constexpr double boxHeight = 617, sliderWidth = 374;
constexpr double iconY = -150, nameY = -60, costY = 0, countY = 50, sliderY = 110;

}

void showQuantityBox(const QuantityBoxOptions& options) {
    struct Chosen {
        Count count = 1;
    };
    // Held by shared pointer because the callbacks run after this function has returned, and the
    // confirm button must read what the slider last wrote.
    const auto chosen = std::make_shared<Chosen>();
    auto box = popupMod::createPromptBox(
        {.parent = options.parent,
         .style = 4,
         .label = {"兑换道具"},
         .height = boxHeight,
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = [options, chosen] { return options.onConfirm(chosen->count, options.costOf(chosen->count)); }});
    const Group place = box->content;
    headMod::newAwardItem(place, {.award = options.award, .width = 110}).at(0, iconY);
    imgMod::newImage(place, "assets/unpack/box_new/name_plate.png").at(0, nameY);
    uiMod::newText(place, {options.name, 26}).at(0, nameY);
    const Group costLine = display::newGroup(place).at(0, costY);
    const Text countLine = uiMod::newText(place, {"", 24}).at(0, countY);
    // Stores the count before drawing it, so that a confirm takes the number on display.
    const auto show = [options, chosen, costLine, countLine](Count count) {
        chosen->count = count;
        const Count cost = options.costOf(count);
        // The rich text is added anew at each change; without clearing the group, the old cost
        // would stay beneath the new one.
        costLine.removeChildren();
        uiMod::richText(costLine,
                        {{.content = "积分："},
                         {.content = text::cat(cost), .color = cost > options.points ? "newColor11" : "newColor3"},
                         {.content = text::cat("/", options.points)}},
                        {.size = 24})
            .anchor(0.5, 0.5);
        countLine.setText(text::cat("数量：", count, "/", options.most));
    };
    // The upper end is held at 1 or more, so that a `most` of 0 does not put the maximum below the
    // minimum.
    gameUiMod::createValueSlider(
        place,
        {.width = sliderWidth, .range = {.min = 1, .max = std::max<Count>(1, options.most)}, .onValueChanged = show})
        .at(0, sliderY);
    // Fills both lines, still empty until now, before the slider is first moved.
    show(1);
}

}
