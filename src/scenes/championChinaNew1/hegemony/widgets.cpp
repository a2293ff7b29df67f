/*
 * Wraps the layered blood bar in a view that can take its unit from the battle's record, and
 * builds the role card on top of it. The bar gets its size and first value when it is made; later
 * changes go through updateBloodAndShield(), which passes only the new blood, or init(), which
 * passes the unit as well.
 */
#include "scenes/championChinaNew1/hegemony/widgets.hpp"

#include "host/kit/headMod.hpp"

namespace championChinaNew1::hegemony {
namespace {

constexpr double cardHeadScale = 0.6;
constexpr double cardNameX = 50, cardNameY = -18, cardBloodY = 20;
constexpr double cardBloodWidth = 150, cardBloodHeight = 18;

}

BloodProgress::BloodProgress(Group parent, Delegate<Action> delegate, const BloodProgressOptions& options)
    : ActivityView(parent, delegate) {
    bar = gameUiMod::createMoreLayerBlood(root,
                                          {.curValue = static_cast<double>(options.curBlood),
                                           .unitValue = static_cast<double>(options.unitBlood.value_or(recordUnit())),
                                           .width = options.width,
                                           .height = options.height,
                                           .isShowNum = options.isShowNum == 1,
                                           .numTextSize = options.numTextSize});
}

// Gives 0 both without a record and for a record without a unit.
Count BloodProgress::recordUnit() const {
    const EnterData* data = callAction(&Action::getEnterData);
    return data ? data->unitBlood.value_or(0) : 0;
}

void BloodProgress::updateBloodAndShield(Count blood) {
    if (bar) bar->changeBar(static_cast<double>(blood));
}

// Takes the unit from the record even if the bar was made with a unitBlood of its own, so such a
// bar changes its scale here.
void BloodProgress::init(Count blood) {
    if (bar) bar->init(static_cast<double>(blood), static_cast<double>(recordUnit()));
}

Ref<BloodProgress> createBloodProgress(Group parent, Delegate<Action> delegate, const BloodProgressOptions& options) {
    return makeView<BloodProgress>(parent, delegate, options);
}

Group createRoleInfo(Group parent, Delegate<Action> delegate, int headId, const std::string& name, Count curBlood) {
    const Group card = display::newGroup(parent);
    uiMod::newText(card, {name, 24, "newColor1"}).anchor(0, 0.5).at(cardNameX, cardNameY);
    // The bar's middle is at 50 + 150 / 2 = 125, which lines its left end up with the name at 50.
    createBloodProgress(card, delegate,
                        {.curBlood = curBlood, .width = cardBloodWidth, .height = cardBloodHeight, .isShowNum = 0})
        .root()
        .at(cardNameX + cardBloodWidth / 2, cardBloodY);
    headMod::createRoleHeadWithBox(card, {.headId = headId, .headWearId = 0}).setScale(cardHeadScale);
    return card;
}

}
