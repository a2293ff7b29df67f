// The Silk Road. Each player walks his own road; the cells ahead are drawn from their index, the world's others walk
// theirs as the round goes, and the world's calendar decides when the walk and then the claims end. Each round starts
// every walker afresh.
#include <algorithm>
#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The road's chat room, on its channel.
constexpr int roadChannel = 29;
// Enter hands this id to the client as chatId, and the check registered with activityRoom accepts
// no other, so both read the one constant.
constexpr const char* roadRoom = "silkRoad";

// These numbers go out to the client as the state in Enter's answer, so they can't be renumbered
// on this side alone.
constexpr int notStarted = 1, running = 2, ended = 3;
constexpr int randomMove = 1, directionalMove = 2;
constexpr int randomCompass = 342, directionalCompass = 343, token = 344;
constexpr int scoreResource = 101;
// The view runs from kept cells behind the walker to ahead cells before him. Enter, the heads in
// viewData and the new cells of move all measure by these two, so they have to change together.
constexpr Count startStep = 0, kept = 15, ahead = 40, lowestRoll = 1, highestRoll = 6;
constexpr int fixedAward = 1, randomAward = 2, noPreview = 3;
constexpr Count noticeEvery = 8, noticesAtMost = 5;

// An award is a list of four whose last place is the amount; deliver and Exchange multiply that
// place, and move tells a score apart by the first two.
Json score(Count num) { return {1, scoreResource, 0, num}; }

// ---- The clock

/// The walk's round on the world's calendar, the same for everyone whenever he first comes; the shared block, once
/// set, stands in its place.
Json clock(Call& call) {
    // A shared block with an endTime is returned whole and nothing is filled in from the calendar,
    // so it has to carry beginTime and claimEnd as well: stateNow, countDown and roundOfNow read
    // them from here.
    const Json& moved = call.world.shared["silkRoad"];
    if (moved.has("endTime")) return moved;
    const Period round = calendar::roundOf(calendar::silkRoad, call.world.now());
    return {{"beginTime", round.begin}, {"endTime", round.end}, {"claimEnd", round.end + calendar::silkRoad.claims}};
}

// The beginning belongs to the walk and the end does not: with a round from 100 to 200, 99 is
// notStarted, 100 and 199 are running, 200 is ended. The state stays ended after the claims close
// too; only a countDown of 0 tells that apart.
int stateNow(Call& call) {
    const Count now = call.world.now();
    if (now < clock(call)["beginTime"].count()) return notStarted;
    return now < clock(call)["endTime"].count() ? running : ended;
}

// Seconds to the next boundary: the start, then the end of the walk, then the end of the claims.
// After that it stays at 0, which rankAwardState reads as closed.
Count countDown(Call& call) {
    const Count now = call.world.now();
    switch (stateNow(call)) {
        case notStarted: return clock(call)["beginTime"].count() - now;
        case running: return clock(call)["endTime"].count() - now;
        default: return std::max<Count>(0, clock(call)["claimEnd"].count() - now);
    }
}

// ---- The road

Count roundOfNow(Call& call) { return clock(call)["beginTime"].count(); }

/// His walk of the round that runs or pays out now. A new round brings him back to the start with nothing walked,
/// claimed or exchanged; the packs that he paid for and the day's gift stay with him.
Json& walk(Call& call) {
    // The three defaults carry no round, so a first visit skips the reset below and is only
    // stamped with the round.
    Json& block = call.state("silkRoad", {{"step", startStep}, {"moves", 0}, {"records", Json::array()}});
    // A round is known by its beginning. Moving beginTime in the shared block therefore counts as
    // a new round and sends every walker back to the start.
    const Count round = roundOfNow(call);
    if (block.has("round") && block["round"].count() != round) {
        Json fresh = {{"step", startStep}, {"moves", 0}, {"records", Json::array()}};
        // Only these two outlive a round. Exchanges and gains are dropped because they are not
        // named here, so a new field that should last has to be added to this list.
        for (const char* kept : {"delivered", "dailyGainDay"})
            if (block.has(kept)) fresh.set(kept, block[kept]);
        block = std::move(fresh);
    }
    block.set("round", round);
    return block;
}
// Every read of the walk goes through walk(), so a walk of an older round is reset before its step
// can be seen.
Count stepOf(Call& call) { return walk(call)["step"].count(startStep); }
/// He has walked in this round.
bool hasWalked(Call& call) { return walk(call)["moves"].count() > 0; }

