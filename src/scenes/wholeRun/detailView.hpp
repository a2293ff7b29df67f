// One race: its rewards, the countdown through its three phases, and the claim.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/text.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/wholeRun/action.hpp"

namespace wholeRun {

class DetailView : public ActivityView<Action> {
public:
    /// The position in the store picks the title.
    DetailView(Group parent, Delegate<Action> delegate, Race shown, int position);

private:
    void addBrackets(Rect area);

    void startRace();
    void startSettlement();
    void startClaimPeriod();
    void close();
    /// The next phase begins on the tick after the one that showed zero.
    void countDown(const std::string& words, Stamp2010 until, void (DetailView::*nextPhase)());
    void showCountdown(const std::string& words, const std::string& time) const;

    void setStatus(RaceStatus next);
    void drawClaimControl();
    void onClaimed(const Claim& claim);
    void stampAndShow(const Claim& claim);

    const Race race;
    std::optional<RaceStatus> status;
    Group countdownLine;
    Group claimControl;
    Timer ticking;
    Count remaining = 0;
};

}
