/*
 * Reads the hub's server replies into plain records and keeps on the model the state that outlives
 * one reply: the sortie allowance, the fight states, the fight id, the grade and the notice
 * position. Every request follows the same path: a role command goes out, the reply body is
 * parsed, the model is updated, and only then does the caller's callback run, so it can read
 * either its argument or the model. The enter reply refreshes nearly all of this state, a purchase
 * touches only the allowance and the fight state, and a notice request moves the page position.
 */
#include "scenes/crossBattle/views/enter/model.hpp"

#include <algorithm>
#include <cstdlib>

#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/crossBattle/component.hpp"
#include "store/contests.hpp"

namespace crossBattle::enter {
namespace {

// Shared by the enter and purchase replies, so both fill the allowance by the same rules.
FightNumInfo readFightNumInfo(const Json& block) {
    return {.fightPrice = block["fightPrice"].counts(),
            .hasBuy = block["hasBuy"].count(),
            .fightNum = block["fightNum"].count(),
            .freeNum = block["freeNum"].count()};
}

/// The enter reply keeps its notice's type and time as sent; the notice list gives them defaults. The list's pages
/// pile up as the player reads back, so a row keeps no more of its texts than it draws.
Notice readNotice(const Json& row, bool isListed) {
    Notice notice{.noteType = row["noteType"].optInteger(),
                  .strArea = common::clipped(row["strArea"].string(), common::longestRowText),
                  .name = common::clipped(row["name"].string(), common::longestRowText),
                  .areaType = row["areaType"].integer(),
                  .wintimes = row["wintimes"].count(),
                  .strArea2 = common::clipped(row["strArea2"].string(), common::longestRowText),
                  .name2 = common::clipped(row["name2"].string(), common::longestRowText),
                  .isMyArea = row["isMyArea"].integer(1)};
    // The servers send the moment in Unix seconds; it is shown on the servers' clock, as chat shows its times.
    if (const auto time = row["noteTime"].optCount()) notice.noteTime = timelib::UTCToServer(UnixStamp(*time));
    // A listed row therefore always holds a type and a time, while the enter reply's notice leaves
    // either one empty when the server omits it.
    if (isListed) {
        notice.noteType = notice.noteType.value_or(1);
        notice.noteTime = notice.noteTime.value_or(ServerStamp(0));
    }
    return notice;
}

// Fields read as optionals stay empty when the reply lacks them, so absence remains distinct from
// zero; the two fight states fall back to fightNone instead.
HubRecord readHubRecord(const Json& body) {
    HubRecord record{.isJoin = body["isJoin"].optInteger(),
                     .enemyAreaId = body["enemyAreaId"].optInteger(),
                     .myAreaId = body["myAreaId"].optInteger(),
                     .enemyScore = body["enemyScore"].count(),
                     .myScore = body["myScore"].count(),
                     .fightState = body["fightState"].integer(fightNone),
                     .challengeState = body["challengeState"].integer(fightNone),
                     .fightId = body["fightId"].optInteger(),
                     .fightNumInfo = readFightNumInfo(body["fightNumInfo"]),
                     .timeTip = body["timeTip"].string(),
                     .isWin = body["isWin"].integer(),
                     .defendFlag = body["defendFlag"].integer(),
                     .activityState = body["activityState"].optInteger()};
    if (const Json& mvp = body["mvpInfo"]; mvp.exists()) {
        record.mvpInfo = MvpInfo{.strArea = mvp["strArea"].string(),
                                 .headId = mvp["headId"].optInteger(),
                                 .name = mvp["name"].string(),
                                 .headWearId = mvp["headWearId"].integer()};
    }
    // Only the first notice is taken, and the check keeps an empty list from being indexed.
    if (!body["notices"].empty()) record.notices.push_back(readNotice(body["notices"][0], false));
    if (body["gradeInfo"].exists()) record.gradeInfo = readGradeInfo(body["gradeInfo"]);
    return record;
}

}

// Gives the price of the next purchase. With prices 10, 20, 30 and hasBuy 0, position 1 gives 10;
// with hasBuy 5, position 6 is clamped to 3 and the last price, 30, goes on applying. The empty
// list must be turned away first, since a clamp from 1 to 0 is undefined.
std::optional<Count> sortiePrice(const FightNumInfo& info) {
    if (info.fightPrice.empty()) return std::nullopt;
    const Count position = std::clamp<Count>(info.hasBuy + 1, 1, static_cast<Count>(info.fightPrice.size()));
    return info.fightPrice[position - 1];
}

void Model::init() {
    fightNumInfo = {};
    fightState = fightNone;
    // With no page index, the next notice request starts the list afresh.
    pageIndex.reset();
    totalPage.reset();
    fightId.reset();
    gradeInfo.reset();
}

void Model::request_enter(EnterOptions options, Outcome<HubRecord> outcome) {
    request({.data = roleCommand("Anabasis.Enter", {{"enterType", 1}}),
             .noLoading = options.noLoading,
             .noShowErr = options.noShowErr,
             .funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
                 const HubRecord record = readHubRecord(body);
                 fightState = record.fightState;
                 challengeState = record.challengeState;
                 fightId = record.fightId;
                 fightNumInfo = record.fightNumInfo;
                 // Assigned even when the reply has no grade, which clears the one from an earlier
                 // reply.
                 gradeInfo = record.gradeInfo;
                 activityAwardFlag = body["activityAwardFlag"].integer();
                 component::applyCountdowns(body);
                 // An absent activityState is an empty optional and never equals noCycle, so the
                 // shared isEnter flag is then left alone.
                 if (record.activityState == gConfigure::noCycle) gConfigure::crossBattle().isEnter = 0;
                 chatId = body["chatId"];
                 func::tryCall(onSuccess, record);
             }),
             .errorCallBack = [onRefused = options.errorCallBack](const Json&) { func::tryCall(onRefused); }},
            outcome);
}

void Model::request_buyFightNum(Outcome<> outcome) {
    request(roleCommand("Anabasis.BuyFightCount"), outcome, [this, outcome](const Json& body) {
        // A cost with fewer than four entries is skipped, but the rest of the reply still applies.
        if (const Json& consume = body["consume"]; consume.size() >= 4) {
            AwardTuple cost = readAward(consume);
            // Forces a deduction whichever sign the reply uses: 50 and -50 both become -50.
            cost.num = -std::abs(cost.num);
            goodsAwardMod::Award({cost});
        }
        // A reply without this block keeps the previous allowance rather than replacing it with
        // defaults.
        if (body["fightNumInfo"].exists()) fightNumInfo = readFightNumInfo(body["fightNumInfo"]);
        fightState = fightReady;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_getNotices(Outcome<NoticePage> outcome) {
    // The page is stored only from a reply, so that a failed request asks for the same page again.
    Json fields = Json::object();
    // After page 2 this asks for 3; before any reply the field is left out altogether.
    if (pageIndex) fields.set("pageIndex", *pageIndex + 1);
    request(roleCommand("Anabasis.GetNotices", fields), outcome, [this, outcome](const Json& body) {
        NoticePage page{.totalPage = body["totalPage"].integer(), .currentPage = body["currentPage"].integer()};
        for (const Json& row : body["notices"]) page.notices.push_back(readNotice(row, true));
        // The position comes from the page the server reports, not the one requested, so the next
        // request continues from what was actually delivered.
        pageIndex = page.currentPage;
        totalPage = page.totalPage;
        func::tryCall(outcome.onSuccess, page);
    });
}

}