// The order of the tests decides cells that fit both: 22 leaves 2 when divided by 5 and 4 when
// divided by 9, and is a randomAward. Cells 2, 7 and 12 are random, 4 and 13 are noPreview, 1, 3
// and 5 are fixed.
int kindOf(Count index) {
    if (index % 5 == 2) return randomAward;
    if (index % 9 == 4) return noPreview;
    return fixedAward;
}

// The rewards follow from the index alone, so the map, the preview, the notices and the landing
// agree without anything being stored. Changing a row here changes cells that players can already
// see. The list is never empty, and callers rely on that when they take its first entry.
Json awardsOf(Count index) {
    switch (kindOf(index)) {
        case randomAward: return {item(1, 2), item(2, 1), gold(30), item(token, 3), item(directionalCompass, 1)};
        case noPreview: return Json::array({item(randomCompass, 1)});
        default: {
            // A fixed cell takes one of the six by its remainder: cell 3 gives score(5), cell 5
            // one directionalCompass, cell 7 never comes here since it is random.
            const Json choices[] = {
                item(token, 1 + index % 3), gold(20), item(randomCompass, 1), score(5), item(101, 1),
                item(directionalCompass, 1)};
            return Json::array({choices[index % std::size(choices)]});
        }
    }
}

Json cell(Count index) { return {{"index", index}, {"propType", kindOf(index)}, {"gridReward", awardsOf(index)}}; }

// Both ends are included. The start, 0, is not a cell, so the lower end is raised to 1: at step 0
// the view asks for -15 to 40 and gets cells 1 to 40. If to lies below from, the list is empty.
Json cells(Count from, Count to) {
    Json list = Json::array();
    for (Count index = std::max<Count>(from, 1); index <= to; ++index) list.push(cell(index));
    return list;
}

// ---- Other players

/// The round of the walk, as the world's others walk it: the farthest of them reaches some 120 cells by its end.
OthersPlay walking(Call& call) {
    // The bounds come from clock and not straight from the calendar, so the others keep to a moved
    // round as the players do.
    return {.activity = "silkRoad",
            .round = {clock(call)["beginTime"].count(), clock(call)["endTime"].count()},
            .most = 120};
}

/// The others of the world who have walked in this round by now, the farthest first.
std::vector<Played> walkers(Call& call) { return othersPlayed(call, walking(call)); }

/// A walker hides his name on the ranking by his own choice, one in three of them.
int hidesHisName(Count userId) { return userId % 3 == 2 ? 1 : 0; }

// Both lists of the ranking use this one shape, and viewData finds a walker's place by its userId.
Json rankRow(const std::string& name, int areaId, Count step, Json userId, int isLazy) {
    return {{"name", name}, {"areaId", areaId}, {"score", step}, {"userId", userId}, {"isLazy", isLazy}};
}

/// The road's ranking by step: the rivals, and every emperor who plays here where his own walk of the round has
/// brought him.
Ranking stepRanking(Call& call) {
    Json others = Json::array();
    for (const Played& one : walkers(call))
        others.push(rankRow(one.who.name, one.who.areaId, one.score, one.who.userId, hidesHisName(one.who.userId)));
    // An emperor stands on it by the steps of this round's walk, once he has walked in it.
    const Count round = roundOfNow(call);
    // The round is captured by value and compared for each emperor, because their blocks are read
    // as stored and not through walk(). One who has not come back since an earlier round may still
    // hold 57 steps there, and is ranked at startStep instead.
    return rankWorld(call, others, [round](const Emperor& one) {
        const Json& his = stateOf(one, "silkRoad");
        const bool ofThisRound = !his.has("round") || his["round"].count() == round;
        return rankRow(one.me.name, one.me.areaId, ofThisRound ? his["step"].count(startStep) : startStep,
                       one.me.userId, 0);
    });
}

Count rankOf(Call& call) { return stepRanking(call).myRank; }

