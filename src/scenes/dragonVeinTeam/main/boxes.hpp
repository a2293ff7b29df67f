// The boxes that the hub's actions open in the scene's group. Each keeps its own copy of what it shows, and nothing
// in it refreshes by itself.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/dragonVeinTeam/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinTeam {

/// "开启龙晶原石": what a stone gave, in the player's own place. A tap on its mask closes it and calls `maskListener`.
void createTreasureBoxView(Group parent, const StoneResult& result, int place, Fn<void()> maskListener);

/// "申请信息": the join requests, agreed to or refused one by one. Closing tells whether rows are left.
class ApplyInfoView;
class TeamInfoView;
class JoinTeamView;
class CreateTeamView;

Ref<ApplyInfoView> createApplyInfoView(Group parent, Delegate<Action> delegate, std::vector<Applicant> applyList,
                                       Fn<void(bool)> onClose);
Ref<TeamInfoView> createTeamInfoView(Group parent, Delegate<Action> delegate, TeamRecord record);
Ref<JoinTeamView> createJoinTeamView(Group parent, Delegate<Action> delegate, const std::vector<TeamEntry>& teamList);
Ref<CreateTeamView> createCreateTeamView(Group parent, Delegate<Action> delegate, bool isPool);

class ApplyInfoView : public ActivityView<Action> {
public:
    ApplyInfoView(Group parent, Delegate<Action> delegate, std::vector<Applicant> applyList, Fn<void(bool)> onClose);

private:
    Object addRow(int index);
    void removeRow(Object row);

    std::vector<Applicant> applyList;
    std::vector<Object> rows;  ///< beside `applyList`
    Ref<ui::ScrollList> list;
    Group emptyNote;
};

/// "队伍信息": the members, the total score, and for the captain the join requests and free join.
class TeamInfoView : public ActivityView<Action> {
public:
    TeamInfoView(Group parent, Delegate<Action> delegate, TeamRecord record);

private:
    void addCaptainControls(Group content, double y);
    void showMembers();

    TeamRecord record;
    Text memberCount;
    Text totalScore;
    Group table;
    Widget<myWidget::Button> applyButton;
    Widget<gameUiMod::CheckBox> freeJoinBox;
};

/// "加入队伍": the teams open to the player, and a random join.
class JoinTeamView : public ActivityView<Action> {
public:
    JoinTeamView(Group parent, Delegate<Action> delegate, const std::vector<TeamEntry>& teamList);

private:
    Object addRow(const TeamEntry& team);
};

/// "创建队伍": a name as typed, and whether anyone may join freely.
class CreateTeamView : public ActivityView<Action> {
public:
    CreateTeamView(Group parent, Delegate<Action> delegate, bool isPool);

private:
    bool isFreeJoin = false;
};

}
