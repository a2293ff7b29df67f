/*
 * Sends the Throne commands and keeps the battle's state in enterData, which the requests write
 * and the queries read. request_enter builds that record whole; request_loop then merges each poll
 * into it through updateData, which renews a top-level field only if it already holds a value, so
 * entering has to come first. Casting a skill or buying aura patches the record as soon as the
 * reply arrives, without waiting for a poll. Queries hand out copies or plain values, while myRole
 * gives a pointer into the record for changes in place.
 */
#include "scenes/championChinaNew1/hegemony/model.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/common/bounded.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/marks.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::hegemony {
namespace {

// Every command carries its name and the player's guid; callers pass just what their command adds.
// Buying offer 2 sends cmd "Throne.BuyAura", UserGuid and index 2.
Json finalCommand(std::string_view cmd, Json fields = Json::object()) {
    Json data{{"cmd", cmd}, {"UserGuid", roleRtUtils::getRoleGuid()}};
    for (const auto& [key, value] : fields.members()) data.set(key, value);
    return data;
}

/// An enter reply gives a missing blood 0; a poll leaves it missing.
RoleInfo readRole(const Json& row, bool isEnter) {
    // A row without headId is an empty seat and yields a default RoleInfo. updateData relies on
    // the absent headId to skip its blood handling for such a seat.
    if (!row["headId"].exists()) return {};
    RoleInfo role{.isMe = row["isMe"].integer(),
                  .headId = row["headId"].integer(),
                  .name = row["name"].optString(),
                  .curBlood = isEnter ? std::optional(row["curBlood"].count()) : row["curBlood"].optCount(),
                  .isCure = 0};
    // These fields are filled for the player's own role alone. On other seats they are not read,
    // even if the row carries them.
    if (role.isMe == 1) {
        role.aura = row["aura"].count();
        role.limitCureNums = row["limitCureNums"].integer();
        role.curCureNums = row["curCureNums"].integer();
        role.isContinueAura = row["isContinueAura"].integer();
        role.curSkillStyle = row["curSkillStyle"].integer();
        role.appointTripodIds = row["appointTripodIds"].integers();
        role.giftRemainRounds = row["giftRemainRounds"].integer();
    }
    // Missing blood is not equal to 0, so a role whose blood is unknown counts as alive.
    role.isDie = role.curBlood == 0;
    return role;
}

// An absent row means there is no winner, which getWinRoleTripodId reports as tripod 0. The head
// id is derived from headMark and falls back to 0.
std::optional<WinRoleInfo> readWinRole(const Json& row) {
    if (!row.exists()) return std::nullopt;
    const std::string headMark = row["headMark"].string();
    return WinRoleInfo{.name = row["name"].string(),
                       .areaId = row["areaId"].integer(),
                       .headMark = headMark,
                       .fightRounds = row["fightRounds"].integer(),
                       .tripodId = row["tripodId"].integer(),
                       .headId = func::getHeadIdByHeadMark(headMark).id.value_or(0),
                       .isMe = row["isMe"].integer()};
}

/// `keepsDeath` says whether the attacker's death record may stay.
std::map<int, RoundEntry> readRoundResult(const Json& list, bool isWinnerMe, const Fn<bool(int)>& keepsDeath) {
    // Keyed by the attacker's tripod: if a list names a tripod twice, the later row replaces the
    // earlier.
    std::map<int, RoundEntry> result;
    for (const Json& row : list) {
        RoundEntry entry{.tripodId = row["tripodId"].integer(),
                         .isDisaster = row["isDisaster"].integer(),
                         .disasterDamage = row["disasterDamage"].optCount(),
                         .skillStyle = row["skillStyle"].integer(),
                         .targetType = row["targetType"].integer(),
                         .targetValue = row["targetValue"].integer(),
                         .curBlood = row["curBlood"].optCount()};
        for (const Json& hit : row["requence"])
            entry.requence.push_back({.defenderTripodId = hit["defenderTripodId"].optInteger(),
                                      .defender = hit["defender"].string(),
                                      .damage = hit["damage"].optCount(),
                                      .remainBlood = hit["remainBlood"].optCount()});
        const Json& die = row["dieInfo"];
        // A death is recorded only if the reply gives its round, the winner is not the player, and
        // the caller's test lets it stay. Otherwise dieInfo keeps its default.
        if (die["fightRounds"].exists() && !isWinnerMe && keepsDeath(entry.tripodId))
            entry.dieInfo = {.fightRounds = die["fightRounds"].integer(),
                             .causeDamage = die["causeDamage"].count(),
                             .takeDamage = die["takeDamage"].count()};
        // The key is still readable here, because std::move is just a cast and moving an entry
        // leaves its int as it was.
        result[entry.tripodId] = std::move(entry);
    }
    return result;
}

// Shared by readSkill and the search for the last of each style in request_enter, so that both go
// by the same key.
int skillStyleOf(const Json& row) { return row["skillStyle"].integer(); }

Skill readSkill(const Json& row) {
    Skill skill{.skillStyle = skillStyleOf(row),
                .skillName = row["skillName"].string(),
                .details = row["details"].string(),
                .effectDesc = row["effectDesc"].string(),
                .isAppoint = row["isAppoint"].integer(),
                .minDamage = row["minDamage"].optCount(),
                .maxDamage = row["maxDamage"].optCount(),
                .maxCd = row["maxCd"].integer(),
                .curCd = row["curCd"].optInteger(),
                .targetType = row["targetType"].integer(),
                .targetValue = row["targetValue"].integer()};
    skill.damageMultiple = common::readFirst(row["damageMultiple"], mostCastWaysKept, [](const Json& way) {
        return CastWay{.multiples = way["multiples"].number(),
                       .describe = way["describe"].string(),
                       .costValue = way["costValue"].count()};
    });
    return skill;
}

AuraOffer readOffer(const Json& row) {
    return {.index = row["index"].integer(),
            .title = row["title"].string(),
            .nextCost = row["nextCost"].count(),
            .nextAddValue = row["nextAddValue"].count(),
            .buyNums = row["buyNums"].integer(),
            .limitBuyNums = row["limitBuyNums"].integer(),
            .continuedRounds = row["continuedRounds"].integer()};
}

// Writes the blood along with its number of unit bars: 250 with a unit of 100 gives "250(2.50段)".
// A unit of 0 or less would make the division meaningless, so the plain number is returned.
std::string bloodText(Count blood, Count unitBlood) {
    if (unitBlood <= 0) return text::cat(blood);
    char bars[32];
    // snprintf cuts the text to the buffer, so a huge quotient is shortened instead of running
    // past the end.
    std::snprintf(bars, sizeof bars, "%.2f", static_cast<double>(blood) / static_cast<double>(unitBlood));
    return text::cat(blood, "(", bars, "段)");
}

// The single test for whether a reply brings round results; entering, merging and printing all go
// by it.
bool isHeld(const Json& body) { return body.has("curRoundResult"); }

}

