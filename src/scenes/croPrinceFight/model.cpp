/*
 * Keeps the duel's local state in step with the server. A `require...` method sends its command
 * through `send()`, where `commandOf()` swaps the numbered name for the dotted one and adds the
 * player's id and area. Its handler then books the reply, in `dataT` or, for a drawn award,
 * through `credit()`, before it calls `onSuccess`, so a view reads the new values there. The enter
 * reply fills `my`; until then the handlers skip the player's counts. `remainTimes` in the shared
 * configuration copies `fightTimes` after entering, fighting and a time-out.
 */
#include "scenes/croPrinceFight/model.hpp"

#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/formulas.hpp"
#include "net/routeRtUtils.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/prince.hpp"
#include "store/role.hpp"

namespace croPrinceFight {
namespace {

constexpr int sortieCapPosition = 5;
constexpr int challengeBookId = 82;

constexpr int awardItems = 2, princeGrowth = 4;
constexpr int firstGrowth = 6, lastGrowth = 9, merit = 12;

/// What the client books of a drawn award itself; the server has granted it already.
void credit(const AwardTuple& award, int ministerID) {
    // Item awards go to the goods module whatever `ministerID` is; the checks below concern growth
    // awards alone.
    if (award.bigType == awardItems) return goodsAwardMod::Award({award});
    // Growth is booked here for the crown prince, told by a four-digit id. With any other id, or
    // without a prince, nothing is changed locally.
    const bool isPrince = ministerID >= 1000 && ministerID <= 9999;
    CrownPrince* prince = gConfigure::crownPrince() ? &*gConfigure::crownPrince() : nullptr;
    if (!isPrince || !prince || award.bigType != princeGrowth) return;
    if (award.attribute >= firstGrowth && award.attribute <= lastGrowth) {
        // Attributes 6 to 9 map to the `Attribute` values 1 to 4: 7 - 5 gives 2. The range check
        // above keeps the cast within those four.
        prince->talentTb[static_cast<Attribute>(award.attribute - 5)].points += award.count();
    } else if (award.attribute == merit) {
        prince->exploit += award.count();
    }
}

// Positions in the reply lists count from 1, so position 1 reads index 0. Passing 0 would ask for
// index -1.
const Json& at(const Json& list, int position) { return list[position - 1]; }

/// Some statuses reach the success callback without the fields of the reply: what is missing is left as it was.
void readCount(const Json& value, Count& into) {
    if (value.exists()) into = value.count();
}

/// Numbers by value, texts letter by letter.
bool isEarlier(const Json& a, const Json& b) {
    // Two numbers 9 and 10 compare as expected, but as texts "10" comes before "9". Texts
    // therefore order correctly only when padded to equal length.
    if (a.isNumber() && b.isNumber()) return a.number() < b.number();
    return a.string() < b.string();
}

/// Whether a goes after b: its streak is smaller, or its date, or its time.
bool goesAfter(const Notice& a, const Notice& b) {
    // Equal notices give false in both directions, which the sort needs for a valid ordering.
    if (a.streak != b.streak) return a.streak < b.streak;
    if (a.date != b.date) return isEarlier(a.date, b.date);
    return isEarlier(a.time, b.time);
}

}

const std::map<std::string, ServerCmd>& tNewServerCmd() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // key is repeated as `old` in each entry and both must be changed together.
    static const std::map<std::string, ServerCmd> commands = {
        {"3001_C", {"3001_C", "RoyalWar.Enter"}},         {"3002_C", {"3002_C", "RoyalWar.Leaderboard"}},
        {"3003_C", {"3003_C", "RoyalWar.Fight"}},         {"3004_C", {"3004_C", "RoyalWar.UsingArrow"}},
        {"3007_C", {"3007_C", "RoyalWar.DefendMessage"}}, {"3008_C", {"3008_C", "RoyalWar.OneKeyToDraw"}},
        {"3009_C", {"3009_C", "RoyalWar.GetEnemy"}},      {"3010_C", {"3010_C", "RoyalWar.FindNewestNoticeResponses"}},
        {"3011_C", {"3011_C", "RoyalWar.Challenge"}},     {"3012_C", {"3012_C", "RoyalWar.ChangeReward"}},
        {"3013_C", {"3013_C", "RoyalWar.Allow"}},
    };
    return commands;
}