// Needs the walk to be up to date already: move sets the new step first, and only then asks for
// this view. Without new cells, as from Enter, newMapData is an empty list.
Json viewData(Call& call, Json newCells = Json::array()) {
    const Count step = stepOf(call);
    Json heads = Json::array();
    const Ranking ranking = stepRanking(call);
    for (const Played& one : walkers(call)) {
        // The place is looked up in the full ranking, since emperors stand among the walkers there
        // and a walker's position in his own list would be too high. Counting starts at 1; a
        // userId missing from the rows would come out one past the last.
        const auto placed = std::ranges::find(ranking.rows.items(), Json(one.who.userId),
                                              [](const Json& row) { return row["userId"]; });
        const Count shown = placed - ranking.rows.items().begin() + 1;
        // Only walkers within the visible cells are shown: at step 20 those from 5 to 60, both
        // included.
        if (one.score < step - kept || one.score > step + ahead) continue;
        heads.push({{"name", one.who.name},
                    {"headId", one.who.headId},
                    {"area", one.who.areaId},
                    {"rank", shown},
                    {"step", one.score},
                    {"userId", one.who.userId}});
    }
    return {{"myStep", step}, {"myRank", ranking.myRank}, {"headInfos", heads}, {"newMapData", newCells}};
}

// ---- Achievements

const std::vector<std::pair<Count, Json>>& milestones() {
    // Built once and kept, so the reference, and the iterator that GetAchieveAward holds into it,
    // stay valid. The step is also the key of the claim: changing one during a round makes its
    // reward claimable anew.
    static const std::vector<std::pair<Count, Json>> all = {{5, {gold(50), item(token, 2)}},
                                                            {10, {gold(80), item(randomCompass, 1)}},
                                                            {15, {gold(100), item(token, 3)}},
                                                            {20, {gold(150), item(directionalCompass, 1)}},
                                                            {30, {gold(200), item(1, 3), item(2, 3)}},
                                                            {40, {gold(300), item(token, 5)}},
                                                            {60, {gold(500), item(82, 2)}},
                                                            {100, {gold(1000), item(20, 5), item(token, 10)}}};
    return all;
}

Count walkRound(Call& call) { return walk(call)["round"].count(); }
// The name, round and step text must match what GetAchieveAward passes to claims::take. The round
// in the key opens every milestone again when a new walk begins.
bool isClaimed(Call& call, Count step) {
    return claims::isTaken(call, "silkRoadSteps", walkRound(call), std::to_string(step));
}

Json achievements(Call& call) {
    Json list = Json::array();
    for (const auto& [step, rewards] : milestones())
        list.push({{"step", step}, {"rewards", rewards}, {"isGet", isClaimed(call, step) ? 1 : 0}});
    return list;
}

// Lit while at least one milestone is reached and not yet claimed, so move and GetAchieveAward
// both send it again after they have changed something.
int rewardRedPoint(Call& call) {
    const Count step = stepOf(call);
    return std::ranges::any_of(milestones(),
                               [&](const auto& m) { return m.first <= step && !isClaimed(call, m.first); })
               ? 1
               : 0;
}

// ---- The shops

struct Goods {
    // The key under which the walk counts what was exchanged; it has to stay unique and keep its
    // meaning during a round.
    Count index;
    Json item;
    // How many pieces one walker may take in a round, and so also the number of price tiers that
    // exchangeShop lists.
    Count limit;
    Count firstPrice;
};
const Goods goods[] = {{1, item(1, 1), 5, 3},   {2, item(2, 2), 5, 4},   {3, gold(100), 3, 10},
                       {4, item(82, 1), 2, 20}, {5, item(20, 1), 10, 2}, {6, item(randomCompass, 1), 6, 5}};

// The price of the ordinal-th piece, counted from 1, rises by one token after every second piece.
// The first goods, with a firstPrice of 3 and a limit of 5, cost 3, 3, 4, 4 and 5, 19 in all.
Json tierCost(const Goods& one, Count ordinal) { return item(token, one.firstPrice + (ordinal - 1) / 2); }

Json exchangeShop(Call& call) {
    Json senior = Json::array();
    for (const Goods& one : goods) {
        Json tiers = Json::array();
        for (Count ordinal = 1; ordinal <= one.limit; ++ordinal)
            tiers.push({{"nums", ordinal}, {"cost", tierCost(one, ordinal)}});
        // The id is for the client's list; Exchange looks goods up by index.
        senior.push({{"id", 100 + one.index},
                     {"index", one.index},
                     {"item", one.item},
                     {"limit", one.limit},
                     {"curBuys", walk(call)["exchanged"][std::to_string(one.index)].count()},
                     {"costCfg", tiers}});
    }
    return {{"senior", senior}};
}