// ---- Requests

void Model::request_enter(Outcome<> outcome) {
    // The new state is gathered in a local record, so enterData keeps its old content until the
    // whole reply has been read.
    request(
        {.data = finalCommand("Throne.EnterFinal"),
         .funcCallBack = onBody([this, outcome](const Json& body) {
             EnterData data{.isAudience = body["isAudience"].optInteger(),
                            .readyState = body["readyState"].optInteger(),
                            .stageState = body["stageState"].optInteger(),
                            .cdTime = body["cdTime"].optCount(),
                            .curRound = body["curRound"].integer(),
                            .remainDisasterRound = body["remainDisasterRound"].optInteger(),
                            .finalActiveCd = body["finalActiveCd"].optCount(),
                            .unitBlood = body["unitBlood"].count(1),
                            .decisionDuration = body["decisionDuration"].count(),
                            .animationDuration = body["animationDuration"].count(),
                            .auraGrowthRate = body["auraGrowthRate"].optNumber(),
                            .auraGrowthTime = body["auraGrowthTime"].optNumber(),
                            .isCanRecover = body["isCanRecover"].optInteger(),
                            .isTip = body["isTip"].integer(),
                            .winRoleInfo = readWinRole(body["winRoleInfo"]),
                            .auraCfg = body["auraCfg"].list(readOffer)};
             requestInterval = body["requestInterval"].number(1);
             for (const Json& entry : body["mapInfo"])
                 data.mapInfo[entry["tripodId"].integer()] = readRole(entry["roleInfo"], true);
             if (isHeld(body)) {
                 const bool isWinnerMe = data.winRoleInfo && data.winRoleInfo->isMe != 0;
                 // Every death record may stay on entering. The test could not ask getRoleInfo
                 // here as a poll does, since enterData does not hold the new seats yet.
                 data.curRoundResult = readRoundResult(body["curRoundResult"], isWinnerMe, [](int) { return true; });
             }
             for (const Json& step : body["disasterCfg"])
                 data.disasterCfg.push_back({.round = step["round"].optInteger(), .damage = step["damage"].optCount()});
             // Ascending order is required by judgeIsFinalDisaster, which takes the last step, and
             // by getNextDisasterDamage, which takes the first match. Steps without a round sort
             // as 0, and equal rounds keep the reply's order.
             std::ranges::stable_sort(data.disasterCfg, {},
                                      [](const DisasterStep& step) { return step.round.value_or(0); });
             // A skill stands under its style, a later one in the place of an earlier: only the last of each is
             // read.
             const Json& skills = body["skillList"];
             for (const std::size_t index : common::lastOfEach(skills.items(), skillStyleOf)) {
                 Skill skill = readSkill(skills.items()[index]);
                 data.skillList[skill.skillStyle] = std::move(skill);
             }
             // Replaces the record as a whole, so nothing of an earlier battle survives, and
             // fields not read above, such as continueErrorCount, return to their defaults.
             enterData = std::move(data);
             func::tryCall(outcome.onSuccess);
         }),
         .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }},
        outcome);
}

