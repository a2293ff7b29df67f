/*
 * Draws one tier at a height that fits its awards and runs its claim. The card works on its own
 * copy of the tier, so after a successful claim it marks that copy itself, while the model marks
 * the one in its list. The button's look is set by showClaimState, which needs the current count
 * from outside.
 */
#include "scenes/collectLaud/tierCard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/nineSlice.hpp"

namespace collectLaud {
namespace {

constexpr double oneRowHeight = 191;
constexpr Point aimPlace{34, 36};
constexpr int aimSize = 28;
constexpr double dividerY = 66;
constexpr int iconsInRow = 4;
// The pitch runs from one icon's middle to the next, so the gap between icons is 100 - 82 = 18.
constexpr double iconPitch = 100, iconWidth = 82;
constexpr Point firstIcon{76, 124};
constexpr double claimX = 560;
constexpr int claimLook = 17;  ///< red

double cardHeight(std::size_t awardCount) {
    // The cast comes before the subtraction, since an unsigned 0 - 1 would wrap round. Four awards
    // give 3 / 4 = 0 further rows and a height of 191, five give 291, nine give 391, and none
    // gives 191.
    const int furtherRows = std::max(0, static_cast<int>(awardCount) - 1) / iconsInRow;
    return oneRowHeight + furtherRows * iconPitch;
}

}

TierCard::TierCard(Group parent, Delegate<Action> delegate, Tier shown)
    : ActivityView(parent, delegate), tier(std::move(shown)) {
    // Reads the member, because shown has already been moved from.
    const double height = cardHeight(tier.awards.size());
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = width,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(root, {text::cat("点赞人数：", tier.aimLaud), aimSize}).anchor(0, 0.5).at(aimPlace);
    imgMod::newImage(root, "assets/unpack/other_new/divide_line.png").at(width / 2, dividerY);
    addAwards();

    // Half of the added height keeps the button level with the middle of the icon rows: y is 124
    // for one row and 174 for two.
    const Point claimPlace{claimX, firstIcon.y + (height - oneRowHeight) / 2};
    claimButton = gameUiMod::newClaimButton(
        root, claimPlace, {.normal = claimLook, .label = {"领  取"}, .onRelease = [this] { claim(); }});
}

void TierCard::addAwards() {
    headMod::newAwardGrid(root, tier.awards,
                          {.item = {.width = iconWidth}, .numOfLine = iconsInRow, .gap = iconPitch - iconWidth})
        .setAnchorChildren(false)
        .at(firstIcon);
}

void TierCard::showClaimState(Count curLaud) {
    const bool isClaimed = tier.state == TierState::claimed;
    claimButton.showClaimed(isClaimed);
    claimButton.button->setIsGray(curLaud < tier.aimLaud);
}

void TierCard::claim() {
    callAction(&Action::getAward, tier.index, guard([this](const Awards& awards) {
        tier.state = TierState::claimed;
        // The tier's own aim serves as the count, as it is enough to keep the button from turning
        // grey without knowing the real total.
        showClaimState(tier.aimLaud);
        gameUiMod::createCongratulationView({.tAward = awards});
    }));
}

}
