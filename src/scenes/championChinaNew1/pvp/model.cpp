/*
 * Keeps the state of one tripod fight and talks to the server about it. Entering loads the whole
 * state, then the polls refresh occupier, ranks, minister states and both fight queues, while the
 * commands change the local ministers as soon as they succeed. Replies are read into plain
 * records, and the view draws from these through the getters at the end. Ministers are found by id
 * through an index that is checked against the list at each lookup, because the list may be sorted
 * or grow in between. A poll reply sent no later than the newest one already taken is dropped, so
 * older data cannot overwrite newer.
 */
#include "scenes/championChinaNew1/pvp/model.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "lib/common/bounded.hpp"
#include "lib/common/debugLog.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::pvp {
namespace {

constexpr int itemKind = 2;

// The monster id stays optional, so that a row without one is told apart from a row with id 0;
// `keyOf` depends on the difference.
Fighter readFighter(const Json& row) {
    return {.ministerId = row["ministerId"].integer(),
            .userId = row["userId"].string(),
            .state = row["state"].integer(),
            .isMyUnion = row["isMyUnion"].integer(),
            .monsterId = row["monsterId"].optInteger()};
}

int ministerOf(const Json& row) { return row["ministerId"].integer(); }

// A price needs at least four elements to be read. A shorter or empty one becomes no price at all,
// and `request_revive` then charges nothing.
Minister readMinister(const Json& row) {
    const Json& cost = row["reviveCost"];
    return {.ministerId = ministerOf(row),
            .dispatchState = row["dispatchState"].optInteger(),
            .fightValue = row["fightValue"].count(),
            .revives = row["revives"].integer(),
            .revivesMax = row["revivesMax"].integer(),
            .reviveCost = cost.size() >= 4 ? std::optional(readAward(cost)) : std::nullopt};
}

/// The front of a queue as its entries, and the keys of all its living entries: a row behind the front is read no
/// further than its state, unless it lives.
void readQueue(const Json& rows, std::vector<Fighter>& front, HeadKeys& alive) {
    // Both outputs are added to and not cleared, so they must come in empty. The keys cover the
    // rows behind the front too: a living minister pushed far back in a long queue is then not
    // taken for fallen.
    for (const Json& row : rows) {
        std::optional<HeadKey> key;
        if (front.size() < mostFrontKept) {
            const Fighter& entry = front.emplace_back(readFighter(row));
            if (entry.state == 1) key = keyOf(entry.ministerId, entry.userId, entry.monsterId);
        } else if (row["state"].integer() == 1) {
            key = keyOf(row["ministerId"].integer(), row["userId"].string(), row["monsterId"].optInteger());
        }
        if (key) alive.insert(std::move(*key));
    }
}

ResultInfo readResultInfo(const Json& info) {
    return {.areaId = info["areaId"].optInteger(),
            .name = info["name"].string(),
            .kingName = info["kingName"].optString(),
            .headId = info["headId"].optInteger(),
            .headWearId = info["headWearId"].optInteger(),
            .ministerId = info["ministerId"].optInteger(),
            .skinMark = info["skinMark"].optString(),
            .nobilityLv = info["nobilityLv"].optInteger(),
            .huaLingLv = info["huaLingLv"].optInteger(),
            .strongTimes = info["strongTimes"].integer()};
}

}