void Model::request_loop(Outcome<> outcome, LoopOptions options) {
    NetParams params{.data = finalCommand("Throne.Refresh"), .isNotPrint = true};
    countRefusals(params, enterData.continueErrorCount,
                  {.isFirstRequest = options.isFirstRequest, .onRepeat = options.repeatNetErrorFunc});
    params.funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
        // One successful poll ends the run of errors, so the count covers consecutive failures
        // only.
        enterData.continueErrorCount = 0;
        updateData(body);
        // Printed after the merge, because printRound takes the role names from the record.
        if (cmdDetailPrint) printRound(body);
        func::tryCall(onSuccess);
    });
    params.uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); };
    request(std::move(params), outcome);
}

void Model::request_selectSkill(int skillStyle, std::optional<int> tripodId, Count costValue, int roundIndex,
                                double multiples, Outcome<> outcome) {
    Json fields = {{"skillStyle", skillStyle}, {"roundIndex", roundIndex}, {"multiples", multiples}};
    // The target is sent only if the caller names one.
    if (tripodId) fields.set("tripodId", *tripodId);
    // The lambda holds a shared pointer to the model, so the model lives until the callback is
    // gone and `this` stays valid in it.
    request({.data = finalCommand("Throne.UseSkill", fields),
             .funcCallBack =
                 [keep = shared_from_this(), this, skillStyle, costValue, outcome](const Json&) {
                     // A player without a seat has no role to patch. Otherwise the cost is taken
                     // off at once and never goes below zero: aura 100 less a cost of 30 leaves
                     // 70, less 120 leaves 0. Fields that hold no value stay empty.
                     if (RoleInfo* me = myRole()) {
                         if (me->aura) me->aura = std::max<Count>(0, *me->aura - costValue);
                         if (me->curSkillStyle) me->curSkillStyle = skillStyle;
                     }
                     func::tryCall(outcome.onSuccess);
                 }},
            outcome);
}

void Model::request_buyCure(int roundIndex, int listIndex, Outcome<Count> outcome) {
    request({.data = finalCommand("Throne.BuyShield", {{"roundIndex", roundIndex}, {"listIndex", listIndex}}),
             .funcCallBack =
                 [keep = shared_from_this(), outcome](const Json& reply) {
                     // The item is taken from the local stock only once the reply has come. The
                     // recorded blood is not changed here; the caller receives the effect value
                     // instead.
                     propMod::subPropNumber(cureItemId, 1);
                     func::tryCall(outcome.onSuccess, reply["Body"]["effectValue"].count());
                 }},
            outcome);
}

