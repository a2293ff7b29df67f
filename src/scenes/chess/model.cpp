/*
 * Sends the event's requests, keeps the visit record that the views share up to date, and pays out
 * what was won. Plain landings are not paid on arrival: they wait in a queue until the view
 * presents them, and whatever is left is paid by the next throw or at the end of the visit.
 * Chests, achievements and rank rewards are paid directly in their replies, before the caller
 * hears of success.
 */
#include "scenes/chess/model.hpp"
#include "lib/common/bounded.hpp"

#include "engine/core/search.hpp"
#include "lib/func/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/activities.hpp"

namespace chess {
namespace {

/// Each list of achievements has some tens of rows; the rows beyond these are never read.
constexpr std::size_t mostAchievements = 1000;

/// A lucky throw pays its bonus hops instead of its own landing.
std::vector<Prize> prizesOf(const ThrowResult& thrown) {
    std::vector<Prize> prizes;
    // An ordinary throw starts at its first entry, a lucky one at its second: of three entries a
    // lucky throw owes the last two. Hops beyond those the view walks are owed as well, and
    // payAllLandings settles them.
    for (std::size_t index = thrown.isLuck ? 1 : 0; index < thrown.result.size(); ++index)
        prizes.push_back({thrown.result[index].award, thrown.result[index].point});
    return prizes;
}

void payAndReport(const Awards& awards, const Fn<void(const Awards&)>& onSuccess) {
    // Paid before the callback, so whatever that refreshes already reads the new holdings.
    goodsAwardMod::Award(awards);
    func::tryCall(onSuccess, awards);
}

}

void Model::request_6500(Outcome<> outcome) {
    const auto onReply = [this, onSuccess = outcome.onSuccess](const Json& body) {
        *chess = readVisit(body);
        // The whole record has just been replaced by the reply, so the fields that come from local
        // configuration must be set after it.
        chess->mapCfg = getChessCfg();
        chess->isShowUpgrade = gConfigure::chess().isShowUpgrade;
        // The header reads its points from the configuration, not from the record.
        gConfigure::chess().point = chess->point;
        // The same condition under which the view opens its board and presents this award. A
        // closed event presents nothing, so nothing is owed.
        if (chess->isOpen >= Opening::running && !chess->lastAward.empty()) owe({Prize{chess->lastAward}});
        func::tryCall(onSuccess);
    };
    requestPage(roleCommand("Checkerboard.Enter"), outcome, onReply);
}

void Model::request_6501(Outcome<ThrowResult> outcome) {
    request(roleCommand("Checkerboard.ThrowDice"), outcome, [this, outcome](const Json& body) {
        // The claim marks change only if the reply carries them; otherwise the previous ones
        // stand.
        if (body.has("isCanGet")) chess->isCanGet = readClaimable(body["isCanGet"]);
        const ThrowResult thrown = readThrow(body);
        // A throw that lands nowhere has failed; the end follows from the record.
        if (thrown.result.empty()) return func::tryCall(outcome.onFail);
        // Owed before the callback, because the presentation it starts takes its payment from this
        // queue.
        owe(prizesOf(thrown));
        func::tryCall(outcome.onSuccess, thrown);
    });
}

void Model::request_6502(NoticeType type, const Json& id, Outcome<NoticePage> outcome) {
    requestPage(roleCommand("Checkerboard.GetAllNotices", {{"Id", id}, {"Type", type}}), outcome,
                [onSuccess = outcome.onSuccess](const Json& body) { func::tryCall(onSuccess, readNoticePage(body)); });
}

void Model::request_6503(Outcome<std::vector<PersonalRecord>> outcome) {
    request(roleCommand("Checkerboard.GetPersonalRecords"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body.list(readPersonalRecord)); });
}

