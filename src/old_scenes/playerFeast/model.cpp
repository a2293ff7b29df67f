/*
 * Keeps the feast on show and exchanges it with the server. Entering replaces the whole record,
 * and visiting or joining then sends the partyID found in it. Where an answer changes the record,
 * it is written before the callback runs, so the callback can read it. Opening a feast fills the
 * record from local data and the returned id, through the same mapping that entering uses.
 */
#include "old_scenes/playerFeast/model.hpp"

#include <algorithm>

#include "lib/func/calls.hpp"
#include "lib/func/marks.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/role.hpp"
#include "store/union.hpp"

namespace playerFeast {
namespace {

/// The title that hosting grants.
const AwardTuple hostTitle{7, 6, 0, 1};

}

PartyInfo mappingPartyInfo(const Json& record) {
    PartyInfo info{.partyID = record["partyID"].string(),
                   .uid = record["uid"].exists() ? record["uid"] : Json(0),
                   .uname = record["uname"].string(),
                   .attendNum = record["attendNum"].count(),
                   .createTime = UnixStamp(record["createTime"].count()),
                   .introduction = record["introduction"].string(),
                   .headMark = record["headMark"].string("1001"),
                   .unionName = record["unionName"].string()};
    // These three stay empty when the key is absent, which differs from a 0 or false that was
    // sent. An empty pType is what tells the entrance that no feast runs.
    if (record.has("pType")) info.pType = record["pType"].integer();
    if (record.has("isCanJoin")) info.isCanJoin = record["isCanJoin"].boolean();
    if (record.has("isJoin")) info.isJoin = record["isJoin"].boolean();
    info.headId = func::getHeadIdByHeadMark(info.headMark).id.value_or(1001);
    return info;
}

gConfigure::PlayerFeast::Banquet feastType(std::optional<int> pType) {
    for (const auto& banquet : gConfigure::playerFeast().banquetCfg) {
        if (pType && banquet.id == *pType) return banquet;
    }
    return {.id = pType.value_or(0)};
}

Count heldCount(int propId) { return propMod::getPropNumber(propId).value_or(0); }

std::vector<gConfigure::PlayerFeast::Banquet> sortedFeastTypes() {
    auto types = gConfigure::playerFeast().banquetCfg;
    // Counts of 0, 3 and 3 for the ids 1, 2 and 5 give the order 2, 5, 1.
    std::ranges::stable_sort(types, [](const auto& first, const auto& second) {
        const Count firstHeld = heldCount(first.needProp.smallType), secondHeld = heldCount(second.needProp.smallType);
        return firstHeld != secondHeld ? firstHeld > secondHeld : first.id < second.id;
    });
    return types;
}

std::optional<int> Model::getFeastTypeList(int pType) const {
    const auto choice = feastTypeList.find(pType);
    return choice == feastTypeList.end() ? std::nullopt : std::optional(choice->second);
}

void Model::request_enter(Outcome<> outcome) {
    request(roleCommand("ImperialEdict.Enter"), outcome, [this, outcome](const Json& body) {
        partyInfo = mappingPartyInfo(body["partyInfo"]);
        // The hosting choices last until the next enter, so a refresh puts each row back to its
        // default.
        feastTypeList.clear();
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_rank(Outcome<std::vector<RankEntry>> outcome) {
    request(roleCommand("ImperialEdict.EnterRank"), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, body["rankList"].list([](const Json& row) {
            return RankEntry{row["rank"].integer(1), row["name"].string(), row["score"].count()};
        }));
    });
}

void Model::request_goFeast(Outcome<> outcome) {
    const Json go = roleCommand("ImperialEdict.GoFeast", {{"BanquetID", partyInfo.partyID}});
    request(go, outcome, [this, outcome](const Json& body) {
        // The record stays as it was, and the caller's steps for going in don't run.
        if (body["isFeastEnd"].boolean()) {
            func::prompt("当前宴会已结束！");
            return;
        }
        // An answer without a count keeps the one already known.
        partyInfo.attendNum = body["attendNum"].count(partyInfo.attendNum);
        if (body.has("isJoin")) partyInfo.isJoin = body["isJoin"].boolean();
        func::tryCall(outcome.onSuccess);
    });
}

void Model::reguest_openFeast(const OpenParams& params) {
    Json fields = {{"BanquetType", params.pType}, {"TalkContent", params.introduction}};
    // The field is sent only when a target was chosen: 1 for the own union, 2 for everyone.
    if (params.useTarget) fields.set("PriviteType", static_cast<int>(*params.useTarget));
    request(roleCommand("ImperialEdict.OpenFeast", fields), {}, [this, params](const Json& body) {
        // A refusal leaves before the title is awarded, the prop is taken off or the record is
        // replaced.
        if (!body["isOpenSuccess"].boolean()) {
            func::tryCall(params.errorAfter);
            return;
        }
        goodsAwardMod::Award({hostTitle});
        propMod::subPropNumber(params.propId, 1);
        // Uses the keys of the enter answer, so that mappingPartyInfo fills in headId and the
        // defaults in one place. The start time is the time when the answer arrives, and a union
        // name is set just for a feast limited to the own union.
        Json record = {{"partyID", body["banquetID"]},
                       {"uid", gConfigure::rank().userId},
                       {"uname", roleRtUtils::getRoleName()},
                       {"attendNum", 0},
                       {"createTime", timeMod::getTime().seconds},
                       {"introduction", params.introduction},
                       {"pType", params.pType},
                       {"headMark", roleRtUtils::getRoleHeadMark()},
                       {"isCanJoin", false},
                       {"isJoin", false},
                       {"unionName", params.useTarget == Target::ownUnion ? gConfigure::union_().info.name : ""}};
        // Must come before the callback: the entrance goes straight on to goFeast, which sends
        // this partyID.
        partyInfo = mappingPartyInfo(record);
        func::tryCall(params.funcCallBack);
    });
}

void Model::request_joinFeast(Outcome<JoinResult> outcome) {
    const Json join = roleCommand("ImperialEdict.JoinFeast", {{"BanquetID", partyInfo.partyID}});
    // A seat pays the feast's own award, whether or not the hall is still shown.
    request(join, outcome, [outcome, awards = feastType(partyInfo.pType).award](const Json& body) {
        // The new count goes to the caller and isn't stored here; a view that wants it kept writes
        // it back through setPartyInfo.
        const JoinResult result{body["status"].integer(), body["attendNum"].count()};
        if (static_cast<JoinStatus>(result.status) == JoinStatus::seated) goodsAwardMod::Award(awards);
        func::tryCall(outcome.onSuccess, result);
    });
}

}
