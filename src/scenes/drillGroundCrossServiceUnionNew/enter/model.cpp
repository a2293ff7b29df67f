/*
 * Sends the hub's requests and turns their replies into the state that the view reads. Enter and
 * give-up replies pass whole through mapping, which refills baseInfo, challengeInfo and parts of
 * the shared gConfigure store. The narrower requests change just what they touch: sign-up sets two
 * flags, a challenge replaces the candidates, buying times resets the fighter's state. Success
 * listeners run after these writes, so a listener can read the model at once.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/model.hpp"

#include "lib/func/marks.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "store/contests.hpp"
#include "store/minister.hpp"

namespace drillGround::enter {
namespace {

// The first two are big types of an award tuple. The third is a small type and has meaning only
// under resourceKind, so an item whose small type is also 54 is still handled as an item.
constexpr int itemKind = 2, resourceKind = 1, soulStone = 54;

std::vector<Beast> readBeasts(const Json& rows) {
    std::vector<Beast> beasts;
    for (const Json& row : rows) beasts.push_back({row["beastId"].integer(), row["starLv"].integer()});
    return beasts;
}

bool isBeastOn() { return logicMod::getKgState("beast") == 1; }

// headId is worked out from headMark, with the default head when the mark yields none. beastList
// stays empty while the beast feature is off, even if the row carries one.
Candidate readCandidate(const Json& row) {
    Candidate candidate{.roleId = row["roleId"],
                        .headMark = row["headMark"].string(),
                        .name = row["name"].string(),
                        .ministerNums = row["ministerNums"].count(),
                        .gradeId = row["gradeId"].optInteger(),
                        .strength = row["strength"].number(),
                        .areaId = row["areaId"].integer(),
                        .unionName = row["unionName"].string(),
                        .headId = func::getHeadIdByHeadMark(row["headMark"].string()).id.value_or(func::defaultHeadId)};
    if (isBeastOn()) candidate.beastList = readBeasts(row["beastList"]);
    return candidate;
}

/// Ministers that the player owns and may send: the list lacks some of them when it counts fewer.
int ownedMinisters() {
    // Locked and banished records are left out, and a crown prince adds one on top. With 12
    // records, one locked and one banished, and a crown prince, the result is 10 + 1 = 11.
    int count = 0;
    for (const auto& [id, record] : gConfigure::minister())
        if (!record.isLock && !record.isBanish) ++count;
    return count + (globalFunction::getCrownPrince() ? 1 : 0);
}

}

// No fighter at all and a fighter without a state both read as noSend, so callers need no check of
// their own.
int Model::getFightState() const {
    const auto& fighter = baseInfo.fightMinister;
    return fighter && fighter->state ? *fighter->state : noSend;
}

int Model::getFightingMinisterId() const { return baseInfo.fightMinister ? baseInfo.fightMinister->id : 0; }

// Only replaces a state that is already there. Without a fighter, or with one that has no state,
// the call does nothing and getFightState still gives noSend.
void Model::setFightState(int state) {
    auto& fighter = baseInfo.fightMinister;
    if (fighter && fighter->state) fighter->state = state;
}

// Looks a field up by its name. Zero counts as no value: a freeNum of 3 gives 3, but a freeNum of
// 0, a false flag, an unknown key and a missing fighter all give nullopt, and the caller can't
// tell them apart.
std::optional<Count> Model::getFightMinister(std::string_view key) const {
    const auto& fighter = baseInfo.fightMinister;
    if (!fighter) return std::nullopt;
    const std::pair<std::string_view, std::optional<Count>> fields[] = {
        {"id", fighter->id},
        {"state", fighter->state ? std::optional<Count>(*fighter->state) : std::nullopt},
        {"cd", fighter->cd},
        {"freeNum", fighter->freeNum},
        {"extraNum", fighter->extraNum},
        {"extraMaxNum", fighter->extraMaxNum},
        {"isAllsent", fighter->isAllsent ? 1 : 0},
        {"isNotMinister", fighter->isNotMinister ? 1 : 0},
        {"isAllChallenge", fighter->isAllChallenge ? 1 : 0}};
    for (const auto& [name, value] : fields) {
        if (name == key) return value && *value != 0 ? value : std::nullopt;
    }
    return std::nullopt;
}

// Page 1 is sent bare, and a noticeId passed with it is dropped. Later pages send back the total
// kept from the last reply, so a first page must have been answered before them.
void Model::request_getNotices(int pageIndex, std::optional<Json> noticeId, Outcome<Json> outcome) {
    Json fields = {{"page", pageIndex}};
    if (pageIndex > 1) {
        fields.set("total", noticeTotal);
        if (noticeId) fields.set("noticeId", *noticeId);
    }
    request(roleCommand("JiaoChangUnion.notice", fields), outcome, [this, outcome](const Json& body) {
        // Stored before the listener runs, so a listener that asks for the next page straight away
        // sends the fresh total.
        noticeTotal = body["total"];
        func::tryCall(outcome.onSuccess, body);
    });
}

// Merges one reply into the model. Some fields are replaced every time, others keep their old
// value when the reply lacks them. It also pays out awards, so the same body must not be mapped
// twice.
void Model::mapping(const Json& body) {
    BaseInfo& info = baseInfo;
    info.crossWholeRunId = body["crossWholeRunId"];
    info.isSignUp = body["isSignUp"].boolean();
    info.userSignUpState = body["userSignUpState"].boolean();
    info.isStartGame = body["isStartGame"].boolean();
    // Keeps whether the reply named the key at all, which the flag alone doesn't tell.
    info.hasStartGame = body.has("isStartGame");
    info.gradeDetails.clear();
    info.gradeDetails.reserve(body["gradeDetails"].size());
    for (const Json& row : body["gradeDetails"])
        info.gradeDetails.push_back({row["gradeId"].integer(1), row["needScore"].count()});
    // Emptied whatever the reply holds, so no row of an earlier ranking survives. A row without a
    // unionId gets -1.
    info.rankList.clear();
    info.rankList.reserve(body["rankList"].size());
    for (const Json& row : body["rankList"]) {
        info.rankList.push_back({.index = row["index"].integer(1),
                                 .unionName = row["unionName"].string(),
                                 .areaId = row["areaId"].integer(),
                                 .unionId = row.has("unionId") ? row["unionId"] : Json(-1),
                                 .score = row["score"].count()});
    }
    // These four change only when the reply brings them. The test is for presence, not for truth:
    // a myScore of 0 does overwrite an older score.
    if (const auto score = body["myScore"].optCount()) info.myScore = *score;
    if (const auto grade = body["myGradeId"].optInteger()) info.myGradeId = *grade;
    if (const auto visits = body["visitNum"].optCount()) info.visitNum = *visits;
    if (const auto red = body["rewardRed"].optInteger()) info.rewardRed = *red;
    if (body.has("recoverTreasure")) {
        info.recoverTreasure.clear();
        info.recoverTreasure.reserve(body["recoverTreasure"].size());
        for (const Json& row : body["recoverTreasure"]) {
            RecoverOption option{.id = row["id"]};
            // A shorter tuple isn't read as an award. The option is still listed, with its award
            // left as it was constructed.
            if (row["award"].size() >= 4) option.award = readAward(row["award"]);
            info.recoverTreasure.push_back(option);
        }
    }
    // Without a change in the reply, the one from an earlier reply stays in place, unlike
    // monthSettlement below.
    if (const Json& change = body["gradeChange"]; change.exists()) {
        info.gradeChange = GradeChange{.state = change["state"].integer(1),
                                       .beforeGrade = change["beforeGrade"].optInteger(),
                                       .currentGrade = change["currentGrade"].optInteger(),
                                       .gradeAward = readAwards(change["gradeAward"])};
        // Every reply that brings a grade change pays its award.
        if (!info.gradeChange->gradeAward.empty()) goodsAwardMod::Award(info.gradeChange->gradeAward);
    }
    // These tuples carry the amount now held, not a gain: a resource tuple of small type 54 with
    // 30 as its fourth element sets starNum to 30, whatever it was. Other resources are passed
    // over.
    for (const Json& tuple : body["treasure"]) {
        const AwardTuple held = readAward(tuple);
        const auto number = tuple[3].optCount();
        if (held.bigType == itemKind)
            propMod::takeHeldNumber(tuple);
        else if (held.bigType == resourceKind && held.smallType == soulStone && number)
            gConfigure::newDrillGround().starNum = *number;
    }
    // An existing fighter is updated in place, so its three minister flags survive a reply that
    // has no ministerList. This has to come before the list is read, because the flags are written
    // onto the fighter.
    if (const Json& block = body["fightMinister"]; block.exists()) {
        FightMinister& fighter = info.fightMinister ? *info.fightMinister : info.fightMinister.emplace();
        fighter.id = block["id"].integer();
        fighter.state = block["state"].optInteger();
        fighter.cd = block["cd"].count();
        fighter.freeNum = block["freeNum"].optCount();
        fighter.extraNum = block["extraNum"].count();
        fighter.extraMaxNum = block["extraMaxNum"].count();
        // Turns the remaining time into a fixed moment: a cd of 90 received at stamp 1000 gives
        // 1090, and a countdown needn't know when the reply came.
        fighter.refreshTime = timelib::getCurrentStamp() + fighter.cd;
    }
    if (body.has("ministerList")) {
        info.ministerList.clear();
        // Both start true and fall at the first row whose state is 0, so an empty list leaves them
        // true.
        bool isAllsent = true, isAllChallenge = true;
        int counted = 0;
        info.ministerList.reserve(body["ministerList"].size());
        for (const Json& row : body["ministerList"]) {
            const MinisterEntry entry{.id = row["id"].integer(),
                                      .sentState = row["sentState"].integer(),
                                      .challengeState = row["challengeState"].integer(),
                                      .combat = row["combat"].number(),
                                      .currentBlood = row["currentBlood"].number(),
                                      .strong = row["strong"].number()};
            if (entry.sentState == 0) isAllsent = false;
            if (entry.challengeState == 0) isAllChallenge = false;
            // The ministerDouble row is listed but not counted, as the count is compared with
            // ownedMinisters.
            if (entry.id != ministerDouble) ++counted;
            info.ministerList.push_back(entry);
        }
        // The flags need a fighter to sit on and are dropped without one. With 11 owned, 10
        // counted sets isNotMinister and 11 clears it. An empty list sets it even when nothing is
        // owned, where 0 < 0 alone would not.
        if (info.fightMinister) {
            info.fightMinister->isAllsent = isAllsent;
            info.fightMinister->isAllChallenge = isAllChallenge;
            info.fightMinister->isNotMinister = counted <= 0 || counted < ownedMinisters();
        }
    }
    // A settlement belongs to a single reply, so the old one goes even when no new one comes. Its
    // award is paid as it is read.
    info.monthSettlement.reset();
    if (const Json& month = body["monthSettlement"]; month.exists()) {
        component::MonthSettlement settlement = component::readMonthSettlement(month);
        settlement.rankNum = month["rankNum"].count(0);
        if (!settlement.award.empty()) goodsAwardMod::Award(settlement.award);
        info.monthSettlement = settlement;
    }
    // Candidates are replaced only when the key is present; a reply without it leaves those of an
    // open challenge alone.
    if (body.has("roleList")) {
        challengeInfo.clear();
        for (const Json& row : body["roleList"]) challengeInfo.push_back(readCandidate(row));
    }
    // The activity's window goes into the shared store, not into baseInfo, so code without this
    // model can read it.
    if (const Json& window = body["drillGroundCrossServiceUnion"]; window.exists()) {
        auto& section = gConfigure::drillGroundCrossServiceUnion();
        section.picShowTime = UnixStamp(window["picShowTime"].count());
        section.picHideTime = UnixStamp(window["picHideTime"].count());
        section.beginTime = UnixStamp(window["beginTime"].count());
        section.endTime = UnixStamp(window["endTime"].count());
        section.startHour = window["startHour"].integer();
        section.endHour = window["endHour"].integer();
    }
    if (body.has("beastList") && isBeastOn()) info.beastList = readBeasts(body["beastList"]);
}

// With noShowErr unset, failures take the usual path of request. The silent form hooks onFail to
// the refusal and network callbacks itself, and only if the caller gave one.
void Model::request_enter(Outcome<> outcome, bool noShowErr, bool noLoading) {
    NetParams record{.data = roleCommand("JiaoChangUnion.Enter"),
                     .noLoading = noLoading,
                     .noShowErr = noShowErr,
                     .funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
                         mapping(body);
                         func::tryCall(onSuccess);
                     })};
    if (!noShowErr) return request(std::move(record), outcome);
    // A silent enter has no pop-up to be read: it fails at the refusal itself (or at no reply), and the outcome gives
    // only its end.
    if (const Fn<void()> failed = outcome.onFail) {
        record.errorCallBack = [failed](const Json&) { failed(); };
        record.uiTypeCallBack = [failed](const Json&) { failed(); };
        record.netErrorCallBack = failed;
    }
    request(std::move(record), endAlone(outcome));
}

void Model::request_buyTimes(const Json& nType, Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.Restore", {{"nType", nType}}), outcome,
            [this, onSuccess = outcome.onSuccess](const Json& body) {
                // Sets 0 even if the fighter had no state, which setFightState would not do. The
                // cooldown and counts stay as they were until a reply brings a new fightMinister
                // block.
                if (baseInfo.fightMinister) baseInfo.fightMinister->state = 0;
                Json costs = body;
                commonModel::applyConsume(costs);
                func::tryCall(onSuccess);
            });
}

void Model::request_giveup(Outcome<> outcome) {
    // The abandon request keeps the word of the older drill ground, as its server answers it.
    request(roleCommand("jiaochang.Abandon"), outcome, [this, outcome](const Json& body) {
        // The reply is treated like that of an enter, so it replaces the lists and pays any award
        // it carries.
        mapping(body);
        func::tryCall(outcome.onSuccess);
    });
}

// The reply's body isn't read: success alone sets both flags, until the next mapping overwrites
// them. The captured shared pointer keeps the model alive while the callback exists.
void Model::request_signup(Outcome<> outcome) {
    request({.data = roleCommand("JiaoChangUnion.Signup"),
             .funcCallBack =
                 [this, listener = outcome.onSuccess, keptAlive = shared_from_this()](const Json&) {
                     baseInfo.isSignUp = true;
                     baseInfo.userSignUpState = true;
                     func::tryCall(listener);
                 }},
            outcome);
}

void Model::request_challenge(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.Challenge"), outcome, [this, outcome](const Json& body) {
        challengeInfo.clear();
        for (const Json& row : body["roleList"]) challengeInfo.push_back(readCandidate(row));
        // Takes the spent item off the local count. The guard keeps an empty or unknown count from
        // going below zero: 3 becomes 2, 0 stays 0.
        if (propMod::getPropNumber(challengeItemId).value_or(0) > 0) propMod::subPropNumber(challengeItemId, 1);
        func::tryCall(outcome.onSuccess);
    });
}

// Changes nothing in the model: challengeInfo keeps its candidates here until a later roleList
// replaces them.
void Model::request_giveUpChallenge(Outcome<> outcome) {
    request({.data = roleCommand("JiaoChangUnion.GiveUp"),
             .funcCallBack = [onSuccess = outcome.onSuccess,
                              keptAlive = shared_from_this()](const Json&) { func::tryCall(onSuccess); }},
            outcome);
}

}
