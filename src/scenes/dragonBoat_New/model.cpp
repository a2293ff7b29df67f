/*
 * Carries the race over numeric commands: the overrides build the fields, `send` posts them, and
 * the handlers copy flat replies into `teamInfo` and `preViewData`. Settings, reward tiers,
 * exchange goods and cool-downs are read from the store section, which outlives a model, so a
 * reply brings just the player's and team's progress. For rewards, the reply becomes a
 * `RewardRecord`, which `toRewardData` joins with the store's tiers and goods for the screens.
 * Positions in the wire's lists count from 1, as `nth` does.
 */
#include "scenes/dragonBoat_New/model.hpp"

#include "host/kit/popupMod.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/dragon.hpp"
#include "store/role.hpp"

namespace dragonBoat_New {
namespace {

// The `State` of a refused join or audit reply. The header's `refuse` is also 2, but that one is a
// status the client sends.
constexpr int refusedState = 2;

gConfigure::Dragon& stored() { return gConfigure::dragon(); }

// Hands out a reference into the store, so that `setActivity` can assign through it and the value
// survives this model. `nextCompeteTime` leaves the switch for the last return, which gives every
// path a result.
Stamp2010& cdOf(CdKey key) {
    gConfigure::Dragon::CoolDowns& cd = stored().cd;
    switch (key) {
        case CdKey::joinRefreshTime: return cd.joinRefreshTime;
        case CdKey::refreshTeamTime: return cd.refreshTeamTime;
        case CdKey::competeBeginTime: return cd.competeBeginTime;
        case CdKey::nextCompeteTime: break;
    }
    return cd.nextCompeteTime;
}

// Without `onConfirm` this is a plain notice, as for a refused join; the audit passes its
// `onFail`, which then waits for the player's confirmation.
void showMessage(const std::string& message, Fn<void()> onConfirm = {}) {
    popupMod::createPromptBox({.label = {"提示"},
                               .container = {.text = message},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true,
                               .okListener = std::move(onConfirm)});
}

std::vector<Member> readMembers(const Json& rows) {
    return rows.list([](const Json& row) {
        return Member{.name = row.nth(1).string(), .score = row.nth(2).number(), .isMy = row.nth(3).integer()};
    });
}

/// [notFull, all] -> the preview's two counts.
void applyCounts(PreViewData& preview, const Json& pair) {
    preview.noFullTeamNum = pair.nth(1).count();
    preview.totalTeamNum = pair.nth(2).count();
}

// Reads [score, [claimed tier positions]]. The map serves as a set, each position stored under
// itself: [120, [1, 3]] gives score 120 and {1: 1, 3: 3}.
RewardRecord::Scored readScored(const Json& pair) {
    RewardRecord::Scored scored{.score = pair.nth(1).number()};
    for (const Json& tier : pair.nth(2)) scored.GetedAward[tier.integer()] = tier.integer();
    return scored;
}

Track readTrack(const std::vector<gConfigure::Dragon::Tier>& tiers, const RewardRecord::Scored& scored) {
    const double score = scored.score;
    const std::map<int, int>& claimed = scored.GetedAward;
    Track track{.currentProgress = score};
    for (int position = 0; const gConfigure::Dragon::Tier& tier : tiers) {
        // Raised before use, so the first tier is position 1 and matches the positions the server
        // lists as claimed.
        ++position;
        const bool isClaimed = claimed.contains(position);
        // A claim outranks the score. With tiers needing 100, 200 and 300, a score of 250 and
        // position 1 claimed, the rows come out claimed, claimable and belowAim.
        const RowState state = isClaimed                                      ? RowState::claimed
                               : score >= static_cast<double>(tier.needScore) ? RowState::claimable
                                                                              : RowState::belowAim;
        // `activeLv` names the position of another tier that must be claimed before this one
        // shows: a tier with `activeLv` 2 stays hidden until position 2 is in `claimed`, while 0
        // means no such condition. A hidden row still gets its state and its place in the list.
        track.list.push_back({.rewards = tier.awardT,
                              .state = state,
                              .maxProgress = static_cast<double>(tier.needScore),
                              .position = position,
                              .nowLv = tier.nowLv,
                              .activeLv = tier.activeLv,
                              .isHidden = tier.activeLv != 0 && !claimed.contains(tier.activeLv)});
    }
    return track;
}

/// Rows of [goods id, base price, price step, most exchanges]; the n-th exchange costs base + step x (n - 1).
std::vector<MallGood> readMall(const Json& rows, const std::map<Count, Count>& made) {
    std::vector<MallGood> goods;
    for (const Json& row : rows) {
        MallGood good{.id = row.nth(1), .itemId = row.nth(1).integer(), .limit = row.nth(4).count()};
        // Goods without an entry count as never exchanged. `readRewards` seeds a zero for each
        // good of the store, but another caller's record need not have one.
        const auto exchanged = made.find(row.nth(1).count());
        good.hasBuy = exchanged != made.end() ? exchanged->second : 0;
        // The list holds the price of each exchange a row can have; a wilder limit from the server lists this many,
        // and a later exchange is charged the last of them.
        constexpr Count mostExchanges = 9999;
        // `number` starts at 0, so the first exchange costs the bare base price: base 10, step 5
        // and limit 3 give 10, 15, 20. A limit of 0 leaves the list empty.
        for (Count number = 0; number < std::min(good.limit, mostExchanges); ++number)
            good.prices.push_back(row.nth(2).count() + row.nth(3).count() * number);
        goods.push_back(good);
    }
    return goods;
}

}

RewardData toRewardData(const RewardRecord& record) {
    return {.personalAchievement = readTrack(stored().dragonPlayerReward, record.playerScore),
            .teamAchievement = readTrack(stored().dragonReward, record.teamScore),
            .mall = readMall(stored().dragonExchange, record.integral.GetedIntegral),
            .dragonBoatScore = record.integral.score};
}

Model::Model() : RaceModel(WireVersion::overlay) {
    const auto& cfg = stored().activityCfg;
    // Worked out once, at construction. The overlay scene makes a new model at each opening, which
    // is when changed hours in the store reach this text.
    preViewData.hourText = hourTextOf(cfg.startHour, cfg.endHour);
}

ActivityCfg Model::getActivityCfg() const {
    const auto& cfg = stored().activityCfg;
    return {.isStamp2010 = true,
            .beginTime = cfg.beginTime.seconds,
            .endTime = cfg.endTime.seconds,
            .startHour = cfg.startHour,
            .endHour = cfg.endHour,
            .timeText = cfg.timeText};
}

Count Model::getRenameGold() const { return stored().activityCfg.changeNameCost; }
Count Model::getRowingNum() const { return stored().activityCfg.maxPlayTimes; }
Stamp2010 Model::getActivityCd(CdKey key) const { return cdOf(key); }
void Model::setActivity(CdKey key, Stamp2010 newValue) { cdOf(key) = newValue; }
// The store's own map, not a copy: what a caller writes here remains after the model is gone.
std::map<int, Stamp2010>& Model::getToolCD() { return stored().cd.toolCD; }

// `shared_from_this` needs the model to be owned by a `shared_ptr` already, so nothing may be sent
// from the constructor, and a model has to be made with `make_shared`, as the scene does.
void Model::send(std::string_view cmd, Json fields, const Outcome<>& ends, BodyHandler onBody) {
    // The numeric commands go by `callFunc`, which picks their address; the model stays alive until the reply.
    const auto kept = [keptAlive = shared_from_this(), onBody = std::move(onBody)](const Json& reply) {
        onBody(reply);
    };
    NetParams params{
        .data = roleCommand(cmd, std::move(fields)), .isSend = true, .isDebug = isDebug, .funcCallBack = kept};
    // Has to come before `callFunc`, which takes `params` by move.
    endWith(params, ends);
    dataNetMod::callFunc(std::move(params));
}

// Reads [team id, name, score, random-join switch] and leaves the member list alone. Both callers
// check that `TeamMessage` is present first.
void Model::applyTeam(const Json& reply) {
    const Json& team = reply["TeamMessage"];
    teamInfo.teamId = team.nth(1).count();
    teamInfo.teamName = team.nth(2).string();
    teamInfo.teamScore = team.nth(3).number();
    teamInfo.randJoinSwitch = team.nth(4).integer();
}

// Guarded fields that the reply leaves out keep their earlier values, so a partial reply does not
// wipe the team or the counts.
void Model::applyEnter(const Json& reply) {
    if (reply.has("MyTimes")) preViewData.canFightTimes = reply["MyTimes"].count();
    // An Enter replaces the team only when message and members arrive together, which keeps the
    // two in step; a join takes each on its own.
    if (reply.has("TeamMessage") && reply.has("TeamMembers")) {
        teamInfo.teamMemberT = readMembers(reply["TeamMembers"]);
        applyTeam(reply);
    }
    if (reply.has("UnFullCount")) applyCounts(preViewData, reply["UnFullCount"]);
    if (reply.has("Artifact")) applyArtifacts(reply["Artifact"]);
    if (reply.has("Treasure")) applyTreasure(reply["Treasure"]);
    isAwardRedDot = reply["RedDot"].integer() == 1;
    if (reply.has("IsCaptain")) isLeader = reply["IsCaptain"].integer() == 1;
}

bool Model::applyJoin(const Json& reply) {
    // Checked before anything is applied, so a refused join leaves the team and the counts as they
    // were.
    if (reply["State"].integer() == refusedState) {
        showMessage(reply["Message"].string());
        return false;
    }
    if (reply.has("TeamMessage")) applyTeam(reply);
    if (reply.has("TeamMembers")) teamInfo.teamMemberT = readMembers(reply["TeamMembers"]);
    if (reply.has("UnFullCount")) applyCounts(preViewData, reply["UnFullCount"]);
    return true;
}

std::vector<Applicant> Model::readApplicants(const Json& reply) const {
    // Absent is an empty list.
    return reply["ReqMember"].list([](const Json& row) {
        return Applicant{.userId = row.nth(1),
                         .name = row.nth(2).string(),
                         .force = row.nth(3).string(),
                         .lastScore = row.nth(4).string()};
    });
}

void Model::sendAudit(const Json& userId, bool isAllow, Outcome<> outcome) {
    // `ListIndex` is the team's id here, whereas in the claim commands it is a tier's `nowLv`.
    const Json fields = {{"ListIndex", teamInfo.teamId}, {"RequestID", userId}, {"Status", isAllow ? accept : refuse}};
    // A refusal in the reply's `State` shows its message, whose confirmation fails the audit; the pipeline's own
    // refusals only end it.
    send("4544", fields, endAlone(outcome), [outcome](const Json& reply) {
        const int state = reply["State"].integer();
        if (state == 1) return func::tryCall(outcome.onSuccess);
        if (state == refusedState) showMessage(reply["Message"].string(), outcome.onFail);
    });
}

void Model::sendAllRefuse(const Outcome<>& outcome) {
    send("4547", {{"ListIndex", teamInfo.teamId}}, outcome,
         [onRefused = outcome.onSuccess](const Json&) { func::tryCall(onRefused); });
}

RewardData Model::readRewards(const Json& reply) {
    RewardRecord record{.teamScore = readScored(reply["Award"]), .playerScore = readScored(reply["PlayerAward"])};
    record.integral.score = reply["Exchange"].nth(1).count();
    // Each good of the store starts at zero and the reply's pairs then overwrite: [7, 2] sets two
    // exchanges for good 7. Swapping the loops would erase those counts. A pair for a good unknown
    // to the store stays in the record but makes no mall row, as `readMall` walks the store's
    // rows.
    for (const Json& row : stored().dragonExchange) record.integral.GetedIntegral[row.nth(1).count()] = 0;
    for (const Json& pair : reply["Exchange"].nth(2))
        record.integral.GetedIntegral[pair.nth(1).count()] = pair.nth(2).count();
    return toRewardData(record);
}

void Model::sendClaim(TrackKind typeAwards, const RewardRow& row, const Outcome<>& outcome) {
    // The server knows a tier by its `nowLv`, not by the row's `position`.
    if (typeAwards == TrackKind::personal) return requireGetPlayerAward(row.nowLv, outcome);
    requireGetAward(row.nowLv, outcome);
}

void Model::requireGetAward(int listIndex, Outcome<> outcome) {
    send("45414", {{"ListIndex", listIndex}}, outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::requireGetPlayerAward(int listIndex, Outcome<> outcome) {
    send("45416", {{"ListIndex", listIndex}}, outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::sendResult(const ToolCounts& counts, const Json& version, const Outcome<>& ends,
                       Fn<void(const Verdict&)> onVerdict) {
    // The pairs travel as one string of JSON text inside the JSON request: tool 3 used twice and
    // tool 5 once become the text of [[3, 2], [5, 1]]. The reply's `State` is not judged here but
    // handed on in the verdict.
    Json pairs = Json::array();
    for (const auto& [tool, count] : counts) pairs.push(Json::array({tool, count}));
    send("45415", {{"ShenqiNum", pairs.dump()}, {"Version", version}}, ends, [onVerdict](const Json& reply) {
        onVerdict(
            {.state = reply["State"].integer(), .message = reply["Message"].string(), .version = reply["Version"]});
    });
}

}