void Model::request_buyAure(int index, Outcome<> outcome) {
    request(finalCommand("Throne.BuyAura", {{"index", index}}), outcome, [this, index, outcome](const Json& body) {
        for (AuraOffer& offer : enterData.auraCfg) {
            if (offer.index != index) continue;
            // The present value serves as the fallback, so a key the reply leaves out does not
            // alter the offer.
            offer.nextCost = body["nextCost"].count(offer.nextCost);
            offer.nextAddValue = body["nextAddValue"].count(offer.nextAddValue);
            offer.buyNums = body["buyNums"].integer(offer.buyNums);
        }
        // Gold is updated only if the reply states it, so a missing key does not reset the
        // player's balance.
        if (const auto gold = body["curGold"].optCount()) roleRtUtils::setGoldNum(*gold);
        func::tryCall(outcome.onSuccess);
    });
}

// ---- The merge of a poll

template <class T>
void Model::setEnterData(std::string_view key, std::optional<T>& field, std::optional<T> value) {
    // An empty field stays empty until the next enter reply. Because a poll without the key can
    // itself empty a field here, later polls do not fill it again.
    if (!field) return;
    // The two countdown fields are merged without a log line; any other change is reported.
    if (field != value && key != "cdTime" && key != "finalActiveCd")
        DLog(text::cat("WARNING!!!!!!!!", key, "的值发生了改变"));
    field = value;
}

void Model::updateData(const Json& body) {
    // A poll in the release stage without round results is dropped whole. Merging it would move
    // the record into that stage with curRoundResult reset and no results to show.
    if (body["stageState"].integer() == RELEASE && !isHeld(body)) return;
    EnterData& data = enterData;
    // isAudience, curRound and unitBlood are read with a default, so a missing key still leaves a
    // value in them. The fields read as optional become empty instead.
    setEnterData("isAudience", data.isAudience, std::optional(body["isAudience"].integer()));
    setEnterData("cdTime", data.cdTime, body["cdTime"].optCount());
    setEnterData("readyState", data.readyState, body["readyState"].optInteger());
    setEnterData("stageState", data.stageState, body["stageState"].optInteger());
    setEnterData("curRound", data.curRound, std::optional(body["curRound"].integer()));
    setEnterData("remainDisasterRound", data.remainDisasterRound, body["remainDisasterRound"].optInteger());
    setEnterData("unitBlood", data.unitBlood, std::optional(body["unitBlood"].count()));
    setEnterData("isCanRecover", data.isCanRecover, body["isCanRecover"].optInteger());
    setEnterData("finalActiveCd", data.finalActiveCd, body["finalActiveCd"].optCount());

    // Tests the stage just merged above, so cooldowns stand still from the first release poll on.
    // Styles that are not in skillList are ignored, not added.
    if (!data.isRelease()) {
        for (const Json& row : body["skillCdList"]) {
            const auto skill = data.skillList.find(row["skillStyle"].integer());
            if (skill != data.skillList.end()) skill->second.curCd = row["curCd"].integer();
        }
    }

    // Both flags rest on the stage fields merged above, so the seats have to be merged after them.
    const bool marksCure = data.readyState == PREPARATION || data.isDecision();
    const bool holdsBlood = data.isRelease() || (data.readyState == ENDED && isHeld(body));
    for (const Json& entry : body["mapInfo"]) {
        const int tripodId = entry["tripodId"].integer();
        // A copy taken before the seat is overwritten below, needed to compare and to carry over
        // its blood.
        const RoleInfo before = getRoleInfo(tripodId);
        RoleInfo role = readRole(entry["roleInfo"], false);
        if (role.headId) {
            // A cure is a rise in blood since the last merge: 300 to 350 gives 1, while an equal
            // or lower value gives 0. If either value is missing the result is 0 too.
            if (marksCure) role.isCure = before.curBlood && role.curBlood && *before.curBlood < *role.curBlood ? 1 : 0;
            // While a round is released the seat keeps the blood it had, though the poll may
            // already give another value; the round entries carry their own curBlood.
            if (holdsBlood) role.curBlood = before.curBlood;
            // Worked out again, since readRole judged death by the poll's blood, which the line
            // above may have replaced.
            role.isDie = role.curBlood == 0;
        }
        data.mapInfo[tripodId] = std::move(role);
    }

    // Settled before the round results, whose death records depend on whether the player won. A
    // poll that does not mention a winner leaves the known one in force.
    const std::optional<WinRoleInfo> winner =
        body.has("winRoleInfo") ? readWinRole(body["winRoleInfo"]) : data.winRoleInfo;
    if (isHeld(body)) {
        data.curRoundResult =
            readRoundResult(body["curRoundResult"], winner && winner->isMe != 0,
                            [this](int tripodId) { return getRoleInfo(tripodId).curBlood.has_value(); });
    } else {
        data.curRoundResult.reset();
    }
    if (body.has("winRoleInfo")) data.winRoleInfo = winner;
}