constexpr int forMoney = 0, forGold = 1, forDiamonds = 2;
// Only this value is told apart in deliveredKey; a pack with another limitType, unless paid for in
// money, is counted by the round.
constexpr int dailyLimit = 2;
// The giftType chooses the way a pack is had: Buy takes only gold packs, MallBuy only diamond
// packs, and AwardPackage hands out money packs whose orders are paid.
struct Pack {
    const char* productId;
    const char* name;
    int giftType;
    Count price;  ///< gold; the diamonds of a diamond pack; the recharge product of a money pack
    Count limit;
    int limitType;
};
constexpr Pack packs[] = {{"silk.gold", "驼铃礼包", forGold, 200, 10, 1},
                          {"silk.diamond", "绿洲礼包", forDiamonds, 60, 5, 2},
                          {"silk.money", "丝路豪礼", forMoney, 2, 2, 1}};

// The contents of a single piece; deliver multiplies them. A giftType that is neither gold nor
// diamonds gets the money pack's contents.
Json contentsOf(const Pack& pack) {
    if (pack.giftType == forGold) return {item(randomCompass, 2), item(token, 5)};
    if (pack.giftType == forDiamonds) return {item(directionalCompass, 2), item(token, 3)};
    return {item(randomCompass, 5), item(directionalCompass, 5), item(token, 20)};
}

const Pack* packOf(const std::string& productId) {
    // The projected productId is a C string compared with a std::string, so the text is compared
    // and not the pointer.
    const auto found = std::ranges::find(packs, productId, &Pack::productId);
    // The pointer leads into the constant table and stays valid; an unknown product gives null,
    // which the callers test before they use it.
    return found == std::end(packs) ? nullptr : &*found;
}

/// A pack of a daily limit counts what the servers' day has delivered of it, another what this round has; one paid
/// for in money, what its orders have, whenever they were paid.
std::string deliveredKey(Call& call, const Pack& pack) {
    // The counts in "delivered" are carried from round to round, so the key itself has to restart
    // a limit: "@" with the day or "#" with the round's beginning. The money pack keeps its bare
    // id because it is compared with a count of orders that bears no round either.
    if (pack.giftType == forMoney) return pack.productId;
    if (pack.limitType == dailyLimit) return text::cat(pack.productId, "@", calendar::dayOf(call.world.now()));
    return text::cat(pack.productId, "#", roundOfNow(call));
}
Count delivered(Call& call, const Pack& pack) { return walk(call)["delivered"][deliveredKey(call, pack)].count(); }
Count bought(Call& call, const Pack& pack) {
    // For gold and diamond packs both counts are the same, so bought can exceed delivered only for
    // a money pack: that surplus is what has been paid and not yet handed over.
    return pack.giftType == forMoney ? call.state("paidOrders")[pack.productId].count() : delivered(call, pack);
}

// Checks neither limit nor payment; the callers do both first. The count is raised before the
// grant, and every amount is multiplied: 3 pieces of silk.gold give 6 randomCompass and 15 token.
Json deliver(Call& call, const Pack& pack, Count pieces) {
    walk(call).edit("delivered").set(deliveredKey(call, pack), delivered(call, pack) + pieces);
    Json rewards = Json::array();
    for (const Json& award : contentsOf(pack)) rewards.push({award[0], award[1], award[2], award[3].count() * pieces});
    return grant(call, rewards);
}

// ---- Commands

Json roleInfo(Call& call) {
    // The item with amount 0 only names what to count; the answer carries the amount he owns.
    const auto held = [&](int id) { return item(id, owned(call, item(id, 0))); };
    return {
        {"gridIndex", stepOf(call)},   {"costProp", held(randomCompass)}, {"directionalProp", held(directionalCompass)},
        {"exchangeProp", held(token)}, {"integralProp", score(0)},        {"costUnit", 1}};
}