std::string getNewServerCmd(const std::string& cmd) {
    const auto found = tNewServerCmd().find(cmd);
    // A name without an entry is passed on unchanged: "3003_C" becomes "RoyalWar.Fight", while
    // "3005_C" would be sent as it is.
    return found == tNewServerCmd().end() ? cmd : found->second.newCmd;
}

const Awards& getRewardInfo() { return gConfigure::princeFight().awardT; }

bool isDoubleReward() { return gConfigure::princeFight().isDouble == 1; }

double getPrinceTotalTalent() {
    const CrownPrince* prince = globalFunction::getCrownPrince();
    if (!prince) return 0;
    double total = prince->talent.sum();
    // Adds each talent's `breakthrough` to the base sum. The `points` that `credit()` books are
    // not part of this total.
    for (const Attribute attribute : allAttributes) total += prince->talentTb[attribute].breakthrough;
    return total;
}

int isOurArea(int areaID) { return areaID == routeRtUtils::getCurAreaId() ? 1 : 0; }

std::vector<Notice>& sortNoticeItem(std::vector<Notice>& data) {
    // The arguments are swapped on purpose: a comes first when b goes after it. With streaks 5 and
    // 3, `goesAfter(3, 5)` is true, so 5 leads. The caller's vector itself is reordered and
    // returned.
    std::stable_sort(data.begin(), data.end(), [](const Notice& a, const Notice& b) { return goesAfter(b, a); });
    return data;
}

// The cap is read once here, so a later change of the configuration does not reach an existing
// model.
Model::Model() { dataT.totalFightTimes = valueOr(gConfigure::princeFight().info, sortieCapPosition); }

void Model::addFightTimes() {
    constexpr Count hour = secondsPerHour;
    if (!dataT.my) return;
    My& my = *dataT.my;
    const Stamp2010 now = timelib::getServer2010Stamp();
    // Exactly one hour is not enough yet; the difference must exceed it.
    if (now - my.lastTime <= hour) return;
    const Count hours = (now - my.lastTime) / hour;
    my.fightTimes = std::min(my.fightTimes + hours, dataT.totalFightTimes);
    // Moves on by whole hours instead of to `now`, so the started hour is kept. After 9000 seconds
    // two sorties come back, the stamp advances 7200 and 1800 seconds count towards the next.
    // Hours beyond the cap are used up as well.
    my.lastTime += hours * hour;
}

Json Model::commandOf(const std::string& legacyId, Json fields) const {
    fields.set("UserID", gConfigure::rank().userId);
    fields.set("AreaType", routeRtUtils::getCurAreaId());
    return command(getNewServerCmd(legacyId), std::move(fields));
}

// Reads the short list `DN` that several replies carry: position 1 the defence wins, position 2
// the newest notice. A missing entry keeps the old value.
void Model::readDN(const Json& body) {
    const Json& dn = body["DN"];
    if (!dn.isArray()) return;
    if (dataT.my) readCount(at(dn, 1), dataT.my->defendWin);
    if (at(dn, 2).exists()) dataT.notice = readNotice(at(dn, 2));
}