void Model::printRound(const Json& body) const {
    const Count unit = enterData.unitBlood.value_or(0);
    DLog(text::cat("当前回合：", body["curRound"].integer()));
    if (!isHeld(body)) return;
    for (const Json& row : body["curRoundResult"]) {
        if (row["isDisaster"].integer() != 1) continue;
        DLog(text::cat("本轮有天劫，造成伤害", bloodText(row["disasterDamage"].count(), unit)));
        // One row with the disaster is enough, so its damage is printed once per round.
        break;
    }
    std::vector<std::string> diedBefore;
    for (const Json& row : body["curRoundResult"]) {
        const int tripodId = row["tripodId"].integer();
        const RoleInfo role = getRoleInfo(tripodId);
        const std::string name = role.name.value_or("");
        const Json& die = row["dieInfo"];
        // Deaths from earlier rounds are gathered for one closing line. In round 7, a role that
        // died in round 5 goes there, while one that died in round 7 is printed in full with its
        // hits.
        if (die["fightRounds"].exists() && die["fightRounds"].integer() < body["curRound"].integer()) {
            diedBefore.push_back(text::cat(name, "(第", die["fightRounds"].integer(), "回合死亡)"));
            continue;
        }
        DLog(text::cat(tripodId, "、", name, "，当前血量：", bloodText(row["curBlood"].count(), unit)));
        for (const Json& hit : row["requence"])
            DLog(text::cat("    打人了！打了 ", hit["defender"].string(), "，造成伤害",
                           bloodText(hit["damage"].count(), unit), "，防守方剩余血量",
                           bloodText(hit["remainBlood"].count(), unit)));
        if (die["fightRounds"].exists()) DLog("    本回合死亡");
    }
    if (!diedBefore.empty()) DLog(text::cat("本回合前死亡名单：", text::join(diedBefore, "、")));
}

// ---- Queries

RoleInfo Model::getRoleInfo(int tripodId) const {
    // Returns a copy, so changing it does not alter the record. An unknown tripod gives a default
    // RoleInfo, which lets callers read a field without checking first.
    const auto found = enterData.mapInfo.find(tripodId);
    return found == enterData.mapInfo.end() ? RoleInfo{} : found->second;
}

std::optional<Count> Model::getTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key) const {
    return getRoleInfo(tripodId).*key;
}

std::optional<int> Model::getTripodInfoAppoint(int tripodId, std::optional<int> RoleInfo::*key) const {
    return getRoleInfo(tripodId).*key;
}

void Model::setTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key, Count value) {
    const auto found = enterData.mapInfo.find(tripodId);
    // Writes only over an existing value, so it cannot give blood to an empty seat. Setting
    // curBlood does not recompute isDie; that flag has its own overload below.
    if (found != enterData.mapInfo.end() && (found->second.*key).has_value()) found->second.*key = value;
}

void Model::setTripodInfoAppoint(int tripodId, std::optional<bool> RoleInfo::*key, bool value) {
    const auto found = enterData.mapInfo.find(tripodId);
    if (found != enterData.mapInfo.end() && (found->second.*key).has_value()) found->second.*key = value;
}

// Points into mapInfo, so writes reach the record. Do not keep the pointer across a request_enter,
// which replaces the map.
RoleInfo* Model::myRole() {
    for (auto& [tripodId, role] : enterData.mapInfo)
        if (role.isMe == 1) return &role;
    return nullptr;
}

std::optional<RoleInfo> Model::getMyInfo() const {
    // The const_cast serves to reuse the search; the role is only read and then copied.
    const RoleInfo* me = const_cast<Model*>(this)->myRole();
    return me ? std::optional(*me) : std::nullopt;
}

void Model::setMyInfo(std::optional<Count> RoleInfo::*key, std::optional<Count> value) {
    RoleInfo* me = myRole();
    // Does nothing if the player has no seat, if no value is given, or if the field holds none
    // yet.
    if (me && value && (me->*key).has_value()) me->*key = value;
}

