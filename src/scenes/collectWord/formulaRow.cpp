/*
 * Lays out one recipe as prize, equals sign, needed words and a button, in a box whose height
 * grows with the lines of words. The row shares the recipe object with the model, so limits
 * changed by an exchange are seen when the refresh methods run again. Those methods only read the
 * recipe and the item counts and restyle existing widgets; the icons are made once, in the
 * constructor. The button hands the recipe and this row to the delegate, which runs the exchange.
 */
#include "scenes/collectWord/formulaRow.hpp"

#include <algorithm>
#include <span>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/layout.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/collectWord/wordList.hpp"

namespace collectWord {
namespace {

constexpr double oneLineHeight = 180, linePitch = 80;
constexpr int needsInLine = 3;
/// The lines of words that a recipe's row holds at most, far more than any recipe needs: the row is made whole once
/// it comes near the window, and the exchange still weighs every word needed.
constexpr int mostNeedLines = 8;
constexpr double prizeX = 72, equalsX = 141, firstNeedX = 196, needPitch = 100, buttonX = 568;

// 8 lines of 3 words, so at most 24 icons.
constexpr std::size_t mostNeedsShown = std::size_t{mostNeedLines} * needsInLine;

bool isShort(const AwardTuple& need) { return goodsAwardMod::GetGoodsNum(need) < need.num; }

}

FormulaRow::FormulaRow(Group parent, Delegate<Action> delegate, std::shared_ptr<const Formula> shown, Phase phase)
    : ActivityView(parent, delegate), formula(std::move(shown)), phase(phase) {
    // Rounds up to whole lines, with at least one for an empty recipe. For 4 needs, (4 + 3 - 1) /
    // 3 gives 2 lines and a height of 180 + 80 = 260.
    const int lines = std::max(
        1, static_cast<int>((std::min(formula->needItems.size(), mostNeedsShown) + needsInLine - 1) / needsInLine));
    const double height = oneLineHeight + linePitch * (lines - 1);
    const std::string box = isShowAreaLimit() ? "junjichu_box2.png" : "junjichu_box1.png";
    uiMod::createRegularNinePatchImage(root, {"assets/unpack/box_new/" + box, width, height}).anchor(0, 0);

    const double middle = height / 2;
    if (formula->aimsItem)
        headMod::newAwardItem(root, {.award = *formula->aimsItem, .width = 90, .hideSprite = true}).at(prizeX, middle);
    uiMod::newText(root, {"=", 34, "newColor2"}).at(equalsX, middle);
    addNeeds(lines, middle);
    addControls(middle);

    // These need the icons, button, stamp and texts made just above.
    updateItemState();
    showLimits();
    isShowExchangeBtn();
}

void FormulaRow::addNeeds(int lines, double middle) {
    // Centres the block of lines on the middle. With 2 lines and a middle of 130, the lines stand
    // at 90 and 170.
    const Point first{firstNeedX, middle - linePitch * (lines - 1) / 2};
    const std::size_t shown = std::min(formula->needItems.size(), mostNeedsShown);
    for (int index = 0; const AwardTuple& need : std::span(formula->needItems).first(shown)) {
        const Point place = first + Point{index % needsInLine * needPitch, index / needsInLine * linePitch};
        // An item that is no word yields 0 and gets no chance line in its details.
        const Json chance = callAction(&Action::getWordProbability, need.smallType);
        needIcons.push_back(headMod::newAwardItem(root, {.award = need,
                                                         .width = 65,
                                                         .hideSprite = true,
                                                         .extraDetail = chance == 0 ? Rich{} : chanceLine(chance),
                                                         .onDetailClose = guard([this] { updateItemState(); })})
                                .at(place));
        // The index moves on here, and the comparison keeps a plus from following the last icon.
        if (++index < static_cast<int>(shown))
            uiMod::newText(root, {"+", 30, "newColor2"}).at(place + Point{needPitch / 2, 0});
    }
}

void FormulaRow::addControls(double middle) {
    const auto exchange = [this] { callAction(&Action::showComposePop, *formula, this); };
    button = myWidget::newButton(root, {.normal = 17, .label = {"兑  换"}, .width = 160, .onRelease = exchange})
                 .at(buttonX, middle);
    stamp = imgMod::newImage(root, "assets/unpack/stamp/exchanged.png").at(buttonX, middle).setVisible(false);
    personLimit = uiMod::newText(root, {"", 21, "newColor4"}).at(buttonX, middle + 60);

    areaBar = display::newGroup(root).at(124, 22);
    imgMod::newImage(areaBar, "assets/unpack/box_bar/area_limit_bar.png");
    areaLimit = uiMod::newText(areaBar, {"", 20});
}

void FormulaRow::updateItemState() const {
    // Icons were added in the order of the needs, so one index serves both lists. The loop runs
    // over the icons, since there may be fewer of them than needs.
    for (std::size_t index = 0; index < needIcons.size(); ++index)
        func::setGray(needIcons[index], isShort(formula->needItems[index]));
}

void FormulaRow::showLimits() const {
    setPersonLimitNum(formula->personalLimit);
    setAreaLimitNum(formula->areaLimit);
    personLimit.setVisible(isShowPersonLimit());
    areaBar.setVisible(isShowAreaLimit());
}

void FormulaRow::setPersonLimitNum(Count allowance) const { personLimit.setText(text::cat("个人限购：", allowance)); }

void FormulaRow::setAreaLimitNum(const Formula::AreaLimit& stock) const {
    // The text is left as it was if either number is missing; the bar is hidden in that case
    // anyway.
    if (stock.cur && stock.max) areaLimit.setText(text::cat("区服限购：", *stock.cur, "/", *stock.max));
}

// Weighs the whole list of needs, including those beyond the icons shown.
bool FormulaRow::exchangeBtnIsGray() const { return std::ranges::any_of(formula->needItems, isShort); }

void FormulaRow::isShowExchangeBtn() const {
    // Before the start the button is grey whatever the player owns, and the stamp keeps its hidden
    // state from construction.
    if (phase == Phase::notStarted) return button->setIsGray(true);
    // Only 0 means used up; the unlimited value is -1 and keeps the button.
    const bool isUsedUp = formula->personalLimit == 0;
    // A missing stock does not equal 0, so a recipe without a server limit is not greyed for it.
    // Stock running out only greys the button, while a spent personal allowance replaces it with
    // the stamp.
    button.setVisible(!isUsedUp)->setIsGray(exchangeBtnIsGray() || formula->areaLimit.cur == 0);
    stamp.setVisible(isUsedUp);
}

}
