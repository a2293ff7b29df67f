// The crown-prince duel's state and its eleven commands. The scene holds it for one visit; the views read its state.
#pragma once

#include <map>

#include "scenes/croPrinceFight/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace croPrinceFight {

/// What the duel knows. The views keep a reference and see every later change.
struct DataT {
    std::optional<My> my;        ///< none until the enter reply
    std::optional<Enemy> enemy;  ///< none: no opponent is matched
    std::optional<Notice> notice;
    Count totalFightTimes = 0;  ///< the cap of sorties
};

/// The older numbered names of the commands, by which the model knows them; only the dotted ones are sent.
struct ServerCmd {
    std::string old;
    std::string newCmd;
};
const std::map<std::string, ServerCmd>& tNewServerCmd();
std::string getNewServerCmd(const std::string& cmd);
inline bool isNewServer() { return true; }

/// The card pool of a winning streak.
const Awards& getRewardInfo();
/// Whether the pool's draw shows its award doubled: the configuration's `isDouble` beside the pool.
bool isDoubleReward();
/// The four talents and the four trained additions of the crown prince.
double getPrinceTotalTalent();
int isOurArea(int areaID);
/// The notices, highest streak first, then the later date, then the later time; ties keep their order.
std::vector<Notice>& sortNoticeItem(std::vector<Notice>& data);

/// What "RoyalWar.Fight" tells of the fight.
struct FightReply {
    Json body;
    std::optional<AwardTuple> comboAward;  ///< `My` position 2
};

class Model : public ActivityModel {
public:
    Model();

    DataT& getData() { return dataT; }
    /// 1 without a notice, else 2.
    int judgeNoticeStatus() const { return dataT.notice ? 2 : 1; }
    /// Gives back the sorties of every full hour since the last one, up to the cap.
    void addFightTimes();

    void requireEnterFight(Outcome<> outcome);
    /// The attack, defence and history boards, in that order.
    void requireRankData(Outcome<std::vector<Board>> outcome);
    void requireToFight(Outcome<FightReply> outcome, bool isChallenge);
    void requireUseArrow(Count useNum, Outcome<> outcome);
    void requireVisitInfo(Outcome<std::vector<DefendMessage>> outcome);
    /// One message's arrow, or every one with 0; gives the arrows received.
    void requireVisitReward(const Json& type, Outcome<Count> outcome);
    void requireTimeOut(Outcome<> outcome);
    void requireNoticeDetail(Outcome<std::vector<Notice>> outcome);
    /// Gives `Fight`: 1 accepted.
    void requireChallenge(int EnemyAreaType, const Json& EnemyUserID, Outcome<int> outcome);
    /// The drawn award, with the player's prince or minister, is booked once the server has granted it.
    void requreComboWinAward(const AwardTuple& won, int ministerID, Outcome<> outcome);
    /// Gives `Status`: 1 the sortie is approved.
    void requireAllowFight(Outcome<int> outcome);

private:
    /// A reply without `Body` reaches `onBody` as an empty one.
    template <class... Results>
    void send(const std::string& legacyId, Json fields, const Outcome<Results...>& outcome, BodyHandler onBody) {
        request(NetParams{.data = commandOf(legacyId, std::move(fields)),
                          .isNewServer = isNewServer(),
                          .funcCallBack =
                              [onBody = std::move(onBody)](const Json& reply) {
                                  onBody(reply.has("Body") ? reply["Body"] : Json::object());
                              }},
                outcome);
    }
    /// The command on the server that the player is on, with his id and area.
    Json commandOf(const std::string& legacyId, Json fields) const;
    void readDN(const Json& body);

    DataT dataT;
};

}
