// The dice board game: a piece walks round three boards, and every landing gives an award and points.
#pragma once

#include "scenes/chess/records.hpp"

namespace chess {

/// All that the board's views may ask of their scene.
struct Action {
    virtual void showNotice(NoticeType type, const Json& id, Fn<void(const NoticePage&)> onPage) = 0;
    virtual void roll(Fn<void(const ThrowResult&)> onMove, Fn<void()> onStop) = 0;
    /// A throw was accepted (-1), or an advert gave dice.
    virtual void addDice(Count count) = 0;
    /// A landing is about to be presented.
    virtual void payLanding() = 0;
    virtual void getBoxContent(Place place, Fn<void(const Awards&)> onContent) = 0;
    virtual void selectBoxAwards(const std::vector<int>& choice, Fn<void(const Prize&)> onOpened,
                                 Fn<void()> onError) = 0;
    /// Declining sends nothing, but keeps the upgrade box from opening by itself on later visits.
    virtual void chessUpgrade(bool isAccepted, Fn<void(Count nextLv)> onUpgraded) = 0;
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goAwardHistory() = 0;
    virtual void goAchieve() = 0;
};

}