Json Model::command(std::string_view cmd, Json fields) const {
    Json data{{"cmd", cmd}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", enterData.tripodId}};
    for (const auto& [key, value] : fields.members()) data.set(key, value);
    return data;
}

// Until a maximum is known the charge passes unchanged. With a maximum of 3600, a charge of 4000
// becomes 3600.
Count Model::capped(Count charge) const {
    return enterData.replenishEnergyTimeMax ? std::min(charge, *enterData.replenishEnergyTimeMax) : charge;
}

// The pointer leads into `ministerList`, so it must not be kept across anything that sorts or
// extends the list. Null means that no entry has this id.
Minister* Model::minister(int ministerId) {
    std::vector<Minister>& list = *ministerList;
    // The view sorts the list in place, so a position is trusted only while it still holds its minister.
    if (positionOf.size() > list.size()) positionOf.clear();
    const auto found = positionOf.find(ministerId);
    if (found != positionOf.end() && found->second < list.size() && list[found->second].ministerId == ministerId)
        return &list[found->second];
    // A sort moves ministers but neither adds nor removes any, so an id absent from an index of
    // the same size is absent from the list. This spares a rebuild for each unknown id. It holds
    // just as long as whoever replaces entries in place clears the index, as `request_enter` does.
    if (found == positionOf.end() && indexedSize == list.size() && !positionOf.empty()) return nullptr;
    positionOf.clear();
    // Walks from the back so that the earliest entry of an id is written last and wins: ids 7, 9,
    // 7 leave 7 at position 0.
    for (std::size_t at = list.size(); at-- > 0;) positionOf[list[at].ministerId] = at;
    indexedSize = list.size();
    const auto again = positionOf.find(ministerId);
    return again == positionOf.end() ? nullptr : &list[again->second];
}

// The lookup may rebuild the index, hence the cast in a const method. An unknown id gives a
// default `Minister`, so the caller cannot tell it from an entry by a null. The result is a copy,
// and changing it does not touch the list.
Minister Model::getSingleMinisterData(int ministerId) const {
    const Minister* found = const_cast<Model*>(this)->minister(ministerId);
    return found ? *found : Minister{};
}

// Writes over a field that already holds a value. An unknown minister or an empty field is left as
// it is, while an empty `value` clears a filled one.
void Model::setMinisterData(int ministerId, std::optional<int> Minister::*field, std::optional<int> value) {
    if (Minister* entry = minister(ministerId); entry && (entry->*field)) entry->*field = value;
}

void Model::takeOccupyInfo(const Json& info) {
    occupyInfo = {.userId = info["userId"].optString(),
                  .name = info["name"].string(),
                  .replenishEnergyTime = capped(info["replenishEnergyTime"].count()),
                  .protectCd = info["protectCd"].count(),
                  .isUseBaguaMirror = info["isUseBaguaMirror"].integer(),
                  .attackerDispatchs = info["attackerDispatchs"].count(),
                  .defenderDispatchs = info["defenderDispatchs"].count()};
    // Written by every poll too: a visit that entered a free tripod follows the occupiers that come after.
    enterData.myReplenishEnergyTime = capped(info["myReplenishEnergyTime"].count());
    // Compares with the occupier of the previous call, so it must run before the next line stores
    // the new one. The first call gives 0, A followed by B gives 1, and B again gives 0, so the
    // flag lasts for one accepted reply. A followed by nobody counts as a change, nobody followed
    // by B does not.
    enterData.masterIsChange = previousOccupierId && previousOccupierId != occupyInfo.userId ? 1 : 0;
    previousOccupierId = occupyInfo.userId;
}

// Both parts are optional in a reply. Without an area id or a progress list the earlier result or
// progress stays in place.
void Model::takeResultAndProgress(const Json& body) {
    if (body["resultInfo"]["areaId"].exists()) resultInfo = readResultInfo(body["resultInfo"]);
    const Json& progress = body["roleProgress"];
    if (!progress["progressList"].exists()) return;
    // The rows in ascending rank, those of one rank in the reply's order; only the first that are kept are read.
    const Json& rows = progress["progressList"];
    // Pairs of rank and position in the reply. Pairs compare by position when ranks are equal,
    // which gives the reply's order although `partial_sort` is not stable: ranks 3, 1, 3 become
    // (3,0), (1,1), (3,2) and come out as rows 1, 0, 2.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(rows.size());
    for (const Json& row : rows) order.emplace_back(row["rankIndex"].integer(), order.size());
    // Sorting just up to here is enough, as the rows behind it are not read.
    const auto kept = order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), mostRanksKept));
    std::partial_sort(order.begin(), kept, order.end());
    RoleProgress read{.myUserId = progress["myUserId"].string()};
    for (auto entry = order.begin(); entry != kept; ++entry) {
        const Json& row = rows.items()[entry->second];
        read.progressList.push_back({.name = row["name"].string(),
                                     .replenishEnergyTime = row["replenishEnergyTime"].count(),
                                     .rankIndex = entry->first,
                                     .userId = row["userId"].string()});
    }
    roleProgress = std::move(read);
}

