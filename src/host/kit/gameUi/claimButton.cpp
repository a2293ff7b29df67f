/*
 * Builds the stamp before the button at the same point, so that the button lies over it, and
 * `showClaimed` then hides one of them.
 */
#include "host/kit/gameUi/claimButton.hpp"

#include "host/kit/imgMod.hpp"

namespace gameUiMod {

ClaimButton newClaimButton(Group parent, Point place, const myWidget::ButtonOptions& button, bool isClaimed,
                           const std::string& stampPath) {
    ClaimButton claim;
    claim.stamp = imgMod::newImage(parent, stampPath).at(place);
    claim.button = myWidget::newButton(parent, button).at(place);
    claim.showClaimed(isClaimed);
    return claim;
}

}
