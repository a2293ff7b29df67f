#include "scenes/collectLaud/tierCard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/nineSlice.hpp"

namespace collectLaud {
namespace {

constexpr double oneRowHeight = 191;
constexpr int iconsInRow = 4;
constexpr double iconPitch = 100;
constexpr Point firstIcon{76, 124};
constexpr double claimX = 560;

double cardHeight(std::size_t awardCount) {
    const int furtherRows = std::max(0, static_cast<int>(awardCount) - 1) / iconsInRow;
    return oneRowHeight + furtherRows * iconPitch;
}

}

TierCard::TierCard(Group parent, Delegate<Action> delegate, Tier shown)
    : ActivityView(parent, delegate), tier(std::move(shown)) {
    const double height = cardHeight(tier.awards.size());
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = width,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(root, {text::cat("点赞人数：", tier.aimLaud), 28}).anchor(0, 0.5).at(34, 36);
    imgMod::newImage(root, "assets/unpack/other_new/divide_line.png").at(width / 2, 66);
    addAwards();

    const Point claimPlace{claimX, firstIcon.y + (height - oneRowHeight) / 2};
    button =
        myWidget::newButton(root, {.normal = 17, .label = {"领  取"}, .onRelease = [this] { claim(); }}).at(claimPlace);
    stamp = imgMod::newImage(root, "assets/unpack/stamp/geted.png").at(claimPlace);
}

void TierCard::addAwards() {
    std::vector<Object> icons;
    for (const AwardTuple& award : tier.awards)
        icons.push_back(headMod::newAwardItem(root, {.award = award, .width = 82}));
    uiMod::gridLayout(
        icons,
        {.numOfLine = iconsInRow, .x = firstIcon.x, .y = firstIcon.y, .xPadding = iconPitch, .yPadding = iconPitch});
}

void TierCard::showClaimState(Count curLaud) {
    const bool isClaimed = tier.state == TierState::claimed;
    stamp.setVisible(isClaimed);
    button.setVisible(!isClaimed)->setIsGray(curLaud < tier.aimLaud);
}

void TierCard::claim() {
    callAction(&Action::getAward, tier.index, guard([this](const Awards& awards) {
        tier.state = TierState::claimed;
        showClaimState(tier.aimLaud);
        gameUiMod::createCongratulationView({.tAward = awards});
    }));
}

}
