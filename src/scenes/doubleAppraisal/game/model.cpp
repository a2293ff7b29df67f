/*
 * Keeps the board's state and talks to the server about it. A request method builds its command
 * and passes it to send, which unwraps the reply for a handler; where the handler changes the
 * state, it does so before calling onSuccess, so callbacks read the new values. A full reply goes
 * through init and replaces everything, while reveals, gifts and team replies change only their
 * own part. Costs and rewards are also booked on the player's local goods here.
 */
#include "scenes/doubleAppraisal/game/model.hpp"

#include <algorithm>

#include "lib/func/marks.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "net/routeRtUtils.hpp"

namespace doubleAppraisal::game {
namespace {

// A missing type becomes 1. The default for the value is the caller's: 1 for boxes read with the
// whole board, 0 for a box just opened.
ItemData readItem(const Json& item, Count defaultValue) {
    return {.type = item["type"].integer(1), .value = item["value"].count(defaultValue)};
}

// A suit list that is not an array becomes an empty one, so the views can count it and loop over
// it without a check.
ChapterRewards readChapterRewards(const Json& block) {
    return {.score = block["score"].count(),
            .rewards = readAwards(block["rewards"]),
            .suitList = block["suitList"].isArray() ? block["suitList"] : Json::array()};
}

// Leaves out members with the id 1, which readTeam gives to a row without a userId. A team with
// the ids 12 and 1 counts as one.
int countReal(const std::vector<BoardMember>& team) {
    return static_cast<int>(
        std::ranges::count_if(team, [](const BoardMember& member) { return member.userId.string() != "1"; }));
}

}

// The failure callback runs when the server refuses, and on a network error only if withNetError
// is set. Without a failure callback neither handler is registered, but onEnd is passed on in
// either case.
void BoardModel::send(Json data, Fn<void()> onFail, Fn<void()> onEnd, BodyHandler onReply, bool withNetError,
                      bool isUpdate) {
    NetParams params{.data = std::move(data)};
    // An update shows neither the loading sign nor an error.
    if (isUpdate) params.noLoading = params.noShowErr = true;
    // A reply without `Body` counts as an empty one.
    params.funcCallBack = [onReply](const Json& reply) { onReply(reply["Body"]); };
    // The board's rules fail a request at the refusal itself: the record carries the failure, and the outcome gives
    // only its end.
    if (onFail) {
        params.errorCallBack = [onFail](const Json&) { onFail(); };
        if (withNetError) params.netErrorCallBack = onFail;
    }
    request(std::move(params), Outcome<>{.onEnd = std::move(onEnd)});
}

// Null when no member is marked as the player, so callers check it. The pointer leads into
// teamList and is good only until readTeam fills the list again.
BoardMember* BoardModel::me() {
    const auto found = std::ranges::find(teamList, true, &BoardMember::isMy);
    return found == teamList.end() ? nullptr : &*found;
}

// Replaces the whole team and puts the player first. Pointers from me and getTeamInfo do not
// outlive this call.
void BoardModel::readTeam(const Json& list) {
    teamList.clear();
    for (const Json& row : list) {
        BoardMember member{.headMark = row["headMark"].string("1001"),
                           .headWearId = row["headWearId"].integer(1),
                           .name = row["name"].string(),
                           .userId = row["userId"].exists() ? row["userId"] : Json(1),
                           .isCaptain = row["isCaptain"].boolean(),
                           .isMy = row["isMy"].boolean(),
                           .areaId = row["areaId"].integer(1),
                           .appraised = row["appraised"].count(),
                           .awardAppraised = row["awardAppraised"].count(),
                           .layer = row["layer"].count()};
        // The head id is worked out from the mark and falls back to 1001 when the mark yields
        // none.
        member.headId = func::getHeadIdByHeadMark(member.headMark).id.value_or(1001);
        member.sortIndex = member.isMy ? 0 : 1;
        teamList.push_back(std::move(member));
    }
    // With no team sent, the player stands alone in the list, built from the local role. So the
    // list is never empty after this method, and me finds the player in that case.
    if (teamList.empty()) {
        teamList.push_back({.headMark = roleRtUtils::getRoleHeadMark(),
                            .headId = roleRtUtils::getRoleHeadID(),
                            .headWearId = roleRtUtils::getRoleHeadBoxID(),
                            .name = roleRtUtils::getRoleName(),
                            .isMy = true,
                            .sortIndex = 0,
                            .areaId = routeRtUtils::getCurAreaId()});
    }
    // Stable, so the others keep the server's order: A, B, player, C becomes player, A, B, C.
    std::ranges::stable_sort(teamList, {}, &BoardMember::sortIndex);
}

// Takes over a complete board reply. Fields missing from it are set to their defaults and do not
// keep the old board's values.
void BoardModel::init(const Json& body) {
    teamId = body["teamId"].exists() ? body["teamId"] : Json(0);
    teamName = body["teamName"].string();
    difficulty = body["difficulty"].integer();
    curProgress = body["curProgress"].count();
    maxProgress = body["maxProgress"].count(1);
    vipCard = body["vipCard"].boolean();
    // Emptied first, as a reply without a position must not leave the previous card on the board.
    vipCardPos.reset();
    if (body.has("vipCardPos"))
        vipCardPos = Position{body["vipCardPos"]["posX"].integer(), body["vipCardPos"]["posY"].integer()};
    myScore = body["myScore"].count();
    readTeam(body["teamList"]);
    myAppraisal = body["myAppraisal"].count();
    maxAppraisal = body["maxAppraisal"].count();
    awardsFriendAppraisal = body["awardsFriendAppraisal"].count();
    // Cleared because the rows below only add or overwrite; boxes of the earlier board would
    // otherwise stay open.
    appraisalList.clear();
    for (const Json& row : body["appraisalList"]) {
        Box box{.posX = row["posX"].integer(), .posY = row["posY"].integer()};
        // A row without item data is still entered, with the box's default item.
        if (row.has("itemData")) box.itemData = readItem(row["itemData"], 1);
        appraisalList[box.posX][box.posY] = box;
    }
    chapterId = body["chapterId"].count();
    // Falls back to empty rewards, so that those of an earlier chapter are not still held when the
    // next chapter turns.
    chapterRewards = body.has("chapterRewards") ? readChapterRewards(body["chapterRewards"]) : ChapterRewards{};
    goldNum = body["goldNum"].count(1);
    keyNum = body["keyNum"].count(1);
}

// Tells whether this very reply brought the card, and takes over its state. The first reply with
// the card and its position gives true; the next one gives false, because vipCard is already set.
bool BoardModel::takeVipCard(const Json& body) {
    // Has to be worked out before vipCard is overwritten below.
    const bool isFound = !vipCard && body["vipCard"].boolean() && body.has("vipCardPos");
    vipCard = body["vipCard"].boolean();
    vipCardPos.reset();
    if (body.has("vipCardPos"))
        vipCardPos = Position{body["vipCardPos"]["posX"].integer(), body["vipCardPos"]["posY"].integer()};
    return isFound;
}

void BoardModel::openBox(int posX, int posY, const Json& itemData) {
    appraisalList[posX][posY] = {.posX = posX, .posY = posY, .itemData = readItem(itemData, 0)};
}

void BoardModel::spendFreeKey() {
    --myAppraisal;
    // The gifted keys still held can't exceed all the keys held, so the player's own are counted
    // as spent first. With 3 keys, 2 of them gifted, one use leaves 2 and 2, and the next leaves 1
    // and 1.
    awardsFriendAppraisal = std::min(awardsFriendAppraisal, myAppraisal);
}

// ---- The board's own commands

void BoardModel::request_updateGame(bool isUpdate, Outcome<UpdateResult> outcome) {
    send(
        roleCommand("DoubleAppraisal.EnterAttic"), outcome,
        [this, outcome](const Json& body) {
            // Compared with the old state, so this comes before init. A different chapterId means
            // the chapter was passed, and the rewards copied here are those held for the old
            // chapter.
            UpdateResult result{.isGetVipCard = !vipCard && body["vipCard"].boolean() && body.has("vipCardPos"),
                                .isPass = body["chapterId"].count() != chapterId,
                                .chapterRewards = chapterRewards,
                                .body = body};
            // What a board reply holds is the server's: its held rewards are paid when the chapter turns.
            if (result.isPass)
                goodsAwardMod::Award(chapterRewards.rewards);
            else
                init(body);
            // After a pass the model still holds the old chapter. The new board is only in the
            // result's body, and until init has read it another update would count as a pass
            // again.
            func::tryCall(outcome.onSuccess, result);
        },
        true, isUpdate);
}

// The shared path of both paid commands. It opens the box, takes over the progress and the card,
// books the cost locally and pays any chapter rewards before it reports success.
void BoardModel::sendReveal(const std::string& cmd, const RevealParams& params, bool isFee,
                            Outcome<RevealResult> outcome) {
    // Without a full position nothing is sent, and the outcome is ended as unsent.
    if (!params.posX || !params.posY) {
        func::prompt("未传posX或posY");
        return outcome.failUnsent();
    }
    const int posX = *params.posX, posY = *params.posY;
    const Json data =
        roleCommand(cmd, {{"posX", posX}, {"posY", posY}, {"chapterId", chapterId}, {"useType", params.useType}});
    send(
        data, outcome,
        [this, params, posX, posY, isFee, outcome](const Json& body) {
            // Comes before the result is built, which reads the item back from the opened box.
            openBox(posX, posY, body["itemData"]);
            curProgress = body["curProgress"].count();
            RevealResult result{.isGetVipCard = takeVipCard(body), .itemData = appraisalList[posX][posY].itemData};
            // Only one cost is booked. Gold at a price of 50 adds -50, and key items are taken off
            // as an award with a negative count. With neither use type a free key is spent, unless
            // this is the fee command, which then books nothing.
            if (params.useType == byGold) {
                roleRtUtils::addGoldNum(-params.buyAppraisalGold);
            } else if (params.useType == byKeyItem) {
                goodsAwardMod::Award({{2, keyItem, 0, -static_cast<double>(params.itemKeyCost)}});
            } else if (!isFee) {
                spendFreeKey();
            }
            // The player may be missing from the team, and then nobody's count goes up.
            if (BoardMember* player = me()) ++player->appraised;
            if (body.has("chapterRewards")) {
                result.chapterRewards = readChapterRewards(body["chapterRewards"]);
                goodsAwardMod::Award(result.chapterRewards->rewards);
            }
            func::tryCall(outcome.onSuccess, result);
        },
        true);
}

void BoardModel::request_reveal(const RevealParams& params, Outcome<RevealResult> outcome) {
    sendReveal("DoubleAppraisal.Reveal", params, false, outcome);
}

void BoardModel::request_buyAppraisal(const RevealParams& params, Outcome<RevealResult> outcome) {
    sendReveal("DoubleAppraisal.FeeReveal", params, true, outcome);
}

// Tries to open the box with a free key. The server may answer that it has to be paid for; the box
// then stays closed, and the result carries the prices in gold and key items.
void BoardModel::request_appraisal(std::optional<int> posX, std::optional<int> posY, Outcome<RevealResult> outcome) {
    if (!posX || !posY) {
        func::prompt("未传posX或posY");
        return outcome.failUnsent();
    }
    const Json data =
        roleCommand("DoubleAppraisal.FreeReveal", {{"posX", *posX}, {"posY", *posY}, {"chapterId", chapterId}});
    send(
        data, outcome,
        [this, x = *posX, y = *posY, outcome](const Json& body) {
            RevealResult result{.isGetVipCard = takeVipCard(body),
                                .isBuyAppraisal = body["isBuyAppraisal"].boolean(),
                                .buyAppraisalGold = body["buyAppraisalGold"].count(),
                                .itemKeyCost = body["itemKeyCost"].count(1)};
            // Keeps the present progress when the reply leaves it out, as an answer that asks for
            // payment may.
            curProgress = body["curProgress"].count(curProgress);
            // Only a real opening gives an item, spends a key and raises the player's count.
            if (!result.isBuyAppraisal) {
                openBox(x, y, body["itemData"]);
                result.itemData = appraisalList[x][y].itemData;
                spendFreeKey();
                if (BoardMember* player = me()) ++player->appraised;
            }
            if (body.has("chapterRewards")) {
                result.chapterRewards = readChapterRewards(body["chapterRewards"]);
                goodsAwardMod::Award(result.chapterRewards->rewards);
            }
            func::tryCall(outcome.onSuccess, result);
        },
        true);
}

void BoardModel::request_appraisalPreview(Outcome<Preview> outcome) {
    send(
        roleCommand("DoubleAppraisal.Preview"), outcome,
        [outcome](const Json& body) {
            Preview preview{.vipCardDailyEndOn = body["vipCardDailyEndOn"].count()};
            // Reads just the first suit, as nth counts from 1. An entry without a type takes its
            // place in the list, so the third becomes type 3.
            for (int position = 0; const Json& entry : body["suitList"].nth(1)["typeList"]) {
                ++position;
                preview.suitList.push_back({.type = entry["type"].integer(position), .value = entry["value"].count()});
            }
            func::tryCall(outcome.onSuccess, preview);
        },
        false);
}

void BoardModel::request_getFriendsAwardsKeys(Outcome<Count> outcome) {
    send(
        roleCommand("DoubleAppraisal.Receive"), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            const Count keysNum = body["keysNum"].count();
            // Gifted keys raise both the number held and the maximum: 3 keys on top of 1 of 5 give
            // 4 of 8.
            myAppraisal += keysNum;
            maxAppraisal += keysNum;
            // Set and not added, so it stands for the latest gift alone. spendFreeKey lowers it
            // later.
            awardsFriendAppraisal = keysNum;
            // The teammates' gifts have now been collected, so their counts go back to zero. The
            // player's own count stays.
            for (BoardMember& member : teamList) {
                if (!member.isMy) member.awardAppraised = 0;
            }
            func::tryCall(outcome.onSuccess, keysNum);
        },
        false);
}

