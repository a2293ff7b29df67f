/*
 * Speaks the race's own wire for the shared logic of the base class: requests go out as role
 * commands, and replies are copied into the fields that the base and the screens read. The base's
 * `require` methods drive it, through `send` with a handler for the `Body`, or through a hook
 * where the exchange has a shape of its own. `sendAudit` and `sendResult` go round `send`, as one
 * needs a refusal's code and the other the fields beside `Body`. `readRewards` must have run
 * before `exchangedItem` can find a good.
 */
#include "scenes/dragonBoatNew1/model.hpp"

#include <algorithm>

#include "host/kit/popupMod.hpp"
#include "store/role.hpp"

namespace dragonBoatNew1 {
namespace {

std::vector<Member> readMembers(const Json& rows) {
    return rows.list([](const Json& row) {
        // `isMy` stays a number: `requireCreateTeam` writes 1 for the player's own row.
        return Member{.name = row["name"].string(), .score = row["score"].number(), .isMy = row["isMy"].integer()};
    });
}

Track readTrack(const Json& block) {
    Track track{.currentProgress = block["currentProgress"].number()};
    // `position` is counted here from 1 and not read from the row, so the third row of the list
    // gets 3.
    for (int position = 0; const Json& row : block["list"]) {
        track.list.push_back({.rewards = readAwards(row["rewards"]),
                              .state = row["state"].as(RowState::belowAim),
                              .maxProgress = row["maxProgress"].number(),
                              .position = ++position});
    }
    return track;
}

MallGood readGood(const Json& row) {
    // `id` stays raw Json because an exchange sends it back as it came and `exchangedItem`
    // compares it unchanged.
    return {.id = row["id"],
            .itemId = row["award"].nth(2).integer(),
            .limit = row["limit"].count(),
            .hasBuy = row["hasBuy"].count(),
            .prices = row["prices"].counts()};
}

void showPending() {
    popupMod::createPromptBox({.label = {"提示"},
                               .container = {.text = "申请成功等待批准"},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true});
}

// Shared by the audit of one applicant and the refusal of all; `agree` is 1 to accept and 0 to
// refuse.
constexpr std::string_view audit = "DragonBoat.Audit";

}

Model::Model() : RaceModel(WireVersion::race) {}

Stamp2010 Model::getActivityCd(CdKey key) const {
    // Looked up with `find`, so that asking for a key never set gives a default stamp and adds no
    // entry.
    const auto found = cd.find(key);
    return found != cd.end() ? found->second : Stamp2010{};
}

// The success belongs to `onBody`: callers pass their outcome as `ends` and run its `onSuccess`
// from the handler, after the model has been updated.
void Model::send(std::string_view cmd, Json fields, const Outcome<>& ends, BodyHandler onBody) {
    request({.data = roleCommand(cmd, std::move(fields)),
             .funcCallBack = [onBody = std::move(onBody)](const Json& reply) { onBody(reply["Body"]); }},
            ends);
}

// Blocks behind a `has` keep their old value when the reply omits them; the rest is overwritten by
// each Enter. A reply without `redDot` therefore clears the dot, while one without `artifact`
// leaves the levels alone.
void Model::applyEnter(const Json& body) {
    preViewData.canFightTimes = body["myTimes"].count();
    // The team is replaced only when both halves are there, so that a new name never stands over
    // an old roster.
    if (body.has("teamMessage") && body.has("teamMembers")) {
        const Json& team = body["teamMessage"];
        teamInfo.teamMemberT = readMembers(body["teamMembers"]);
        teamInfo.teamName = team["name"].string();
        teamInfo.teamId = team["no"].count();
        teamInfo.teamScore = team["score"].number();
        teamInfo.randJoinSwitch = team["randomJoin"].integer();
    }
    if (body.has("unFullCount")) {
        preViewData.totalTeamNum = body["teamCount"].count();
        preViewData.noFullTeamNum = body["unFullCount"].count();
    }
    if (body.has("artifact")) applyArtifacts(body["artifact"]);
    if (body.has("treasure")) applyTreasure(body["treasure"]);
    isAwardRedDot = body["redDot"].integer() == 1;
    // Guarded, so that the leadership `requireCreateTeam` has just set survives a reply that does
    // not mention it.
    if (body.has("isCaptain")) isLeader = body["isCaptain"].integer() == 1;
    renameGold = body["renameGold"].count(9999);
    rowingNum = body["rowingNum"].count(3);
    const Json& window = body["activityData"];
    activityData = {.beginTime = window["beginTime"].count(),
                    .endTime = window["endTime"].count(),
                    .startHour = window["startHour"].integer(),
                    .endHour = window["endHour"].integer(),
                    .timeText = window["timeText"].string()};
    // Derived from the hours read just above, so it has to follow them.
    preViewData.hourText = hourTextOf(activityData.startHour, activityData.endHour);
}

// Returns false when the reply has neither team block, and `requireJoinTeam` then skips the
// success. One block is enough to count as joined: with `teamMembers` alone the roster changes and
// the name and id stay.
bool Model::applyJoin(const Json& body) {
    if (!body.has("teamMessage") && !body.has("teamMembers")) {
        showPending();
        return false;
    }
    if (body.has("teamMessage")) {
        const Json& team = body["teamMessage"];
        teamInfo.teamId = team["no"].count();
        teamInfo.teamName = team["name"].string();
        teamInfo.teamScore = team["score"].number();
        teamInfo.randJoinSwitch = team["randomJoin"].integer();
    }
    if (body.has("teamMembers")) teamInfo.teamMemberT = readMembers(body["teamMembers"]);
    return true;
}

// The applicants go to the caller and are not kept in the model.
std::vector<Applicant> Model::readApplicants(const Json& body) const {
    return body["reqMember"].list([](const Json& row) {
        return Applicant{.userId = row["userId"].string(),
                         .userOldId = row["userOldId"].string(),
                         .name = row["name"].string(),
                         .force = row["force"].string(),
                         .lastScore = row["lastScore"].string()};
    });
}

void Model::sendAudit(const Json& userId, bool isAllow, Outcome<> outcome) {
    const auto onRefused = [errorListener = outcome.onFail](std::optional<Stat> code) {
        if (code) func::tryCall(errorListener);
    };
    // The failure waits for a refusal's code, which a lost connection does not bring: only the end is the road's.
    request({.data = roleCommand(audit, {{"userId", userId}, {"agree", isAllow ? 1 : 0}}),
             .funcCallBack = [afterFunc = outcome.onSuccess](const Json&) { func::tryCall(afterFunc); },
             .errorAfterWithCode = onRefused},
            endAlone(outcome));
}

void Model::sendAllRefuse(const Outcome<>& outcome) {
    // Unlike the single audit, this uses `send`, so failure and end follow the outcome in the
    // usual way.
    send(audit, {{"userId", ""}, {"agree", 0}}, outcome,
         [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); });
}