Json enter(Call& call) {
    Json daily = Json::array();
    const Count today = calendar::dayOf(call.world.now());
    // The day's walking items come only on the days of the walk: on the day of claims nobody walks.
    if (stateNow(call) == running && walk(call)["dailyGainDay"].count() != today) {
        // The day is noted with the gift, so a second Enter on the same day gives an empty
        // dailyGain. As the day outlives the reset in walk(), a round that begins later that day
        // does not give it twice.
        walk(call).set("dailyGainDay", today);
        daily = grant(call, {item(randomCompass, 1), item(directionalCompass, 1)});
    }
    // Read after the gift, as is roleInfo below, so the answer already shows the new items.
    const Count step = stepOf(call);
    return ok(
        {{"state", stateNow(call)},
         {"countDown", countDown(call)},
         {"minStep", lowestRoll},
         {"maxStep", highestRoll},
         {"directionalMinStep", lowestRoll},
         {"directionalMaxStep", highestRoll},
         {"visibleHistoryCellCount", kept},
         {"rewardRedPoint", rewardRedPoint(call)},
         {"shopRedPoint",
          std::ranges::any_of(
              packs, [&](const Pack& p) { return p.giftType == forMoney && bought(call, p) > delivered(call, p); })
              ? 1
              : 0},
         {"chatId", roadRoom},
         {"dailyGain", daily},
         {"roleInfo", roleInfo(call)},
         {"mapInfo", cells(step - kept, step + ahead)},
         {"historicalProps", walk(call)["gains"]},
         {"shopInfo", exchangeShop(call)},
         {"personalAchieve", achievements(call)},
         {"viewData", viewData(call)}});
}

std::string dateText(Count unixSeconds) {
    const Count days = calendar::dayOf(unixSeconds);
    // Civil date from days since 1970-01-01.
    const Count z = days + 719468, era = z / 146097, doe = z - era * 146097;
    // The year within the era, 0 to 399; the divisions take out the leap days. Day 0 gives doe
    // 135080 and so yoe 369.
    const Count yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // The day of the March year and its month, 0 for March to 11 for February: day 0 gives doy 306
    // and mp 10.
    const Count doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const Count day = doy - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next civil year: era 4 and yoe 369 make 1969, and month 1
    // raises it to 1970, so day 0 reads "1970.1.1". Day and month are not padded with zeros.
    const Count year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return std::to_string(year) + "." + std::to_string(month) + "." + std::to_string(day);
}

// All that can be refused is settled before anything is changed, and the payment is the last of
// it; from there on the move goes through.
Json move(Call& call) {
    const int state = stateNow(call);
    if (state == notStarted) return refuse("活动未开始");
    if (state == ended) return refuse("活动已结束");
    const std::optional<Count> asked = wholeWithinOr(call["moveType"], randomMove, randomMove, directionalMove);
    if (!asked) return refuse(wrongFigure);
    const Count moveType = *asked;
    const int compass = moveType == directionalMove ? directionalCompass : randomCompass;
    Count steps = rng::countBetween(lowestRoll, highestRoll);
    if (moveType == directionalMove) {
        // A step that can't be read becomes 0, which lies below lowestRoll, so it is refused like
        // one out of range, and before the compass is paid.
        steps = wholeWithin(call["step"], lowestRoll, highestRoll).value_or(0);
        if (steps < lowestRoll || steps > highestRoll) return refuse("步数不正确");
    }
    if (!pay(call, item(compass, 1))) {
        return refuse(moveType == directionalMove ? "圣上当前无定向寻路司南" : "圣上当前无寻路司南");
    }
    // From 10 with a roll of 4 the path is 11, 12, 13, 14. Only the last cell gives a reward;
    // those passed over give none.
    const Count from = stepOf(call), to = from + steps;
    Json path = Json::array();
    for (Count index = from + 1; index <= to; ++index) path.push(index);
    const Json choices = awardsOf(to);
    // Only a randomAward cell draws among its rewards; the other kinds hold just one.
    const Json landing =
        kindOf(to) == randomAward ? choices[rng::countBetween(0, std::ssize(choices.items()) - 1)] : choices[0];
    grant(call, Json::array({landing}));
    walk(call).set("step", to);
    // This count is what hasWalked looks at, and with it the right to a rank reward; LookBack
    // shows it as pathNums.
    walk(call).set("moves", walk(call)["moves"].count() + 1);
    Json::Array& gains = walk(call).edit("gains").editItems();
    // Newest first, at most three, and scores are left out. Both places are compared because the
    // cells also give an item numbered 101, the same as scoreResource.
    if (landing[1] != scoreResource || landing[0] != 1) gains.insert(gains.begin(), landing);
    if (gains.size() > 3) gains.resize(3);
    Json::Array& records = walk(call).edit("records").editItems();
    // Newest first as well, but scores are recorded here too and the list is not cut during the
    // round.
    records.insert(records.begin(),
                   Json({{"rewards", Json::array({landing})}, {"strDate", dateText(call.world.now())}}));
    // The client already has the cells up to from + 40, so only those that came into view are
    // sent: a move from 10 to 14 sends 51 to 54. The step was stored above, so the red point and
    // the view count this move.
    return ok({{"gridIndexList", path},
               {"rewards", landing},
               {"rewardRedPoint", rewardRedPoint(call)},
               {"viewData", viewData(call, cells(from + ahead + 1, to + ahead))}});
}

