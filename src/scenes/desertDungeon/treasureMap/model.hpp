// The lobby of a treasure-map team: the team record, its poll, and the captain's and members' commands.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon::treasureMap {

inline constexpr int dissolved = 1, waitingToStart = 2, started = 3;
/// Members stand in slots 1 to 3.
inline constexpr int lobbySlots = 3;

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

/// The team record that the lobby is opened with.
struct TeamData {
    Json teamId = 1;
    std::string mapName{};
    double bossPower = 0;
    bool isCaptain = false;
    double averagePower = 0;
    double needPower = 0;
    std::optional<AwardTuple> needTreasureMapItem;
    Json roomId{};
    std::vector<LobbyMember> teamList;
};

class Model : public ActivityModel {
public:
    /// `hubRoomId` stands in when the record has none.
    void init(const Json& teamData, const Json& hubRoomId = {});

    /// Silent; a refusal or no reply fails at once.
    void request_updateTreasureMap(Outcome<int> outcome);
    void request_enterTreasureMap(Outcome<Json> outcome);
    void request_moveOutTeam(int index, Outcome<> outcome);
    void request_exitTeam(Outcome<> outcome);
    void request_startGame(Outcome<> outcome);
    /// The friends and the end of the union share's cooldown.
    void request_enterInviteFriendList(Outcome<FriendData, UnixStamp> outcome);
    void request_inviteFriend(const Json& userId, int friendType, Outcome<> outcome);
    void request_inviteUnion(Outcome<UnixStamp> outcome);

    TeamData teamData;
    int state = waitingToStart;
    FriendData friendData;
};

}
