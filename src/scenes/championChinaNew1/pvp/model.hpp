// The occupation of one tripod: the enter record, the poll, and the player's commands.
#pragma once

#include <unordered_map>

#include "scenes/championChinaNew1/loop.hpp"
#include "scenes/championChinaNew1/pvp/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace championChinaNew1::pvp {

class Model : public ActivityModel {
public:
    explicit Model(int tripodId) { enterData.tripodId = tripodId; }

    void request_enter(Outcome<> outcome);
    /// Silent, but for the poll after four refusals in a row; a reply older than the last applied one is dropped.
    void request_loopEnter(Outcome<> outcome, LoopOptions options = {});
    void request_occupy(Outcome<> outcome);
    void request_dispatch(int ministerId, Outcome<> outcome);
    void request_oneKey_dispatch(int dispatchType, Outcome<> outcome);
    void request_revive(int ministerId, Outcome<> outcome);
    /// Its success gives the protection's new remaining seconds, none when the reply names none.
    void request_useBaGuaMirror(Outcome<std::optional<Count>> outcome);

    const EnterData& getEnterData() const { return enterData; }
    const OccupyInfo& getOccupyInfo() const { return occupyInfo; }
    const ResultInfo& getResultInfo() const { return resultInfo; }
    const std::optional<RoleProgress>& getRoleProgress() const { return roleProgress; }
    bool judgeIsMyRankIsOccuping() const;
    MinisterList getMinisterList() const { return ministerList; }
    /// An empty record for a minister not in the list.
    Minister getSingleMinisterData(int ministerId) const;
    /// The front of a queue: 1 the attackers, 2 the defenders, any other camp nobody.
    std::vector<Fighter> getFightSequence(int camp = 1) const;
    /// The keys of the living entries of that camp's whole queue; none for another camp.
    const HeadKeys& getAliveKeys(int camp = 1) const;
    int getDieNums(int camp = 1) const;
    /// 1 when the attackers lost fewer, 2 when more, either at random on a tie.
    int getBumpDir() const;
    Count getStartPvpCd() const { return startPvpCd; }
    void setStartPvpCd(Count seconds) { startPvpCd = seconds; }

private:
    /// Writes a field of the record only when it already holds a value: the fields with an initial value (the
    /// permission, the poll period and the poll's own counts) always do.
    template <class T, class V>
    static void setEnterData(T& field, V value) {
        if constexpr (requires { field.has_value(); }) {
            if (!field) return;
        }
        field = std::move(value);
    }
    /// The same for a field of that minister's entry.
    void setMinisterData(int ministerId, std::optional<int> Minister::*field, std::optional<int> value);
    Json command(std::string_view cmd, Json fields = Json::object()) const;
    /// The record, the player's own charge (both capped) and whether the occupier changed.
    void takeOccupyInfo(const Json& info);
    void takeResultAndProgress(const Json& body);
    void takeFightSequence(const Json& sequence);
    void recountMinisters();
    Minister* minister(int ministerId);
    Count capped(Count charge) const;

    EnterData enterData;
    Count startPvpCd = 0;
    OccupyInfo occupyInfo;
    ResultInfo resultInfo;
    std::optional<RoleProgress> roleProgress;
    MinisterList ministerList = std::make_shared<std::vector<Minister>>();
    /// Where each minister id first stands in the list, as far as it was last read.
    std::unordered_map<int, std::size_t> positionOf;
    std::size_t indexedSize = 0;
    FightSequence fightSequence;
    std::optional<std::string> previousOccupierId;
};

}
