/*
 * Turns the server's replies into the pool record, works out whose turn it is, and sends two
 * commands, the poll and the pick. Each reply to a poll rebuilds the whole record through init, so
 * the poll copies the old state first and compares it with the new one to find what the player has
 * just won. Awards are credited by that comparison alone, which is why the record loaded when the
 * scene opens pays nothing. A pick is checked against the record before it is sent, and a
 * successful one is written into the record without waiting for the next poll.
 */
#include "scenes/doubleAppraisal/luckPool/model.hpp"

#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"

namespace doubleAppraisal::luckPool {
namespace {

// Gives null when the column or the box is missing. The pointer leads into the map itself, so a
// caller can change the box, but must not keep the pointer past the next init, which replaces the
// map.
PoolBox* boxAt(BoxList& boxes, int posX, int posY) {
    auto* column = lookUp(boxes, posX);
    return column ? lookUp(*column, posY) : nullptr;
}

SelectPos readPos(const Json& pos) { return {pos["posX"].integer(), pos["posY"].integer()}; }

}

Count LuckPoolData::currentTeamIndex() const {
    const Count teams = static_cast<Count>(teamNameList.size());
    if (teams == 0) return 0;
    // Rounds and teams both count from 1, so a remainder of 0 stands for the last team: with 3
    // teams, rounds 1, 2, 3 and 4 give teams 1, 2, 3 and 1.
    const Count rest = curRoundIndex % teams;
    return rest == 0 ? teams : rest;
}

void PoolModel::init(const Json& body) {
    teamId = body["teamId"].exists() ? body["teamId"] : Json(0);
    finalBigReward = body.has("finalBigReward") ? readAward(body["finalBigReward"]) : AwardTuple{1, 1, 1, 1};
    // The reply tells the time left, which is turned into a fixed moment here, so that the clock
    // can be redrawn between replies by subtracting the present time.
    endStamp = timeMod::getTime() + body["cdTime"].count();
    const Json& pool = body["luckPoolData"];
    LuckPoolData data{.teamNameList = pool["teamNameList"].strings(),
                      .teamPlayerCountList = pool["teamPlayerCountList"].counts(),
                      .curRoundIndex = pool["curRoundIndex"].count(1),
                      .myTeamIndex = pool["myTeamIndex"].count(),
                      .roundCdTime = pool["roundCdTime"].count(),
                      .roundState = pool["roundState"].integer(decisionPhase),
                      .isEnd = pool["isEnd"].boolean(),
                      .finalBigRewardTeamIndex = pool["finalBigRewardTeamIndex"].count()};
    // Without an array the default of two zeros stays, which the view draws as nobody having
    // picked.
    if (pool["curTeamSelectState"].isArray()) data.curTeamSelectState = pool["curTeamSelectState"].integers();
    for (const Json& row : pool["boxList"]) {
        PoolBox box{.posX = row["posX"].integer(),
                    .posY = row["posY"].integer(),
                    .isSelect = row["isSelect"].boolean(),
                    .openRoundIndex = row["openRoundIndex"].count()};
        if (row.has("item")) box.item = readAward(row["item"]);
        // Boxes are keyed by their own coordinates, not by their order in the reply; a repeated
        // position overwrites the earlier box.
        data.boxList[box.posX][box.posY] = box;
    }
    if (pool.has("mySelectPos")) data.mySelectPos = readPos(pool["mySelectPos"]);
    if (pool.has("finalBigRewardTeam")) {
        WinningTeam team{.teamName = pool["finalBigRewardTeam"]["teamName"].string()};
        for (const Json& member : pool["finalBigRewardTeam"]["teamList"])
            team.teamList.push_back({member["name"].string(), member["headMark"].string("1001")});
        data.finalBigRewardTeam = team;
    }
    // The record is replaced as a whole, so a pick or a winning team that the reply leaves out is
    // gone afterwards.
    luckPoolData = std::move(data);
}

bool PoolModel::getIsMyTeamRound() const {
    const Count current = luckPoolData.currentTeamIndex();
    // The test against 0 matters without teams: a myTeamIndex of 0 would otherwise match and give
    // the player a turn.
    return current != 0 && luckPoolData.myTeamIndex == current && luckPoolData.roundState == decisionPhase;
}

void PoolModel::request_updateLuckPool(bool isUpdate, Outcome<bool> outcome) {
    NetParams params{.data = roleCommand("DoubleAppraisal.EnterLuckPool"), .isNotPrint = isUpdate};
    if (isUpdate) params.noLoading = params.noShowErr = true;
    params.funcCallBack = onBody([this, outcome](const Json& body) {
        // These must be copies taken before init, because init overwrites the record they come
        // from.
        const bool wasEnded = luckPoolData.isEnd;
        const BoxList before = luckPoolData.boxList;
        const std::optional<SelectPos> pickedBefore = luckPoolData.mySelectPos;
        init(body);
        const LuckPoolData& now = luckPoolData;
        for (const auto& [posX, column] : now.boxList) {
            for (const auto& [posY, box] : column) {
                const auto* oldColumn = lookUp(before, posX);
                const PoolBox* old = oldColumn ? lookUp(*oldColumn, posY) : nullptr;
                // Only a box that was known and closed before and is open now can pay. The
                // credited set bars a second payment for the same position.
                if (!old || old->item || !box.item || credited.contains({posX, posY})) continue;
                const SelectPos here{posX, posY};
                const bool shownNow =
                    now.mySelectPos == here && box.openRoundIndex == now.curRoundIndex && now.roundState == showPhase;
                // The show phase may have been missed: the box picked before has opened meanwhile.
                const bool pickedEarlier = pickedBefore == here;
                // Say the player picked box {2, 1} in round 5. A reply in round 5's show phase
                // pays through shownNow; if the next reply comes only in round 6, without the
                // pick, pickedBefore still names the box and pays.
                if (!shownNow && !pickedEarlier) continue;
                credited.insert({posX, posY});
                goodsAwardMod::Award({*box.item});
            }
        }
        // True only for the reply that turns a running pool into an ended one. The winning team
        // must be present too, since equal indices alone could both be 0.
        const bool isGetFinalBigReward = !wasEnded && now.isEnd && now.finalBigRewardTeamIndex == now.myTeamIndex &&
                                         now.finalBigRewardTeam.has_value();
        if (isGetFinalBigReward) goodsAwardMod::Award({finalBigReward});
        func::tryCall(outcome.onSuccess, isGetFinalBigReward);
    });
    // The poll fails at the failure itself, a quiet refusal too, as its rules have it: the record carries the
    // failure, and the outcome gives only its end.
    if (Fn<void()> failed = outcome.onFail) {
        params.errorCallBack = [failed](const Json&) { failed(); };
        params.uiTypeCallBack = [failed](const Json&) { failed(); };
        params.netErrorCallBack = failed;
    }
    request(std::move(params), endAlone(outcome));
}

void PoolModel::request_selectLuckBox(int posX, int posY, Outcome<> outcome) {
    // The checks run from the turn to the box to the earlier pick. Touching a box that is already
    // picked ends without a message, while another box after a pick gets the prompt.
    if (!getIsMyTeamRound()) return func::prompt("不在我的回合"), outcome.failUnsent();
    const PoolBox* chosen = boxAt(luckPoolData.boxList, posX, posY);
    if (chosen && chosen->isSelect) return outcome.failUnsent();
    if (luckPoolData.mySelectPos) return func::prompt("已做出决策"), outcome.failUnsent();
    NetParams params{.data = roleCommand("DoubleAppraisal.SelectLuckBox", {{"posX", posX}, {"posY", posY}})};
    params.funcCallBack = [this, posX, posY, outcome](const Json&) {
        // No pick was recorded when the request left, but a poll may have brought one in since, so
        // its mark is cleared before the new one is set.
        if (const auto& previous = luckPoolData.mySelectPos) {
            if (PoolBox* box = boxAt(luckPoolData.boxList, previous->posX, previous->posY)) box->isSelect = false;
        }
        luckPoolData.mySelectPos = SelectPos{posX, posY};
        if (PoolBox* box = boxAt(luckPoolData.boxList, posX, posY)) box->isSelect = true;
        func::tryCall(outcome.onSuccess);
    };
    // A refusal fails the pick at once; a pick lost in transport shows only the pipeline's pop-up.
    if (outcome.onFail) params.errorCallBack = [onFail = outcome.onFail](const Json&) { onFail(); };
    request(std::move(params), endAlone(outcome));
}

}
