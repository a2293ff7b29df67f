// The lobby of a treasure-map team: the team record, its poll, and the captain's and members' commands.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon::treasureMap {

inline constexpr int dissolved = 1, waitingToStart = 2, started = 3;

struct LobbyMember {
    int index = 1;
    std::string headMark = "1001";
    std::string name{};
    int areaId = 1;
    double power = 0;
    bool isSelf = false;
};

struct Friend {
    Json userId = "";
    std::string name{};
    int areaId = 1;
    int headId = 1001;
    int headWearId = 1;
    double power = 0;
    bool isInvited = false;
};

struct FriendData {
    std::vector<Friend> localArea;
    std::vector<Friend> crossArea;
};

class Model : public ActivityModel {
public:
    /// `hubRoomId` stands in when the record has none.
    void init(const Json& teamData, const Json& hubRoomId = {});

    void request_updateTreasureMap(Fn<void(std::optional<int> state)> funcCallBack);
    void request_enterTreasureMap(Fn<void(const Json& gameData)> funcCallBack, Fn<void()> onFail = {});
    void request_moveOutTeam(int index, Fn<void()> funcCallBack);
    void request_exitTeam(Fn<void()> funcCallBack);
    void request_startGame(Fn<void()> funcCallBack);
    void request_enterInviteFriendList(Fn<void(const FriendData&, UnixStamp cooldownEnd)> funcCallBack);
    void request_inviteFriend(const Json& userId, int friendType, Fn<void()> funcCallBack);
    void request_inviteUnion(Fn<void(UnixStamp cooldownEnd)> funcCallBack);

    Json teamId = 1;
    std::string mapName{};
    double bossPower = 0;
    bool isCaptain = false;
    double averagePower = 0;
    double needPower = 0;
    std::optional<AwardTuple> needTreasureMapItem;
    Json roomId{};
    std::vector<LobbyMember> teamList;
    int state = waitingToStart;
    FriendData friendData;
};

}
