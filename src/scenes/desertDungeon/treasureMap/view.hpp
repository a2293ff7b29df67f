// The lobby's screen: the boss power panel, the three slots, the power line, the captain's and the members' buttons,
// the chat bar, and the lobby's boxes (the start and exit questions, the waiting band, the notices, the invitations).
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/treasureMap/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::treasureMap {

class LobbyView : public ActivityView<Action> {
public:
    LobbyView(Group parent, Delegate<Action> delegate);
    void load(const TeamData& teamData);
    void updateTeamList(const std::vector<LobbyMember>& members);
    void updatePowerTip(double averagePower, double needPower);
    void createWaitEnterGameView();
    void createInvitationListView(const FriendData& friendData, UnixStamp cooldownEnd);
    void createExitView(bool isCaptain, Fn<void()> onConfirm);
    void createStartView();
    void createNoticeView(const std::string& text);

private:
    struct Slot {
        Group group;
        std::string headMark;
        Group figure;
        Group info;
    };
    void fillFriendTab(Group list, const std::vector<Friend>& friends, int friendType);

    Widget<gameUiMod::Board> frame;
    Group bossPanel;
    bool isPanelSliding = false;
    bool isPanelShown = true;
    std::map<int, Slot> slots;
    bool isCaptain = false;
    Group powerLine;
    Widget<myWidget::Button> btnStart;
    Group waitBand;
    Timer inviteTimer;
};

}
