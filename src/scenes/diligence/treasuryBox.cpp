/*
 * Shows the silver and the food warehouse as two cards in a box and lets the player upgrade them.
 * Each card is a group that stays in place while refreshTreasury empties and rebuilds its content
 * from the model. A press on the button opens the choice of payment, the choice goes to the scene
 * as an action, and its callback rebuilds the one card that changed.
 */
#include "scenes/diligence/treasuryBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/diligence/upgradeBox.hpp"

namespace diligence {
namespace {

// The soldiers' slot stays null in these tables, so they may be indexed only with silver or food.
constexpr PerKind<const char*> names{"银库", "粮库"}, levelCaptions{"银库等级", "粮库等级"}, levyWords{"税", "粮"};
constexpr Size entrySize{616, 190};
constexpr double iconX = -228, textX = -152, headingY = -54, buttonX = 214;

}

TreasuryBox::TreasuryBox(Group parent, Delegate<Action> delegate, Shown shown)
    : ActivityView(parent, delegate), model(std::move(shown)) {
    // Closing the box removes the whole view. The listener holds its own copy of the root handle
    // and does not need this object.
    const auto box = popupMod::createPromptBox(
        {.parent = root, .style = 3, .label = {"国 库"}, .width = 680, .height = 540, .closeListener = [root = root] {
             root.remove();
         }});
    for (const Kind kind : warehouseKinds) {
        const double side = kind == Kind::silver ? -1 : 1;
        // The cards lie on both sides of the middle: 190 / 2 + 7 = 102 away from it, which leaves
        // a gap of 14 between them.
        entries[kind] = display::newGroup(box->content).setY(box->room.center().y + side * (entrySize.height / 2 + 7));
        refreshTreasury(kind);
    }
}

void TreasuryBox::refreshTreasury(Kind kind) {
    const Group entry = entries[kind];
    // Without this, each refresh would draw another card on top of the last.
    entry.removeChildren();
    imgMod::newKitImage(entry, "card", entrySize);
    headMod::newAwardItem(entry, {.award = {AwardKind::resource, static_cast<int>(kind), 0, 1},
                                  .width = 116,
                                  .hideSprite = true,
                                  .hideNumber = true,
                                  .touchDisabled = true})
        .at(iconX, 0);
    isTreasury() ? addBonuses(kind) : addCaps(kind);

    const Warehouse& warehouse = model->upgrade[kind];
    // At the highest level a stamp takes the button's place, so no upgrade can be started from
    // here.
    if (warehouse.currentLv >= warehouse.maxLv) {
        imgMod::newImage(entry, "assets/unpack/stamp/maxlv2.png", buttonX, 0);
        return;
    }
    const auto chooseWay = [this, kind] {
        // The warehouse is read from the model at the press, so the box gets the level of that
        // moment and not the one the card was drawn with.
        createUpgradeBox(root, kind, model->upgrade[kind], [this](const UpgradeChoice& choice) { upgrade(choice); });
    };
    myWidget::newButton(entry, {.label = {"升  级"}, .width = 150, .onRelease = chooseWay}).at(buttonX, 0);
}

void TreasuryBox::addCaps(Kind kind) const {
    const Warehouse& warehouse = model->upgrade[kind];
    uiMod::newText(entries[kind], {names[kind], 30, "newColor2"}).setAnchorX(0).at(textX, headingY);
    uiMod::newText(entries[kind], {"上限:", 24, "newColor4"}).setAnchorX(0).at(textX, 0);
    Rich caps = {{text::cat(warehouse.currentNum)}};
    // The next cap is left out at the highest level, and also when it is lower than the present
    // one: 1000 and 1200 give an arrow, 1000 and 800 only the first number.
    if (warehouse.currentLv < warehouse.maxLv && warehouse.currentNum <= warehouse.nextNum) {
        caps.push_back({.content = text::cat(" → ", warehouse.nextNum), .color = "green"});
    }
    uiMod::richText(entries[kind], caps, {.size = 24}).anchor(0, 0.5).at(textX, 52);
}

void TreasuryBox::addBonuses(Kind kind) const {
    const Warehouse& warehouse = model->upgrade[kind];
    const Rich heading = {{.content = levelCaptions[kind], .color = "newColor2"},
                          {.xPadding = 16},
                          {text::cat("lv.", warehouse.currentLv)}};
    uiMod::richText(entries[kind], heading, {.size = 28}).anchor(0, 0.5).at(textX, headingY);
    uiMod::createLine(entries[kind], {.width = 270}).setAnchorX(0).at(textX, headingY + 30);

    Rich bonuses = {{text::cat("当前征", levyWords[kind], "加成：", warehouse.curAddition, "%")}};
    // There is no next bonus to promise at the highest level, so the card then keeps a single
    // line.
    if (warehouse.currentLv < warehouse.maxLv) {
        bonuses.push_back({.yPadding = 10});
        bonuses.push_back(
            {.content = text::cat("下级征", levyWords[kind], "加成：", warehouse.nextAddition, "%"), .color = "green"});
    }
    uiMod::richText(entries[kind], bonuses, {.size = 24}).anchor(0, 0).at(textX, -6);
}

void TreasuryBox::upgrade(const UpgradeChoice& choice) {
    callAction(&Action::upgrade, choice, guard([this, kind = choice.i] {
        musicMod::playMusic("common", "upgrade");
        // The card has to be rebuilt before the sprite is added, since the rebuilding removes all
        // children and would take the animation with it.
        refreshTreasury(kind);
        spriteMod::createSprite(entries[kind], {.sprName = "update_lv", .autoRemove = true}).setX(iconX).play();
    }));
}

}