Json preview(Call& call) {
    // Nothing is paid or changed here. The rewards come from awardsOf, the same source that move
    // lands on.
    const std::optional<Count> index = wholeWithin(call["index"], 0);
    if (!index) return refuse(wrongFigure);
    const Json choices = awardsOf(*index);
    Json list = Json::array();
    const double weights[] = {0.4, 0.25, 0.2, 0.08, 0.07};
    for (std::size_t i = 0; i < choices.size(); ++i)
        list.push({{"item", choices[i]}, {"weight", choices.size() == 1 ? 1.0 : weights[i % std::size(weights)]}});
    return ok({{"list", list}});
}

Json rank(Call& call) {
    // The second list is the road of the other servers, which the cast walks: the world's areas where none of those
    // on the first list plays, each of its walkers by his name.
    std::set<int> ours;
    // Areas that have an emperor are taken out first, so no area stands on both lists.
    for (const Emperor& one : emperors(call)) ours.insert(one.me.areaId);
    std::vector<int> theirs;
    std::ranges::copy_if(areasOfTheWorld(call), std::back_inserter(theirs),
                         [&](int area) { return !ours.contains(area); });
    Json second = Json::array();
    for (const Played& one : castPlayed(castOfAreas(theirs), walking(call), call.world.now()))
        second.push(rankRow(one.who.name, one.who.areaId, one.score, one.who.userId, 0));
    const Ranking ranking = stepRanking(call);
    return ok({{"myRank", ranking.myRank},
               {"myScore", stepOf(call)},
               {"seasonChoice", 0},
               {"rank", ranking.rows},
               {"rankLazy", second}});
}

Json bands() {
    // The bands follow on without gaps. The last lastRank has to agree with lastRewardedRank
    // below, and Reward picks the third band by its position.
    return {{{"firstRank", 1}, {"lastRank", 1}, {"award", {gold(2000), item(token, 30)}}},
            {{"firstRank", 2}, {"lastRank", 3}, {"award", {gold(1200), item(token, 20)}}},
            {{"firstRank", 4}, {"lastRank", 10}, {"award", {gold(600), item(token, 10)}}}};
}
constexpr Count lastRewardedRank = 10;

/// The round's rank reward waits for the end of the walk, and for a place that he walked to.
int rankAwardState(Call& call) {
    // 2 is claimed, 1 claimable, 0 neither. Claimed is asked first, so it stays 2 for the rest of
    // the round even when the claims have closed.
    if (claims::isTaken(call, "silkRoadRank", walkRound(call), "rank")) return 2;
    if (stateNow(call) != ended || countDown(call) <= 0 || !hasWalked(call)) return 0;
    // The ranking is worked out last, only for one who walked and asks between the end of the walk
    // and the end of the claims.
    const Count rank = rankOf(call);
    return rank >= 1 && rank <= lastRewardedRank ? 1 : 0;
}

Json rankAward(Call& call) {
    const Json band = bandOf(bands(), rankOf(call));
    // A rank outside the bands gives an empty list.
    return band.exists() ? band["award"] : Json::array();
}