RewardData Model::readRewards(const Json& body) {
    // The whole record is replaced and the caller gets a copy; `exchangedItem` searches the one
    // kept here.
    scoreExchangeData = {.personalAchievement = readTrack(body["personalAchievement"]),
                         .teamAchievement = readTrack(body["teamAchievement"]),
                         .mall = body["mall"].list(readGood),
                         .dragonBoatScore = body["dragonBoatScore"].count()};
    return scoreExchangeData;
}

void Model::sendClaim(TrackKind typeAwards, const RewardRow& row, const Outcome<>& outcome) {
    // `type` names the track and `progress` the tier; `position` is only numbered on this side and
    // would mean nothing on the wire.
    send("DragonBoat.Award", {{"type", static_cast<int>(typeAwards)}, {"progress", row.maxProgress}}, outcome,
         [onClaimed = outcome.onSuccess](const Json&) { func::tryCall(onClaimed); });
}

std::optional<int> Model::exchangedItem(const Json& goodId) const {
    const auto& mall = scoreExchangeData.mall;
    const auto good = std::ranges::find(mall, goodId, &MallGood::id);
    // A good that is not in the list, or whose `itemId` is 0, grants no item, though the exchange
    // itself still goes on to its success.
    if (good == mall.end() || good->itemId == 0) return std::nullopt;
    return good->itemId;
}

void Model::sendResult(const ToolCounts& counts, const Json& version, const Outcome<>& ends,
                       Fn<void(const Verdict&)> onVerdict) {
    Json encouraging = Json::array();
    // The map becomes a list of pairs, zeros included: counts of 2 for tool 4 and 0 for tool 5
    // give type 4 with num 2, then type 5 with num 0.
    for (const auto& [tool, count] : counts) encouraging.push({{"type", tool}, {"num", count}});
    // `State`, `Message` and `Version` stand beside `Body`.
    const auto onReply = [onVerdict](const Json& reply) {
        // Passed on without judging it: `submit` decides what a state means and keeps the new
        // version for the next result.
        onVerdict(
            {.state = reply["State"].integer(), .message = reply["Message"].string(), .version = reply["Version"]});
    };
    request({.data = roleCommand("DragonBoat.Calculate", {{"encouraging", encouraging}, {"Version", version}}),
             .funcCallBack = onReply},
            ends);
}

}