// Assigns a whole new record first, which empties the queues and the alive keys that `readQueue`
// then fills. Without that, the dead of earlier polls would still count as living.
void Model::takeFightSequence(const Json& sequence) {
    fightSequence = {.changeIndex = sequence["changeIndex"].optCount(),
                     .attackDeadNum = sequence["attackDeadNum"].optInteger(),
                     .defenderDeadNum = sequence["defenderDeadNum"].optInteger()};
    readQueue(sequence["attacker"], fightSequence.attacker, fightSequence.attackerAlive);
    readQueue(sequence["defender"], fightSequence.defender, fightSequence.defenderAlive);
}

// Counts afresh from the whole list, so it must run after the dispatch states of a reply have been
// written.
void Model::recountMinisters() {
    enterData.remainMinisters = 0;
    enterData.canReviveMinisters = 0;
    for (const Minister& each : *ministerList) {
        if (each.dispatchState == BUSY) ++enterData.remainMinisters;
        if (each.dispatchState == CAN_REVIVE) ++enterData.canReviveMinisters;
    }
}

void Model::request_enter(Outcome<> outcome) {
    request(command("Throne.EnterPVP"), outcome, [this, outcome](const Json& body) {
        // A reply without this field counts as allowed, whereas the times below keep their old
        // values when they are missing.
        setEnterData(enterData.isCanPvp, body["isCanPvp"].boolean(true));
        if (const auto seconds = body["countDown"].optCount()) enterData.countDown = seconds;
        if (const auto seconds = body["startPvpCd"].optCount()) startPvpCd = *seconds;
        // Has to be read before `takeOccupyInfo`, which cuts the charges to this maximum.
        if (const auto seconds = body["replenishEnergyTimeMax"].optCount()) enterData.replenishEnergyTimeMax = seconds;
        // Comes in seconds, possibly with a fraction, and is kept in milliseconds: 1.5 becomes
        // 1500.
        if (const auto seconds = body["requestInterval"].optNumber())
            setEnterData(enterData.requestInterval, static_cast<Millis>(*seconds * 1000));
        enterData.occupyState = body["occupyState"].optInteger();
        enterData.myState = body["myState"].optInteger();
        // An enter reply without occupier data leaves the previous occupier in place; a poll takes
        // over the block as it comes.
        if (body["occupyInfo"]["replenishEnergyTime"].exists()) takeOccupyInfo(body["occupyInfo"]);
        takeResultAndProgress(body);
        // The same positions as the reply; a second enter after occupying may bring more ministers.
        // One entry for each minister: of one sent again, the first stands, as a poll and a command find it.
        const Json& ministers = body["ministerInfo"];
        const Json& rows = ministers["list"];
        // Counts the ministers written and not the rows read: rows with ids 7, 7, 9 put rows 0 and
        // 2 into positions 0 and 1.
        std::size_t position = 0;
        for (const std::size_t index : common::firstOfEach(rows.items(), ministerOf)) {
            if (position < ministerList->size()) {
                (*ministerList)[position] = readMinister(rows.items()[index]);
            } else {
                ministerList->push_back(readMinister(rows.items()[index]));
            }
            ++position;
        }
        // The ids at the positions may have changed while the size stayed the same, and `minister`
        // would then report a new minister as absent from the old index.
        positionOf.clear();
        recountMinisters();
        // The reply's own counts take precedence over the recount, so they have to come after it.
        if (const auto count = ministers["remainMinisters"].optInteger()) enterData.remainMinisters = *count;
        if (const auto count = ministers["canReviveMinisters"].optInteger()) enterData.canReviveMinisters = *count;
        takeFightSequence(body["fightSequence"]);
        for (const Json& prop : body["syncProp"]) {
            // An entry starts with its kind and its id; other kinds and ids that are not positive
            // are skipped.
            if (prop[0].integer() == itemKind && prop[1].integer() > 0) propMod::takeHeldNumber(prop);
        }
        func::tryCall(outcome.onSuccess);
    });
}

