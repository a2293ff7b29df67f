// The team hub's frame and its two contents: the make-team view while the player has no team, the five member
// columns while he has one. The boxes that the actions open are in boxes.hpp.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/dragonVeinTeam/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinTeam {

/// The picture of a crystal of a type in a member's place, 1 to 5.
std::string crystalImage(int place, int type);

/// The countdown bar's text at `now`.
std::string cdText(const HubModel& model, UnixStamp now);

/// What `load` puts in the frame. Its buttons keep the state that the activity time had when it was built.
class TeamContent : public ActivityView<Action> {
public:
    using ActivityView::ActivityView;

    void updateCdtime(std::string_view text) const { cdTime.setText(text); }

protected:
    void addCdBar(double y);

private:
    Text cdTime;
};

class MakeTeamView : public TeamContent {
public:
    MakeTeamView(Group parent, Delegate<Action> delegate);
};

class TeammateListView : public TeamContent {
public:
    TeammateListView(Group parent, Delegate<Action> delegate, const std::vector<Teammate>& teammateList, Count power);

    Widget<myWidget::Button> btnTeamInfo;

private:
    void addColumn(int place, const Teammate* mate);
    void addCrystals(Group column, int place, const Teammate& mate, double top, double height);
    void addButtons(Count power);

    Count myPlace = 0;
};

Ref<MakeTeamView> createMakeTeamView(Group parent, Delegate<Action> delegate);
Ref<TeammateListView> createTeammateListView(Group parent, Delegate<Action> delegate,
                                             const std::vector<Teammate>& teammateList, Count power);

class HubView : public ActivityView<Action> {
public:
    HubView(Group parent, Delegate<Action> delegate);

    /// After a successful Enter: the content from the model, anew.
    void load(const HubModel& model);
    void updateCdtime(const HubModel& model) const;
    void updateRedPoint(std::optional<bool> isRedPoint, std::optional<bool> isHasApply) const;

    Widget<gameUiMod::Board> gView;
    Ref<TeamContent> gContent;
    Widget<myWidget::Button> btnReward;
    Widget<myWidget::Button> btnTeamInfo;

private:
    Widget<myWidget::Button> rankScoreBtn;
};

}
