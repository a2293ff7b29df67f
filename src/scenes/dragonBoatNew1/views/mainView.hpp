// The race's hub: the dates and the phase, forming or managing the boat team, and the ways into the race, the shop
// and the rewards.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/dragonBoatNew1/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonBoatNew1 {

class MainView : public ActivityView<Action> {
public:
    /// Builds the background board, which shows until the first Enter has been handled.
    MainView(Group parent, Delegate<Action> delegate);

    /// Fills the hub from the race's records.
    void load();
    /// After a race: the team area and the award mark.
    void updateView();
    /// The repeating timers of the phase line and the enter button, which the overlay stops when it hides.
    std::vector<Timer> tDragonTmr;

private:
    void createPreBgView();
    bool isOverlayShown() const;
    void refreshPreCenterView();
    void createAtyTimeTip();
    void createActyPhaseTip(Text line);
    void createEnterBtn();
    void createActivityAwardBtn();

    void noTeamView();
    void createTeamView();
    void randomTeamView();
    void searchTeamView();
    Group createCountGWithMoji(Point place, CdKey key, std::string_view label, bool showsZero, Fn<void()> onEnded);

    void refreshHasTeamView();
    void hasTeamView();
    void createTeamMemberView(Group area, double top, const TeamInfo& team);
    void placeTeamName(const std::string& name);
    void createRenameView();
    void createRequireView(const std::vector<Applicant>& list);
    void randomSwitch(Group area, Point place, const TeamInfo& team);
    void refreshTeam();

    Group content;
    Group teamArea;
    Widget<myWidget::Button> btnReward;
    // The team's name, its underline and the captain's edit icon, which a rename redraws.
    Text nameText;
    Object nameLine;
    Widget<myWidget::Button> editIcon;
};

}