// ---- The team, as the shared dialogs need it here

void BoardModel::request_formTeamInfo(Outcome<Json> outcome) {
    send(
        command("DoubleAppraisal.FormTeamInfo"), withoutFailure(outcome),
        [outcome](const Json& body) {
            // A copy, because the reply is constant and the end time has to be written into it.
            Json info = body;
            // The reply gives the seconds left, while the dialog's countdown needs a fixed end.
            // With the clock at 1000 and 600 left, 1600 is stored.
            info.edit("union").set("unionInviteEndTime",
                                   (timeMod::getTime() + body["union"]["inviteCd"].count()).seconds);
            func::tryCall(outcome.onSuccess, info);
        },
        false);
}

void BoardModel::request_inviteUnionMember(Outcome<UnixStamp> outcome) {
    send(
        command("DoubleAppraisal.InviteUnionMember"), withoutFailure(outcome),
        [outcome](const Json& body) {
            // Gives the end as a point in time as well, which the dialog stores in its record.
            func::tryCall(outcome.onSuccess, timeMod::getTime() + body["inviteCd"].count());
        },
        false);
}

void BoardModel::request_dealApply(const Json& userId, int dealResult, Outcome<> outcome) {
    send(
        command("DoubleAppraisal.DealApply", {{"userId", userId}, {"dealResult", dealResult}}), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // The team is read again only if the reply has one; an absent list would otherwise
            // replace it with the player alone.
            if (body.has("teamList")) readTeam(body["teamList"]);
            func::tryCall(outcome.onSuccess);
        },
        false);
}