// Sends back the change index and the occupier last seen, each left out while unknown. The reply
// updates ministers already in the list and adds none.
void Model::request_loopEnter(Outcome<> outcome, LoopOptions options) {
    // Taken when sending, because replies are ordered by when they were asked for and not by when
    // they arrive.
    const Millis sentAt = clocks::uptime();
    Json data{{"cmd", "Throne.PVPRefresh"}, {"tripodId", enterData.tripodId}};
    if (fightSequence.changeIndex) data.set("changeIndex", *fightSequence.changeIndex);
    if (occupyInfo.userId) data.set("userId", *occupyInfo.userId);
    NetParams params{.data = std::move(data), .isNotPrint = true};
    countRefusals(params, enterData.continueErrorCount,
                  {.isFirstRequest = options.isFirstRequest,
                   .onRepeat = options.repeatNetErrorFunc,
                   .logLabel = "夺鼎刷新连续报错"});
    params.funcCallBack = [this, sentAt, onSuccess = outcome.onSuccess](const Json& reply) {
        // Stands before the age check, since even an outdated reply proves that the connection
        // works and ends the run of errors.
        setEnterData(enterData.continueErrorCount, 0);
        // If polls go out at 1000 and 3000 and the later one is answered first, the stored time is
        // 3000 and the reply to the first is dropped. Its `onSuccess` is not called, so the view
        // does not play a step for old data.
        if (sentAt <= enterData.lastGetEnterNetDataTime) {
            DLog("丢弃旧的夺鼎数据请求");
            return;
        }
        setEnterData(enterData.lastGetEnterNetDataTime, sentAt);
        const Json& body = reply["Body"];
        // Copied as they stand, so that a reply without a state is followed by one that brings it back.
        enterData.occupyState = body["occupyState"].optInteger();
        enterData.myState = body["myState"].optInteger();
        takeOccupyInfo(body["occupyInfo"]);
        takeResultAndProgress(body);
        for (const Json& row : body["ministerInfo"]["list"])
            setMinisterData(row["ministerId"].integer(), &Minister::dispatchState, row["dispatchState"].optInteger());
        recountMinisters();
        takeFightSequence(body["fightSequence"]);
        func::tryCall(onSuccess);
    };
    request(std::move(params), outcome);
}

