// The claim button that turns into the "claimed" stamp.
#pragma once

#include "host/kit/myWidget.hpp"

namespace gameUiMod {

inline constexpr const char* claimedStampPath = "assets/unpack/stamp/geted.png";

/// A claim button with the stamp in its place, the stamp under it: one of the two shows.
struct ClaimButton {
    Widget<myWidget::Button> button;
    Image stamp;

    /// The stamp in place of the button, or the button alone.
    void showClaimed(bool isClaimed = true) const {
        button.setVisible(!isClaimed);
        stamp.setVisible(isClaimed);
    }
};

/// Both at `place` in `parent`, showing the button or, when `isClaimed`, the stamp. `button.onRelease` may come later,
/// through `setOnRelease`, for a listener that needs the two.
ClaimButton newClaimButton(Group parent, Point place, const myWidget::ButtonOptions& button, bool isClaimed = false,
                           const std::string& stampPath = claimedStampPath);

}
