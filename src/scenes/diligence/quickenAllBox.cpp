/*
 * Asks whether to pay for bringing back all charges at once, and tells the player when there are
 * none to bring back. The tip inside the box is drawn wholly from the shared model, so refreshTip
 * can follow the countdowns while the box is open. Confirming only calls onConfirm; nothing is
 * paid or requested here.
 */
#include "scenes/diligence/quickenAllBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/common/timeTexts.hpp"

namespace diligence {
namespace {

constexpr auto allFullText = "征收次数都已满";
constexpr PerKind<const char*> captions{"征税：", "征粮：", "征兵："};
constexpr PerKind<double> lineY{-120, -68, -16};
constexpr double questionY = 62;

}

// Everything is removed and drawn again, because the cooldown texts and the question come and go
// with the charges. Without the removal each call would write over the last.
void QuickenTip::refreshTip() const {
    root.removeChildren();
    for (const Kind kind : levyKinds) addCharges(kind);
    addQuestion();
}

void QuickenTip::addCharges(Kind kind) const {
    const Levy& levy = model->levy[kind];
    const Rich charges = {{captions[kind]},
                          {.content = text::cat(levy.currentTimes, "/", levy.maxTimes), .color = "newColor2"}};
    uiMod::richText(root, charges, {.size = 28}).anchor(0, 0.5).at(-200, lineY[kind]);
    // A full kind has nothing to wait for, so its row ends after the count.
    if (levy.isFull()) return;
    uiMod::newText(root, {"(冷却：" + common::formatTime(levy.countDown) + ")", 26, "newColor4"})
        .setAnchorX(0)
        .at(-10, lineY[kind]);
}

void QuickenTip::addQuestion() const {
    // The cost is 0 when no charge is missing, which can happen while the box is open; the
    // question then gives way to the notice that all are full.
    const Count cost = model->getCostGold(Kind::all);
    const Rich question = {{"是否花费"},
                           {.imgPath = "assets/unpack/icon/prop_small/gold.png", .width = 40, .height = 40},
                           {.content = text::cat(cost), .color = "newColor2"},
                           {"恢复所有征收次数？"}};
    uiMod::richText(root, cost > 0 ? question : Rich{{allFullText}}, {.size = 28, .color = "newColor4"})
        .setY(questionY);
}

Ref<QuickenTip> createQuickPop(Group parent, Shown model) { return makeView<QuickenTip>(parent, std::move(model)); }

Ref<QuickenTip> showQuickenAllBox(Group parent, Shown model, Fn<void()> onConfirm) {
    const auto box = popupMod::createPromptBox({.parent = parent,
                                                .label = {"全部加速"},
                                                .width = 667,
                                                .height = 500,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = std::move(onConfirm)});
    // Returns the tip, not the box, so that the caller can go on refreshing it.
    return createQuickPop(box->content, std::move(model));
}

// Has nothing to decide, hence a single button and no listener.
void showAllFullBox(Group parent) {
    popupMod::createPromptBox({.parent = parent,
                               .label = {"提示"},
                               .container = {.text = allFullText, .color = "newColor4"},
                               .buttonType = popupMod::Buttons::confirm,
                               .confirmLabel = {.normal = 17}});
}

}
