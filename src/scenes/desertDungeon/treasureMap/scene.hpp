// The treasure-map lobby: the team of a used map, its poll, expelling, inviting friends and the union, starting and
// leaving. It hands the started game to the team game.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/treasureMap/view.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::treasureMap {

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
    /// One answer of the poll, while it is on: whether it asks again.
    Poll::Next handleState(int state);
    void enterGame();
    /// The poll stops and the notice opens; closing it goes back to the hub.
    void createMoveOutedTeamView();
    void createDismissedTeamView();

    Ref<LobbyView> lobbyView;
    bool isShown = false;
    /// The poll of the team, 1000 ms after each answer.
    static constexpr Millis pollGap = 1000;
    Poll isUpdating{Pace::afterReply, pollGap};
};

}
