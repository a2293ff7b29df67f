// The texts and buttons around the board: purse, period, points to go, dice left, and the ways to gain more.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/chess/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace chess {

class Header : public ActivityView<Action> {
public:
    /// Builds the resource line, which needs no reply.
    Header(Group parent, Delegate<Action> delegate);

    void fill(std::shared_ptr<const Visit> shown, Fn<void()> onUpgrade);
    /// Rolls the points, and the points to go, to their new values.
    void updateInfo(Count nextLvPoint) const;
    void showDiceCount() const;
    void showNextLv(Count nextLv) const;

    Widget<myWidget::Button> upgradeButton;

private:
    void addPeriod() const;
    void addButtons(Fn<void()> onUpgrade);
    void addStateLine() const;
    void addClaimCountdown();
    void offerAdvert() const;

    std::shared_ptr<const Visit> visit;
    Text gold;
    Text points;
    Text pointsToGo;
    Text diceCount;
    Widget<myWidget::Button> achieveButton;
    Timer countdown;
};

}
