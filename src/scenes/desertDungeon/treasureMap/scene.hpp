// The treasure-map lobby: the team of a used map, its poll, expelling, inviting friends and the union, starting and
// leaving. It hands the started game to the team game.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/treasureMap/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::treasureMap {

struct Action {
    virtual ~Action() = default;
    virtual void goBack() = 0;
    virtual void moveOutTeam(int index) = 0;
    virtual void exitTeam() = 0;
    virtual void startGame() = 0;
    virtual void enterInviteFriendList() = 0;
    virtual void inviteFriend(const Json& userId, int friendType, Fn<void()> funcCallBack) = 0;
    virtual void inviteUnion(Fn<void(UnixStamp cooldownEnd)> funcCallBack) = 0;
    /// The friend lists as the invitations so far have left them.
    virtual FriendData getFriendData() = 0;
};

class LobbyView : public ActivityView<Action> {
public:
    LobbyView(Group parent, Delegate<Action> delegate);
    void load(const Model& model);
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

class LobbyScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    void resumeScene() override {}
    void destroy() override;

    void goBack() override;
    void moveOutTeam(int index) override;
    void exitTeam() override;
    void startGame() override;
    void enterInviteFriendList() override;
    void inviteFriend(const Json& userId, int friendType, Fn<void()> funcCallBack) override;
    void inviteUnion(Fn<void(UnixStamp cooldownEnd)> funcCallBack) override;
    FriendData getFriendData() override { return model->friendData; }

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    void startUpdate();
    void stopUpdate();
    void updateTreasureMap();
    void enterGame();
    /// The poll stops and the notice opens; closing it goes back to the hub.
    void createMoveOutedTeamView();
    void createDismissedTeamView();

    Ref<LobbyView> lobbyView;
    bool isShown = false;
    bool isUpdating = false;
    Timer pollTimer;
};

}