void Model::setMyInfo(std::optional<int> RoleInfo::*key, std::optional<int> value) {
    RoleInfo* me = myRole();
    if (me && value && (me->*key).has_value()) me->*key = value;
}

bool Model::judgeTripodHadRole(int tripodId) const {
    const RoleInfo role = getRoleInfo(tripodId);
    // Stricter than the test in readRole: a head id of 0, or a role without isMe or a name, also
    // counts as an empty seat.
    return role.headId.value_or(0) > 0 && role.isMe.has_value() && role.name.has_value();
}

std::vector<OtherRole> Model::getOtherMapInfo() const {
    std::vector<OtherRole> others;
    for (const auto& [tripodId, role] : enterData.mapInfo) {
        // Leaves out empty seats, the player's own and the dead. A role with unknown blood is not
        // dead, so it is listed with 0 blood.
        if (!judgeTripodHadRole(tripodId) || role.isMe != 0 || role.isDie == true) continue;
        others.push_back({.tripodId = tripodId,
                          .headId = role.headId.value_or(0),
                          .name = role.name.value_or(""),
                          .curBlood = role.curBlood.value_or(0)});
    }
    return others;
}

// Searches the list of living opponents, so the name is empty for the player's own seat and for a
// dead role as well.
std::string Model::getOtherMapInfoName(int tripodId) const {
    for (const OtherRole& other : getOtherMapInfo())
        if (other.tripodId == tripodId) return other.name;
    return {};
}

int Model::getRoleIsCure(int tripodId) const { return getRoleInfo(tripodId).isCure.value_or(0); }

int Model::getWinRoleTripodId() const { return enterData.winRoleInfo ? enterData.winRoleInfo->tripodId : 0; }

int Model::getCurAliveRoleNums() const {
    int alive = 0;
    // Counts up from 1 and stops at the first tripod not in the map, so the ids must run without
    // gaps: with 1, 2 and 4, seat 4 is not reached. Empty seats have no blood and add nothing.
    for (int tripodId = 1; enterData.mapInfo.contains(tripodId); ++tripodId)
        if (getRoleInfo(tripodId).curBlood.value_or(0) > 0) ++alive;
    return alive;
}

bool Model::judgeIsFinalDisaster() const {
    // With steps at rounds 5, 10 and 15, round 15 is still false and 16 is true. Without steps the
    // limit is 0, so every round from 1 on is final.
    const int lastRound = enterData.disasterCfg.empty() ? 0 : enterData.disasterCfg.back().round.value_or(0);
    return enterData.curRound.value_or(0) > lastRound;
}

Count Model::getNextDisasterDamage(std::optional<int> round) const {
    if (!round || *round == 0) return 0;
    // Takes the first step at or after the given round: with 100 at round 5 and 200 at round 10,
    // round 5 gives 100, round 6 gives 200, and round 11 gives 0.
    for (const DisasterStep& step : enterData.disasterCfg)
        if (step.round.value_or(0) >= *round) return step.damage.value_or(0);
    return 0;
}

SkillDetail Model::getSkillDetail(int skillStyle) const {
    const auto found = enterData.skillList.find(skillStyle);
    // An unknown style gives a default SkillDetail, not an error.
    if (found == enterData.skillList.end()) return {};
    const Skill& skill = found->second;
    return {.name = skill.skillName,
            .details = skill.details,
            .isAppoint = skill.isAppoint,
            .damageMultiple = skill.damageMultiple,
            .minDamage = skill.minDamage,
            .maxDamage = skill.maxDamage,
            .maxCd = skill.maxCd,
            .curCd = skill.curCd,
            .targetType = skill.targetType,
            .targetValue = skill.targetValue};
}

bool Model::judgeIsCanBuyAura(int index) const {
    const auto& offers = enterData.auraCfg;
    // One offer with a limit of -1 answers true for every index, before the index itself is
    // checked.
    if (std::ranges::any_of(offers, [](const AuraOffer& offer) { return offer.limitBuyNums == -1; })) return true;
    if (index < 1 || index > static_cast<int>(offers.size())) return false;
    // The index counts from 1 by position in auraCfg. With a limit of 3, two purchases still allow
    // another and three do not; a limit of 0 allows none.
    const AuraOffer& offer = offers[index - 1];
    return offer.limitBuyNums >= 0 && offer.buyNums < offer.limitBuyNums;
}

}