// Changes nothing locally; the new occupier shows up with the next enter or poll.
void Model::request_occupy(Outcome<> outcome) {
    request(command("Throne.Occupy"), outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

// The two dispatches carry nothing that is read, so a success counts with or without a body.
void Model::request_dispatch(int ministerId, Outcome<> outcome) {
    request({.data = command("Throne.Dispatch", {{"ministerId", ministerId}}),
             .funcCallBack =
                 [this, ministerId, onSuccess = outcome.onSuccess](const Json&) {
                     // Looked up when the reply arrives and not when the command is sent, because
                     // the list may have been sorted or extended in the meantime and an earlier
                     // pointer could be wrong.
                     if (Minister* sent = minister(ministerId)) sent->dispatchState = BUSY;
                     func::tryCall(onSuccess);
                 }},
            outcome);
}

void Model::request_oneKey_dispatch(int dispatchType, Outcome<> outcome) {
    request({.data = command("Throne.OneKeyDispatch", {{"dispatchType", dispatchType}}),
             .funcCallBack =
                 [this, onSuccess = outcome.onSuccess](const Json&) {
                     // Marks each minister that is FREE at the time of the reply; those that are
                     // busy or waiting for a revive keep their state.
                     for (Minister& each : *ministerList)
                         if (each.dispatchState == FREE) each.dispatchState = BUSY;
                     func::tryCall(onSuccess);
                 }},
            outcome);
}

void Model::request_revive(int ministerId, Outcome<> outcome) {
    request(command("Throne.Revive", {{"ministerId", ministerId}}), outcome,
            [this, ministerId, outcome](const Json& body) {
                if (Minister* revived = minister(ministerId)) {
                    // The price shown before the revive is charged; an empty one charges nothing.
                    if (revived->reviveCost) {
                        // A copy, so that turning the sign does not change the price in the list.
                        // A price of 20 is booked as an award of -20, and this must happen before
                        // the reply's next price replaces it.
                        AwardTuple cost = *revived->reviveCost;
                        cost.num = -cost.num;
                        goodsAwardMod::Award({cost});
                    }
                    const Json& next = body["reviveCost"];
                    // Without a count in the reply the old one stays, but without a next price the
                    // price is emptied.
                    revived->revives = body["revives"].integer(revived->revives);
                    revived->reviveCost = next.size() >= 4 ? std::optional(readAward(next)) : std::nullopt;
                    revived->dispatchState = FREE;
                }
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_useBaGuaMirror(Outcome<std::optional<Count>> outcome) {
    request(command("Throne.Shield"), outcome, [this, outcome](const Json& body) {
        // An unknown stock counts as 0, and the stock is lowered just when something is held, so
        // it does not go below zero. The remaining protection time is handed to the caller and not
        // stored here.
        const Count held = propMod::getPropNumber(baGuaJingItemId).value_or(0);
        if (held > 0) propMod::subPropNumber(baGuaJingItemId, 1);
        func::tryCall(outcome.onSuccess, body["protectCd"].optCount());
    });
}

// Searches the ranks that were kept from the reply, so an occupier ranked behind them gives false,
// as does a tripod without an occupier.
bool Model::judgeIsMyRankIsOccuping() const {
    if (!occupyInfo.userId || !roleProgress) return false;
    return std::ranges::any_of(roleProgress->progressList,
                               [&](const ProgressEntry& entry) { return entry.userId == *occupyInfo.userId; });
}

// Returns a copy, which the caller can keep while a later poll replaces the queues. A value that
// is neither camp gives an empty list.
std::vector<Fighter> Model::getFightSequence(int camp) const {
    if (camp == ATTACKER) return fightSequence.attacker;
    if (camp == DEFENDER) return fightSequence.defender;
    return {};
}

// Returns a reference to the model's own set, whose contents change with the next sequence taken.
// The static empty set gives an unknown camp something that lives long enough to refer to.
const HeadKeys& Model::getAliveKeys(int camp) const {
    static const HeadKeys none;
    if (camp == ATTACKER) return fightSequence.attackerAlive;
    if (camp == DEFENDER) return fightSequence.defenderAlive;
    return none;
}

// A missing number counts as 0. Whatever is not ATTACKER reads the defenders' losses.
int Model::getDieNums(int camp) const {
    return camp == ATTACKER ? fightSequence.attackDeadNum.value_or(0) : fightSequence.defenderDeadNum.value_or(0);
}

// The side with fewer losses strikes: 2 attackers lost against 5 defenders gives 1. Equal losses,
// including none on both sides, are drawn at random on each call, so a caller must ask once per
// step and keep the answer.
int Model::getBumpDir() const {
    const int attackers = getDieNums(ATTACKER), defenders = getDieNums(DEFENDER);
    if (attackers < defenders) return 1;
    if (attackers > defenders) return 2;
    return rng::between(1, 2);
}

}
