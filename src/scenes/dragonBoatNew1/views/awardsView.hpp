// The race's rewards: the personal and the team distance tiers, and the exchange of race score for items.
#pragma once

#include <deque>

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/dragonBoatNew1/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonBoatNew1 {

class AwardsView : public ActivityView<Action> {
public:
    AwardsView(Group parent, Delegate<Action> delegate, RewardData awardsData, Fn<void()> refreshFunc);

    /// The marks of the two distance tabs.
    void updateAwardViewRedDot();

private:
    struct TrackList {
        Ref<ScrollView> list;
        std::vector<int> shownRows;  ///< positions of the tiers that the list holds, in its order
        std::deque<int> hidden;      ///< positions of the tiers that a claim has yet to reveal
    };

    void addTrackTab(Group page, TrackKind kind);
    /// Lays the tiers shown anew, each made as it comes near the window.
    void stackRows(TrackKind kind);
    Group addRow(TrackKind kind, int position);
    void receive(TrackKind kind, int position, const gameUiMod::ClaimButton& claim);
    void revealAfter(TrackKind kind, int claimed);
    void addExchangeTab(Group page);
    void addCard(Group content, std::size_t index);
    void toast(const std::string& words) const;
    void close();

    RewardData awardsData;
    Fn<void()> refreshFunc;
    Widget<tabPanel::TabPanel> panel;
    Rect area;
    std::map<TrackKind, TrackList> tracks;
    Count score = 0;  ///< the exchange tab's own copy, lowered by each price paid
    Text headerScore;
};

}