Json bulletin(Call& call) {
    const std::optional<Count> since = wholeWithinOr(call["noticeTime"], 0, 0, std::numeric_limits<Count>::max());
    if (!since) return refuse(wrongFigure);
    // A notice every few seconds of the walk, while it runs: one of those who have walked by then tells of the
    // reward of the cell where he stands. One who hides his name on the ranking is not named here either.
    const Count now = std::min(call.world.now(), clock(call)["endTime"].count() - 1);
    // Notices stand on multiples of 8 seconds: the first after since, but no more than the last
    // five. At 1000 with since 0 they are 968, 976, 984, 992 and 1000; with since 984 only 992 and
    // 1000.
    const Count from = std::max(*since / noticeEvery + 1, now / noticeEvery - noticesAtMost + 1) * noticeEvery;
    Json list = Json::array();
    // The beginning is rounded up to such a multiple, 975 to 976. Before the walk starts this lies
    // past now, and the list stays empty.
    for (Count at = std::max(from, (clock(call)["beginTime"].count() + noticeEvery - 1) / noticeEvery * noticeEvery);
         at <= now; at += noticeEvery) {
        std::vector<Played> walked = othersPlayed(call, walking(call), at);
        std::erase_if(walked, [](const Played& one) { return hidesHisName(one.who.userId) != 0; });
        // Also keeps the remainder below from dividing by zero.
        if (walked.empty()) continue;
        // Chosen by the number of the notice and not by a draw, so the same walkers give the same
        // finder when the notice is asked for again.
        const Played& finder = walked[std::size_t(at / noticeEvery) % walked.size()];
        list.push({{"noticeId", at / noticeEvery},
                   {"areaId", finder.who.areaId},
                   {"name", finder.who.name},
                   {"reward", awardsOf(finder.score)[0]},
                   {"time", at}});
    }
    return ok(list);
}

