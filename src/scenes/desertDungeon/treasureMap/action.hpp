// All that the treasure-map lobby's view and its pop-ups may ask of their scene.
#pragma once

#include "scenes/desertDungeon/treasureMap/model.hpp"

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

}