void Model::requireEnterFight(Outcome<> outcome) {
    send("3001_C", Json::object(), outcome, [this, outcome](const Json& body) {
        // Without `My` the state stays as it was and `onSuccess` is not called.
        if (!body.has("My")) return;
        dataT.my = readMy(body["My"]);
        if (body.has("Enemy")) dataT.enemy = readEnemy(body["Enemy"]);
        if (body.has("Notice")) dataT.notice = readNotice(body["Notice"]);
        gConfigure::princeFight().remainTimes = dataT.my ? dataT.my->fightTimes : 0;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requireRankData(Outcome<std::vector<Board>> outcome) {
    send("3002_C", Json::object(), outcome, [this, outcome](const Json& body) {
        // Must precede the callback: the pre-fight view refreshes its bottom notice there.
        readDN(body);
        func::tryCall(outcome.onSuccess, std::vector<Board>{readBoard(body["Attack"]), readBoard(body["Defend"]),
                                                            readBoard(body["History"])});
    });
}

void Model::requireToFight(Outcome<FightReply> outcome, bool isChallenge) {
    send("3003_C", Json::object(), outcome, [this, outcome, isChallenge](const Json& body) {
        const Json& mine = body["My"];
        // An incomplete reply ends here, before a sortie is deducted, and the caller's `onSuccess`
        // is not called.
        if (!mine.isArray() || !body["AttackStr"].isArray()) return;
        if (dataT.my) {
            My& my = *dataT.my;
            // The sortie is counted down locally, not read from the reply. A challenge costs none,
            // and the count stops at 0.
            if (!isChallenge && my.fightTimes != 0) --my.fightTimes;
            gConfigure::princeFight().remainTimes = my.fightTimes;
            readCount(at(mine, 3), my.unreadMessages);
            readCount(at(mine, 1), my.blood);
            readCount(at(mine, 4), my.defendWin);
        }
        if (body.has("Notice")) dataT.notice = readNotice(body["Notice"]);
        func::tryCall(outcome.onSuccess, FightReply{.body = body, .comboAward = readComboAward(at(mine, 2))});
    });
}

void Model::requireUseArrow(Count useNum, Outcome<> outcome) {
    send("3004_C", {{"Number", useNum}}, outcome, [this, useNum, outcome](const Json&) {
        // Neither count is limited here; the caller checks the stock and the hit limit before
        // asking. Both are updated before the callback, which chooses its words by `hitArrows`.
        if (dataT.my) dataT.my->arrowNum -= useNum;
        if (dataT.enemy) dataT.enemy->hitArrows += static_cast<int>(useNum);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requireVisitInfo(Outcome<std::vector<DefendMessage>> outcome) {
    send("3007_C", Json::object(), outcome, [this, outcome](const Json& body) {
        // Fetching the log marks its messages as read, even when the log comes back empty.
        if (dataT.my) dataT.my->unreadMessages = 0;
        readDN(body);
        func::tryCall(outcome.onSuccess, readDefendMessages(body["Log"]));
    });
}

void Model::requireVisitReward(const Json& type, Outcome<Count> outcome) {
    send("3008_C", {{"Type", type}}, outcome, [this, outcome](const Json& body) {
        const Count received = body["N"].count();
        if (dataT.my) dataT.my->arrowNum += received;
        func::tryCall(outcome.onSuccess, received);
    });
}

void Model::requireTimeOut(Outcome<> outcome) {
    send("3009_C", Json::object(), outcome, [this, outcome](const Json& body) {
        if (dataT.my) {
            // The stamp is taken from the server here, while `addFightTimes()` works it out
            // locally. Without `Time` the old stamp stands.
            if (body.has("Time")) dataT.my->lastTime = Stamp2010{body["Time"].count()};
            ++dataT.my->fightTimes;
            gConfigure::princeFight().remainTimes = dataT.my->fightTimes;
        }
        if (body.has("Enemy")) dataT.enemy = readEnemy(body["Enemy"]);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requireNoticeDetail(Outcome<std::vector<Notice>> outcome) {
    send("3010_C", Json::object(), outcome, [this, outcome](const Json& body) {
        readDN(body);
        func::tryCall(outcome.onSuccess, readNotices(body["All"]));
    });
}

void Model::requireChallenge(int EnemyAreaType, const Json& EnemyUserID, Outcome<int> outcome) {
    const Json fields = {{"EnemyAreaType", EnemyAreaType}, {"EnemyUserID", EnemyUserID}};
    send("3011_C", fields, outcome, [this, outcome](const Json& body) {
        const int fight = body["Fight"].integer();
        // Only an accepted challenge brings in the new opponent and uses up one book. The callback
        // gets any other value too, so the caller must check it.
        if (fight == 1) {
            if (body.has("Enemy")) dataT.enemy = readEnemy(body["Enemy"]);
            gConfigure::treasure()[challengeBookId].number -= 1;
        }
        func::tryCall(outcome.onSuccess, fight);
    });
}

void Model::requreComboWinAward(const AwardTuple& won, int ministerID, Outcome<> outcome) {
    // The command names neither award nor minister; both serve the local booking alone. They are
    // captured by value because the reply arrives after the caller's reference may have ended.
    send("3012_C", Json::object(), outcome, [won, ministerID, outcome](const Json&) {
        credit(won, ministerID);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requireAllowFight(Outcome<int> outcome) {
    send("3013_C", Json::object(), outcome, [this, outcome](const Json& body) {
        readDN(body);
        // The opponent is taken over whatever `Status` says; judging the approval is left to the
        // caller.
        if (body.has("Enemy")) dataT.enemy = readEnemy(body["Enemy"]);
        func::tryCall(outcome.onSuccess, body["Status"].integer());
    });
}

}