void BoardModel::request_changeFreeJoin(int freeJoinState, Outcome<> outcome) {
    send(
        command("DoubleAppraisal.ChangeFreeJoin", {{"freeJoinState", freeJoinState}}), withoutFailure(outcome),
        [outcome](const Json&) { func::tryCall(outcome.onSuccess); }, false);
}

void BoardModel::request_queryTeamList(Outcome<bool> outcome) {
    send(
        command("DoubleAppraisal.QueryTeamList"), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // Counted before readTeam replaces the list. Only the numbers are compared: going from
            // one member to two gives true, while one teammate in place of another gives false.
            const int before = countReal(teamList);
            readTeam(body["teamList"]);
            func::tryCall(outcome.onSuccess, before != countReal(teamList));
        },
        false);
}

void BoardModel::request_invite(const Json& userId, int type, Outcome<> outcome) {
    // Passes the outcome on whole, so a refusal reaches the caller, unlike the other team requests
    // here.
    send(
        roleCommand("DoubleAppraisal.Invite", {{"userId", userId}, {"type", type}}), outcome,
        [this, outcome](const Json& body) {
            if (body.has("teamList")) readTeam(body["teamList"]);
            func::tryCall(outcome.onSuccess);
        },
        false);
}

// Finds the first member whose captain flag equals the argument, so false asks for a member who is
// not the captain. Null when there is none, as in a team of one.
const BoardMember* BoardModel::getTeamInfo(bool isCaptain) const {
    const auto found = std::ranges::find(teamList, isCaptain, &BoardMember::isCaptain);
    return found == teamList.end() ? nullptr : &*found;
}

}