const Feature silkRoad([] {
    activityRoom(roadChannel, [](Call&, const std::string& id) { return id == roadRoom; });
    on("SilkRoad.Enter", enter);
    on("SilkRoad.Move", move);
    on("SilkRoad.Preview", preview);
    on("SilkRoad.Bulletin", bulletin);
    on("SilkRoad.LookBack", [](Call& call) {
        return ok({{"pathNums", walk(call)["moves"]}, {"getRewardlist", walk(call)["records"]}});
    });
    on("SilkRoad.Rank", rank);
    on("SilkRoad.Reward", [](Call& call) {
        return ok(
            {{"myStep", stepOf(call)},
             {"myRank", rankOf(call)},
             {"seasonChoice", 0},
             {"rankReward",
              {{"rewards", bands()}, {"rewardsLazy", Json::array({bands()[2]})}, {"getState", rankAwardState(call)}}}});
    });
    on("SilkRoad.GetRankAward", [](Call& call) {
        // Only 1 passes, so this also refuses a second claim in the round.
        if (rankAwardState(call) != 1) return refuse("奖励不可领取");
        // Taken under the same name, round and key that rankAwardState asks for, and before the
        // grant.
        claims::take(call, "silkRoadRank", walkRound(call), "rank");
        return ok({{"reward", grant(call, rankAward(call))}});
    });
    on("SilkRoad.GetAchieveAward", [](Call& call) {
        const std::optional<Count> asked = wholeWithin(call["step"], 1, std::numeric_limits<Count>::max());
        if (!asked) return refuse("奖励不可领取");
        const Count step = *asked;
        const auto found = std::ranges::find(milestones(), step, &std::pair<Count, Json>::first);
        // The step must be a milestone exactly, reached in this round's walk and not yet claimed;
        // a 12 is refused even to one who stands on 40.
        if (found == milestones().end() || step > stepOf(call) || isClaimed(call, step)) return refuse("奖励不可领取");
        claims::take(call, "silkRoadSteps", walkRound(call), std::to_string(step));
        return ok({{"reward", grant(call, found->second)}, {"rewardRedPoint", rewardRedPoint(call)}});
    });
    on("SilkRoad.Exchange", [](Call& call) {
        // A figure that can't be read becomes 0, which is no goods' index and too few pieces, so
        // it is refused as unknown goods.
        const Count index = wholeWithin(call["index"]).value_or(0), nums = wholeWithin(call["nums"]).value_or(0);
        const auto one = std::ranges::find(goods, index, &Goods::index);
        if (one == std::end(goods) || nums < 1) return refuse("商品不存在");
        const Count done = walk(call)["exchanged"][std::to_string(index)].count();
        if (done + nums > one->limit) return refuse("已达兑换上限");
        Count cost = 0;
        // Each piece is priced by its place among all he has taken this round: with 1 of the first
        // goods taken, 3 more cost 3 + 4 + 4 = 11 token.
        for (Count ordinal = done + 1; ordinal <= done + nums; ++ordinal) cost += tierCost(*one, ordinal)[3].count();
        if (!pay(call, item(token, cost))) return refuse("交易凭证不足！");
        // Counted only once the payment has gone through, so a refused exchange uses up none of
        // the limit.
        walk(call).edit("exchanged").set(std::to_string(index), done + nums);
        const Json& given = one->item;
        grant(call, Json::array({{given[0], given[1], given[2], given[3].count() * nums}}));
        return ok();
    });
    on("SilkRoad.GetMall", [](Call& call) {
        Json giftList = Json::array();
        for (const Pack& pack : packs) {
            // The field that holds the price changes its name: "price" for a gold pack, "reuseId"
            // for the others. State 2 marks a paid piece that waits for AwardPackage, which
            // happens only with the money pack.
            giftList.push({{"productId", pack.productId},
                           {"giftName", pack.name},
                           {"giftType", pack.giftType},
                           {pack.giftType == forGold ? "price" : "reuseId", pack.price},
                           {"curPurchaseNum", bought(call, pack)},
                           {"maxLimits", pack.limit},
                           {"limitType", pack.limitType},
                           {"state", bought(call, pack) > delivered(call, pack) ? 2 : 1},
                           {"giftContent", contentsOf(pack)}});
        }
        return ok({{"giftList", giftList}});
    });
    on("SilkRoad.Buy", [](Call& call) {
        const Pack* pack = packOf(call["productId"].string());
        // Without a buyNum one piece is meant; a figure that can't be read becomes 0 and is
        // refused by the limit check.
        const Count pieces = wholeWithinOr(call["buyNum"], 1).value_or(0);
        if (!pack || pack->giftType != forGold) return refuse("礼包不存在");
        if (stateNow(call) != running) return refuse("活动已结束");
        // With 8 of 10 bought, 2 more pass and 3 are refused whole; no part of an order is
        // delivered.
        if (pieces < 1 || bought(call, *pack) + pieces > pack->limit) return refuse("已达购买上限");
        if (!pay(call, gold(pack->price * pieces))) return refuse("元宝不足！");
        return ok({{"reward", deliver(call, *pack, pieces)}});
    });
    on("SilkRoad.MallBuy", [](Call& call) {
        // The same steps as Buy, for diamonds, but the client names the fields id and buyCount
        // here and reads the rewards under two names.
        const Pack* pack = packOf(call["id"].string());
        const Count pieces = wholeWithinOr(call["buyCount"], 1).value_or(0);
        if (!pack || pack->giftType != forDiamonds) return refuse("礼包不存在");
        if (stateNow(call) != running) return refuse("活动已结束");
        if (pieces < 1 || bought(call, *pack) + pieces > pack->limit) return refuse("已达购买上限");
        if (!pay(call, diamonds(pack->price * pieces))) return refuse("钻石不足");
        const Json rewards = deliver(call, *pack, pieces);
        return ok({{"contents", rewards}, {"rewards", rewards}});
    });
    on("SilkRoad.AwardPackage", [](Call& call) {
        const Pack* pack = packOf(call["productId"].string());
        // Each call hands over one paid piece: with two orders paid and none delivered, two calls
        // succeed and the third is refused. The clock is not asked, so a paid pack can still be
        // fetched after the walk has ended.
        if (!pack || bought(call, *pack) <= delivered(call, *pack)) return refuse("奖励不可领取");
        return ok({{"reward", deliver(call, *pack, 1)}});
    });
    // The payment service needs a name for every product.
    extend("SendOut.Enter", [](Call&, Json& body) {
        // Every pack is added, not only the one for money, so a new row in packs is named here
        // without further work.
        for (const Pack& pack : packs)
            body.edit("productList").push({{"productId", pack.productId}, {"productName", pack.name}});
    });
});

}
}