void Model::request_6504(Outcome<> outcome) {
    request(roleCommand("Checkerboard.FindAchievementReward"), outcome, [this, outcome](const Json& body) {
        // Both lists are replaced as a whole, so pointers into them from findLevel do not outlast
        // this reply.
        chess->personList = common::readFirst(body["persons"], mostAchievements, readAchievement);
        chess->serverList = common::readFirst(body["servers"], mostAchievements, readAchievement);
        chess->rank = readRank(body["personReward"]);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_6505(int id, int position, Outcome<Awards> outcome) {
    const Achievement::Level* level = findLevel(id, position);
    if (!level) return outcome.failUnsent();  // an achievement or level that a new reply has taken away
    // The award is copied into the callback now, so it can still be paid if the lists change
    // before the reply.
    const Json claim = roleCommand("Checkerboard.GetLevelReward", {{"Id", id}, {"Progress", level->progress}});
    // The reply says nothing, so it counts even without a body.
    const auto onClaimed = [this, id, position, awards = level->award, outcome](const Json&) {
        // Looked up again by id and position, because a reply to request_6504 may have replaced
        // the lists meanwhile. If the level is gone, only the mark is skipped.
        if (Achievement::Level* claimed = findLevel(id, position)) claimed->isGet = true;
        payAndReport(awards, outcome.onSuccess);
    };
    request({.data = claim, .funcCallBack = onClaimed}, outcome);
}

void Model::request_6506(Outcome<Count> outcome) {
    request(roleCommand("Checkerboard.LevelUp"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body["nextLv"].count()); });
}

void Model::request_6507(const std::vector<int>& tIndex, Outcome<Prize> outcome) {
    const auto onOpened = [outcome](const Json& body) {
        const Prize prize{readAwards(body["awards"]), body["point"].count()};
        // Paid here and not through the queue, since owe leaves chest choices out.
        goodsAwardMod::Award(prize.withPoints());
        func::tryCall(outcome.onSuccess, prize);
    };
    // The failure runs at the refusal itself (or at no reply), not once its pop-up is read: the record carries it,
    // and the outcome gives only its end.
    request({.data = roleCommand("Checkerboard.ReceiveTreasureChestRewards", {{"Index", tIndex}}),
             .funcCallBack = onBody(onOpened),
             .errorCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); },
             .netErrorCallBack = outcome.onFail},
            endAlone<Prize>(outcome));
}

void Model::request_6508(Outcome<> outcome) {
    request(roleCommand("Checkerboard.PersonalRank"), outcome, [this, outcome](const Json& body) {
        chess->rank = readRank(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_6509(Place place, Outcome<Awards> outcome) {
    request(roleCommand("Checkerboard.CheckTreasureChest", {{"Position", {place.level, place.step}}}), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readAwards(body)); });
}

void Model::request_6510(Outcome<Awards> outcome) {
    // The amount comes from the reply, whereas request_6505 pays the copy it took from the list.
    request(roleCommand("Checkerboard.ReceiveRankRewards"), outcome,
            [outcome](const Json& body) { payAndReport(readAwards(body), outcome.onSuccess); });
}

void Model::oneKeyGetAward(AchieveType getType, Outcome<Awards> outcome) {
    request(roleCommand("Checkerboard.OneKeyAchievementReward", {{"getType", getType}}), outcome,
            [outcome](const Json& body) { payAndReport(readAwards(body["rewards"]), outcome.onSuccess); });
}

void Model::owe(const std::vector<Prize>& landings) {
    // Landings still waiting from an earlier throw are paid first, so the queue then holds only
    // the new ones and the view's next payment fits what it shows.
    payAllLandings();
    for (const Prize& landed : landings) {
        // A chest choice lists what may be picked, not what was won, so it must not be paid as it
        // stands.
        if (!isChestChoice(landed.awards)) owed.push_back(landed);
    }
    // After the visit has ended no view will present these landings, so a late reply is paid at
    // once.
    if (hasLeft) payAllLandings();
}

void Model::payNextLanding() {
    // Nothing is waiting if payAllLandings has already run, and then the call does nothing.
    if (owed.empty()) return;
    // Copied before the entry is removed, and removed before it is paid, so a landing cannot be
    // paid twice even if the payment leads back here.
    const Awards awards = owed.front().withPoints();
    owed.pop_front();
    goodsAwardMod::Award(awards);
}

/// In one award, so that however many landings a throw brought, the player's records are told of them once.
void Model::payAllLandings() {
    Awards awards;
    for (const Prize& landed : owed) {
        const Awards paid = landed.withPoints();
        awards.insert(awards.end(), paid.begin(), paid.end());
    }
    // Emptied before the payment for the same reason as in payNextLanding. An empty queue makes no
    // award call at all.
    owed.clear();
    if (!awards.empty()) goodsAwardMod::Award(awards);
}

void Model::endVisit() {
    // Set first, so that any landing owed from now on is paid without waiting for a view.
    hasLeft = true;
    payAllLandings();
}

chessCfg::Theme Model::getChessCfg() {
    const chessCfg::Themes& themes = chessCfg::tMapCfg();
    // A theme name that the table does not know falls back to the entry "Default".
    return valueOr(themes, gConfigure::chess().theme, valueOr(themes, "Default"));
}

const Achievements& Model::achievements(AchieveType type) const {
    return type == AchieveType::serverWide ? chess->serverList : chess->personList;
}

Achievement* Model::getAchieveItemData(int id) const {
    // The personal list is searched first, so an id found in both lists means the personal
    // achievement.
    Achievement* personal = findBy(chess->personList, &Achievement::id, id);
    return personal ? personal : findBy(chess->serverList, &Achievement::id, id);
}

Achievement::Level* Model::findLevel(int id, int position) const {
    Achievement* achievement = getAchieveItemData(id);
    // Null stands for an unknown achievement as well as for a position it does not have, so
    // callers need just one check.
    return achievement ? nth(achievement->levels, position) : nullptr;
}

}
