// The two-player treasure appraisal. The player's team, its stand-in teammates and applicants, friends and
// invitations are kept per player; the activity's days, the chapters and the shop are in
// "data/server/doubleAppraisal.json".
#include <algorithm>
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count secondsPerDay = 24 * 60 * 60;
constexpr int forming = 1, appraising = 2, rewardPeriod = 3;
constexpr int toEnd = 2, toRewardEnd = 3;
/// How many team queries a lone captain makes before a stand-in teammate joins him.
constexpr Count queriesBeforeTeammate = 2;
constexpr int keyItem = 303;
constexpr int unopened = 2, onSale = 1;
constexpr int teamChannel = 23, unionChannel = 2;

const Json& design() { return dataModule("server/doubleAppraisal"); }

/// What he holds of the round that holds now: each round begins him afresh, with no team, score or claim of the last.
Json& game(Call& call) {
    return stateOfRound(call, "doubleAppraisal", calendar::appraisal,
                        {{"team", nullptr},
                         {"queries", 0},
                         {"score", 0},
                         {"chapter", 1},
                         {"invited", Json::array()},
                         {"applied", Json::array()},
                         {"refusedApplicants", Json::array()},
                         {"gifts", Json::object()},
                         {"claimed", Json::object()}});
}

/// The end of the play of the round of the world's calendar that runs or gives its rewards now.
Count endsAt(Call& call) { return calendar::roundOf(calendar::appraisal, call.world.now()).end; }

/// The lucky pool opens at the same minute of every day of the servers' zone.
Count luckPoolBeginsOn(Call&) { return design()["luckPoolOpensOn"].count(12 * 60 + 2); }

bool inRewardPeriod(Call& call) { return call.world.now() >= endsAt(call); }

Json self(Call& call, bool isCaptain) {
    const Me player = me(call);
    return {{"headMark", player.headMark}, {"userId", std::to_string(player.userId)},
            {"name", player.name},         {"isMy", true},
            {"areaId", player.areaId},     {"isInviting", false},
            {"isCaptain", isCaptain}};
}

Json standIn(const Json& row, bool isCaptain) {
    return {{"headMark", row["headMark"]}, {"userId", row["userId"]}, {"name", row["name"]},   {"isMy", false},
            {"areaId", row["areaId"]},     {"isInviting", false},     {"isCaptain", isCaptain}};
}

Json& team(Call& call) { return game(call).edit("team"); }
bool hasTeam(Call& call) { return game(call)["team"].exists(); }

/// The team's members, the player's own entry with the boxes that he has revealed on the board.
Json membersOf(Call& call) {
    if (!hasTeam(call)) return Json::array();
    Json members = team(call)["members"];
    for (Json& member : members.editItems())
        if (member["isMy"].boolean()) member.set("appraised", game(call)["board"]["reveals"].count());
    return members;
}

Json teamFields(Call& call) {
    if (!hasTeam(call)) return {{"teamList", Json::array()}, {"teamName", ""}, {"teamId", 0}};
    const Json& held = team(call);
    return {{"teamList", membersOf(call)}, {"teamName", held["teamName"]}, {"teamId", held["teamId"]}};
}

Json merged(Json body, const Json& more) { return body.merge(more); }

/// A lone captain's teammate turns up after a few queries, or at once with free join.
void letTeammateIn(Call& call) {
    if (!hasTeam(call) || team(call)["members"].size() >= 2 || !team(call)["isCaptain"].boolean()) return;
    Json& queries = game(call).edit("queries");
    queries = queries.count() + 1;
    if (team(call)["freeJoinState"] != 1 && queries.count() <= queriesBeforeTeammate) return;
    team(call).edit("members").push(standIn(design()["teammate"], false));
    game(call).set("partnerSince", call.world.now());
}

void makeTeam(Call& call, std::string name, bool isCaptain, const Json& captain, const Json& teamId) {
    if (name.empty()) name = self(call, isCaptain)["name"].string() + "的队伍";
    Json members =
        isCaptain ? Json::array({self(call, true)}) : Json::array({standIn(captain, true), self(call, false)});
    if (!isCaptain) game(call).set("partnerSince", call.world.now());
    game(call).set("team", {{"teamId", teamId},
                            {"madeAt", call.world.now()},
                            {"teamName", name},
                            {"members", members},
                            {"isCaptain", isCaptain},
                            {"freeJoinState", 0},
                            {"appraisalState", 0},
                            {"isModifyTeamName", false}});
    // The team lasts its round, and its room with it.
    keepToItsMembers(call, teamChannel, teamId.string(), roundGivesWayAt(calendar::appraisal, call.world.now()));
}

/// Those who ask to join his team, the design's applicants one after another, ten minutes apart from its making: only
/// a captain's team with a seat free asks for them, and with free join the first comes in at once in their place. One
/// whom he turned away does not ask again.
constexpr Count applyEvery = calendar::hour / 6;
Json applicantsOf(Call& call) {
    Json list = Json::array();
    if (!hasTeam(call) || !team(call)["isCaptain"].boolean() || team(call)["members"].size() >= 2 ||
        team(call)["freeJoinState"] == 1)
        return list;
    const Count since = team(call)["madeAt"].count();
    const Json& refused = game(call)["refusedApplicants"];
    for (Count asked = 1; const Json& row : design()["applicants"].items()) {
        if (call.world.now() < since + asked++ * applyEvery) break;
        if (std::ranges::count(refused.items(), row["userId"]) == 0) list.push(row);
    }
    return list;
}
bool isApplied(Call& call) { return !applicantsOf(call).empty(); }

const Json* openTeam(const Json& id) {
    for (const Json& row : design()["openTeams"].items()) {
        if (row["teamId"] == id) return &row;
    }
    return nullptr;
}

void joinOpenTeam(Call& call, const Json& row) {
    makeTeam(call, row["teamName"].string(), false, row["captain"], row["teamId"]);
}

// ---- Enter

/// How the others appraise the round: the most of them reaches this many points.
OthersPlay othersAppraising(Call& call) {
    return {.activity = "doubleAppraisal",
            .round = calendar::roundOf(calendar::appraisal, call.world.now()),
            .most = 3'000,
            .step = 10};
}

Json rankRow(const std::string& name, Count score, const Json& roleId, int areaId) {
    return Json{{"roleId", roleId},
                {"name", name},
                {"area", areaName(areaId)},
                {"areaId", areaId},
                {"score", score},
                {"scoreDetails", {{"original", std::to_string(score)}, {"constellation", "0"}}},
                {"title", 0},
                {"vip", 0}};
}

Json rankRowOf(const Played& one) {
    return rankRow(one.who.name, one.score, text::cat("guid-", one.who.userId), one.who.areaId);
}

/// The appraisers of the world's cast, each by what he has appraised this round, and every emperor who plays here by
/// his own score.
Ranking appraisalRanking(Call& call) {
    static constexpr std::string_view others[] = {"沈怀远", "苏听雪", "陆青崖", "温如玉", "陆明轩", "秦无衣", "柳含烟"};
    Json rows = Json::array();
    for (const Played& one : castPlayed(others, othersAppraising(call), call.world.now())) rows.push(rankRowOf(one));
    Ranking ranking = rankWorld(call, rows, [&](const Emperor& one) {
        const Json& held = stateOf(one, "doubleAppraisal");
        const Count score = isOfRound(held, calendar::appraisal, call.world.now()) ? held["score"].count() : 0;
        return rankRow(one.me.name, score, text::cat("guid-", one.me.userId), one.me.areaId);
    });
    ranking.rows = numbered(std::move(ranking.rows), "rank");
    return ranking;
}

Count myRankOf(Call& call) { return appraisalRanking(call).myRank; }

/// The second ranking is that of the emperors who visit from the next area, whom the first does not hold and who
/// appraise among themselves, each by what he has appraised this round; no one who plays here stands on it.
Json secondRanking(Call& call) {
    const int ownArea = me(call).areaId;
    std::vector<Ranked> rows;
    for (const Played& one : othersPlayed(call, othersAppraising(call)))
        if (one.who.areaId != ownArea) rows.push_back({rankRowOf(one), one.score});
    Json list = ranked(std::move(rows), "rank", 7).rows;
    for (Json& row : list.editItems()) row.set("isLazy", 0);
    return list;
}

Json enterRank(Call& call) {
    Json first = appraisalRanking(call).rows;
    for (Json& row : first.editItems()) row.set("isLazy", 0);
    return ok({{"myRank", myRankOf(call)},
               {"myScore", game(call)["score"]},
               {"seasonChoice", 0},
               {"rankList", first},
               {"rankLazy", secondRanking(call)}});
}

constexpr int notRanked = 0, rankRewardWaits = 1, rankRewardTaken = 2;

/// The rank reward waits, once the days of play are over, for one whom the ranking places in one of its bands.
int rankRewardState(Call& call, const Json& bands) {
    if (game(call)["claimed"].has("rank")) return rankRewardTaken;
    const Count rank = myRankOf(call);
    return rank > 0 && inRewardPeriod(call) && bandOf(bands, rank).exists() ? rankRewardWaits : notRanked;
}

std::string suitKey(const Json& suitId, const Json& needCount) {
    return "suit" + suitId.string() + ":" + needCount.string();
}

/// The whole sets of a suit's gems, which are items, that the player holds: what its achievements count.
Count setsOf(Call& call, const Json& suit) {
    if (suit["needSuitProp"].empty()) return 0;
    Count sets = std::numeric_limits<Count>::max();
    for (const Json& need : suit["needSuitProp"])
        sets = std::min(sets, call.player()["items"][need[1].string()].count());
    return sets;
}

/// The stored reward bands and suits, with the player's own rank and score, whether his rank reward waits and which
/// of the suits' achievements he has claimed.
Json rewardBody(Call& call) {
    Json body = storedReplies::find("DoubleAppraisal.EnterReward")->envelope["Body"];
    Json& score = body.edit("scoreRewardData");
    score.merge({{"myRank", myRankOf(call)},
                 {"myScore", game(call)["score"]},
                 {"state", rankRewardState(call, score["list"])}});
    for (Json& suit : body.edit("suitData").edit("suitAchievementList").editItems()) {
        for (Json& achievement : suit.edit("list").editItems())
            achievement.set("isGet", game(call)["claimed"].has(suitKey(suit["suitId"], achievement["needCount"])));
    }
    return body;
}

Json enterReward(Call& call) { return ok(rewardBody(call)); }

/// His rank reward waits, or an achievement of a suit that he has reached and not claimed.
bool hasRewardWaiting(Call& call) {
    const Json body = rewardBody(call);
    if (body["scoreRewardData"]["state"].integer() == rankRewardWaits) return true;
    return std::ranges::any_of(body["suitData"]["suitAchievementList"].items(), [&](const Json& suit) {
        return std::ranges::any_of(suit["list"].items(), [&](const Json& achievement) {
            return !achievement["isGet"].boolean() && setsOf(call, suit) >= achievement["needCount"].count();
        });
    });
}

const Json* suitOf(const Json& body, const Json& suitId) {
    for (const Json& suit : body["suitData"]["suitAchievementList"].items())
        if (suit["suitId"].string() == suitId.string()) return &suit;
    return nullptr;
}

Json claimRankReward(Call& call) {
    const Json body = rewardBody(call);
    const Json& score = body["scoreRewardData"];
    const int state = score["state"].integer();
    if (state == rankRewardTaken) return refuse("奖励已领取");
    if (state != rankRewardWaits) return refuse(inRewardPeriod(call) ? "未上榜，无排名奖励" : "活动结束后方可领取");
    game(call).edit("claimed").set("rank", true);
    return ok({{"rewards", grant(call, bandOf(score["list"], score["myRank"].count())["award"])}});
}

/// One achievement of a suit, reached by the sets that the player holds and not yet claimed.
Json claimSuitAchievement(Call& call) {
    const Json body = rewardBody(call);
    const Json* suit = suitOf(body, call["suitId"]);
    if (!suit) return refuse("成就不存在");
    for (const Json& achievement : (*suit)["list"]) {
        if (wholeWithin(call["curProgress"], 0) != achievement["needCount"].count()) continue;
        if (achievement["isGet"].boolean()) return refuse("奖励已领取");
        if (setsOf(call, *suit) < achievement["needCount"].count()) return refuse("未达成条件");
        game(call).edit("claimed").set(suitKey((*suit)["suitId"], achievement["needCount"]), true);
        return ok({{"rewards", grant(call, achievement["rewards"])}});
    }
    return refuse("成就不存在");
}

/// Every achievement of a suit that the sets he holds reach and that he has not claimed.
Json claimSuitAchievements(Call& call) {
    const Json body = rewardBody(call);
    const Json* suit = suitOf(body, call["suitId"]);
    if (!suit) return refuse("成就不存在");
    const Count sets = setsOf(call, *suit);
    Json rewards = Json::array();
    for (const Json& achievement : (*suit)["list"]) {
        if (achievement["isGet"].boolean() || sets < achievement["needCount"].count()) continue;
        game(call).edit("claimed").set(suitKey((*suit)["suitId"], achievement["needCount"]), true);
        for (const Json& reward : achievement["rewards"]) rewards.push(reward);
    }
    if (rewards.empty()) return refuse("暂无可领取的奖励");
    return ok({{"rewards", grant(call, rewards)}});
}

bool hasGiftWaiting(Call& call);

Json enter(Call& call) {
    const Count now = call.world.now();
    Json& played = game(call);
    const bool started = hasTeam(call) && team(call)["appraisalState"] != 0;
    const int state = inRewardPeriod(call) ? rewardPeriod : started ? appraising : forming;
    const Count cd = state == rewardPeriod ? endsAt(call) + calendar::appraisal.claims - now : endsAt(call) - now;
    Json body = teamFields(call);
    return merged(body,
                  {{"state", state},
                   {"timeState", state == rewardPeriod ? toRewardEnd : toEnd},
                   {"cdTime", std::max<Count>(0, cd)},
                   {"todayChapter", played["chapter"]},
                   {"myScore", played["score"]},
                   {"myRank", myRankOf(call)},
                   {"vipCard", played["vipCard"].boolean()},
                   {"luckPoolDailyBeginedOn", luckPoolBeginsOn(call)},
                   {"modifyTeamNameGold", design()["renameGold"]},
                   {"isModifyTeamName", hasTeam(call) && team(call)["isModifyTeamName"].boolean()},
                   {"itemMappingList", Json::array({{{"itemId", keyItem}, {"num", owned(call, item(keyItem, 1))}}})},
                   {"appraisalState", hasTeam(call) ? team(call)["appraisalState"] : Json(0)},
                   {"freeJoinState", hasTeam(call) ? team(call)["freeJoinState"] : Json(0)},
                   {"applyInfoRedPoint", isApplied(call)},
                   {"rewardRedPoint", hasRewardWaiting(call)},
                   {"shopRedPoint", hasGiftWaiting(call)},
                   {"isPool", false}});
}

// ---- Team forming

/// His friends of his own area, or of the others: each with whether he is in a team already and whether he was
/// invited. One who has made no friend has none.
Json friendsOf(Call& call, bool isLocal = true) {
    const int ownArea = me(call).areaId;
    Json list = Json::array();
    for (const Emperor& one : hisFriends(call)) {
        if ((one.me.areaId == ownArea) != isLocal) continue;
        const std::string userId = std::to_string(one.me.userId);
        const bool invited = std::ranges::count(game(call)["invited"].items(), Json(userId)) > 0;
        list.push({{"userId", userId},
                   {"headId", one.me.headId},
                   {"headFrameId", 1},
                   {"headWearId", 1},
                   {"name", one.me.name},
                   {"areaId", one.me.areaId},
                   {"state", stateOf(one, "doubleAppraisal")["team"].exists() ? 1 : 0},
                   {"inviteState", invited ? 1 : 0}});
    }
    return list;
}

/// The invitations that a player has had, as his record keeps them: none for one whom nobody invited.
Json invitationsTo(const Json& player) {
    const Json& had = player["doubleAppraisalInvitations"];
    return had.isArray() ? had : Json::array();
}

/// Only a friend of his is invited, and once: an invitation to one who plays here stands among his.
Json invite(Call& call) {
    const std::string userId = call["userId"].string();
    const std::vector<Emperor> friends = hisFriends(call);
    const auto invited =
        std::ranges::find_if(friends, [&](const Emperor& one) { return std::to_string(one.me.userId) == userId; });
    if (invited == friends.end()) return refuse("玩家不存在");
    Json& asked = game(call).edit("invited");
    if (std::ranges::count(asked.items(), Json(userId)) == 0) {
        asked.push(userId);
        // What he is asked to join is a team: an invitation sent before one stands is only marked as sent.
        for (auto& [key, record] : call.world.players) {
            if (!hasTeam(call)) break;
            if (!record["role"].exists() || meOf(record).userId != invited->me.userId) continue;
            const Me self = me(call);
            Json had = invitationsTo(record);
            had.push({{"headId", self.headId},
                      {"headWearId", 1},
                      {"areaId", self.areaId},
                      {"name", self.name},
                      {"teamId", team(call)["teamId"]},
                      {"state", 1}});
            record.set("doubleAppraisalInvitations", had);
        }
    }
    return ok({{"teamList", teamFields(call)["teamList"]}});
}

Json formTeamInfo(Call& call) {
    Json applicants = Json::array();
    const Json asking = applicantsOf(call);
    for (const Json& row : asking.items()) {
        applicants.push({{"userId", row["userId"]},
                         {"headId", headIdOf(row["headMark"].string())},
                         {"headFrameId", 1},
                         {"name", row["name"]},
                         {"area", areaName(row["areaId"].integer())}});
    }
    const Count cdEnd = game(call)["unionInviteEnd"].count();
    return ok({{"applyList", applicants},
               {"freeJoinState", hasTeam(call) ? team(call)["freeJoinState"] : Json(0)},
               {"friendList", friendsOf(call)},
               {"union",
                {{"hasUnion", me(call).unionName.empty() ? 0 : 1},
                 {"inviteCd", std::max<Count>(0, cdEnd - call.world.now())}}}});
}

Json dealApply(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const Json applicants = applicantsOf(call);
    const auto found =
        std::ranges::find_if(applicants.items(), [&](const Json& row) { return row["userId"] == call["userId"]; });
    if (found == applicants.items().end()) return refuse("申请已失效");
    if (call["dealResult"] == 1) {
        team(call).edit("members").push(standIn(*found, false));
        game(call).set("partnerSince", call.world.now());
    } else {
        game(call).edit("refusedApplicants").push((*found)["userId"]);
    }
    return ok({{"teamList", membersOf(call)}});
}

Json teamList(Call& call) {
    Json list = Json::array();
    for (const Json& row : design()["openTeams"].items()) {
        const bool applied = std::ranges::count(game(call)["applied"].items(), row["teamId"]) > 0;
        list.push({{"teamId", row["teamId"]},
                   {"headId", headIdOf(row["captain"]["headMark"].string())},
                   {"headFrameId", 1},
                   {"teamName", row["teamName"]},
                   {"captainName", row["captain"]["name"]},
                   {"area", areaName(row["captain"]["areaId"].integer())},
                   {"freeJoinState", row["freeJoinState"]},
                   {"applyState", applied ? 1 : 0}});
    }
    return ok({{"teamList", list}});
}

/// A team of the others seats one player beside its captain: whoever sits in it this round fills it, and its room is
/// theirs.
bool isSeatTaken(Call& call, const Json& teamId) {
    for (const auto& [key, record] : call.world.players) {
        if (&record == &call.player() || !isOfRound(record["doubleAppraisal"], calendar::appraisal, call.world.now()))
            continue;
        if (const Json& held = record["doubleAppraisal"]["team"]; held.isObject() && held["teamId"] == teamId)
            return true;
    }
    return false;
}

Json applyJoin(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    const Json* row = openTeam(call["teamId"]);
    if (!row) return refuse("队伍不存在");
    if (isSeatTaken(call, (*row)["teamId"])) return refuse("队伍已满");
    if ((*row)["freeJoinState"] == 1) {
        joinOpenTeam(call, *row);
    } else {
        game(call).edit("applied").push(call["teamId"]);
    }
    return ok(teamFields(call));
}

Json randomJoin(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    for (const Json& row : design()["openTeams"].items()) {
        if (row["freeJoinState"] != 1 || isSeatTaken(call, row["teamId"])) continue;
        joinOpenTeam(call, row);
        return ok(teamFields(call));
    }
    return refuse("暂无可加入的队伍");
}

/// The team of a player who plays here, with his record: none for any other id.
struct PlayersTeam {
    Json* captainsRecord = nullptr;
    Json* team = nullptr;
};
PlayersTeam playersTeam(Call& call, const Json& teamId) {
    for (auto& [key, record] : call.world.players) {
        if (&record == &call.player() || !record["doubleAppraisal"]["team"].isObject()) continue;
        Json& block = record.edit("doubleAppraisal");
        if (!isOfRound(block, calendar::appraisal, call.world.now())) continue;
        Json& held = block.edit("team");
        if (held["teamId"].string() == teamId.string() && held["isCaptain"].boolean()) return {&record, &held};
    }
    return {};
}

/// An invitation that he holds, and that has not expired.
bool isInvitedTo(Call& call, const Json& teamId) {
    return std::ranges::any_of(invitationsTo(call.player()).items(), [&](const Json& had) {
        return had["teamId"].string() == teamId.string() && had["state"] == 1;
    });
}

/// A team's invitation through the chat link, or from the invitation list: only one whom its invitation reached, or
/// who reads the chat where its link stands, joins it, while it stands with a seat free.
Json accept(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    const Json teamId = call["teamId"];
    if (!isInvitedTo(call, teamId) && !seesLink(call, "double_appraisal", 3, teamId.string()))
        return refuse("邀请已失效");
    const Json* row = openTeam(teamId);
    const PlayersTeam players = row ? PlayersTeam{} : playersTeam(call, teamId);
    if (players.team) {
        if ((*players.team)["members"].size() >= 2) return refuse("队伍已满");
        // He sits in the captain's team as himself, and the captain leads his.
        const Me captain = meOf(*players.captainsRecord);
        Json joined = self(call, false).set("isMy", false);
        players.team->edit("members").push(joined);
        makeTeam(call, (*players.team)["teamName"].string(), false,
                 {{"headMark", captain.headMark},
                  {"userId", std::to_string(captain.userId)},
                  {"name", captain.name},
                  {"areaId", captain.areaId}},
                 teamId);
        return ok();
    }
    if (isSeatTaken(call, teamId)) return refuse("队伍已满");
    const Json& inviter = row ? (*row)["captain"] : design()["teammate"];
    makeTeam(call, row ? (*row)["teamName"].string() : "", false, inviter, teamId);
    return ok();
}

Json rename(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    if (team(call)["isModifyTeamName"].boolean() && !pay(call, gold(design()["renameGold"].count())))
        return refuse("元宝不足");
    team(call).set("teamName", call["teamName"]).set("isModifyTeamName", true);
    return ok();
}

// ---- Board entry, rewards and the shop

const Json& chapterOf(Count chapter) {
    const Json& chapters = design()["chapters"];
    return chapters.nth(std::clamp<Count>(chapter, 1, static_cast<Count>(chapters.size())));
}

Json& board(Call& call) {
    Json& played = game(call);
    if (!played["board"].exists()) {
        const Json& first = chapterOf(1);
        played.set("board", {{"chapter", 1},
                             {"opened", Json::object()},
                             {"progress", 0},
                             {"reveals", 0},
                             {"freeLeft", first["freeKeys"]},
                             {"freeMax", first["freeKeys"]},
                             {"friendKeys", 0}});
    }
    return played.edit("board");
}

/// A passed chapter gives way to the next when the board is entered again.
void turnChapter(Call& call) {
    Json& held = board(call);
    const Json& chapter = chapterOf(held["chapter"].count());
    if (held["progress"].count() < chapter["goal"].count()) return;
    const Count next = std::min<Count>(held["chapter"].count() + 1, static_cast<Count>(design()["chapters"].size()));
    const Json& coming = chapterOf(next);
    held.set("chapter", next).set("opened", Json::object()).set("progress", 0).set("reveals", 0);
    held.set("freeLeft", coming["freeKeys"]).set("freeMax", coming["freeKeys"]).set("friendKeys", 0);
    game(call).set("chapter", next);
}

Json boardBody(Call& call) {
    Json& held = board(call);
    const Count chapterId = held["chapter"].count();
    const Json& chapter = chapterOf(chapterId);
    Json boxes = Json::array();
    for (int x = 0; x < chapter["grid"][0].integer(); ++x) {
        for (int y = 0; y < chapter["grid"][1].integer(); ++y) {
            Json box = {{"posX", x}, {"posY", y}};
            const Json& opened = held["opened"][std::to_string(x) + "," + std::to_string(y)];
            if (opened.exists()) box.set("itemData", opened);
            boxes.push(box);
        }
    }
    const Json members = membersOf(call);
    Json body = {{"teamId", hasTeam(call) ? team(call)["teamId"] : Json(0)},
                 {"teamName", hasTeam(call) ? team(call)["teamName"] : Json("")},
                 {"difficulty", chapter["difficulty"]},
                 {"curProgress", held["progress"]},
                 {"maxProgress", chapter["goal"]},
                 {"vipCard", game(call)["vipCard"].boolean()},
                 {"myScore", game(call)["score"]},
                 {"teamList", members},
                 {"myAppraisal", held["freeLeft"]},
                 {"maxAppraisal", held["freeMax"]},
                 {"awardsFriendAppraisal", std::min(held["friendKeys"].count(), held["freeLeft"].count())},
                 {"appraisalList", boxes},
                 {"chapterId", chapterId},
                 // The client pays what a board reply holds once more when the chapter turns: the stand-in
                 // grants a chapter's rewards with the reveal that passes it, so it holds none here.
                 {"chapterRewards", {{"score", chapter["chapterRewards"]["score"]}, {"rewards", Json::array()}}},
                 {"goldNum", chapter["goldNum"]},
                 {"keyNum", chapter["keyNum"]}};
    if (game(call)["vipPos"].exists()) body.set("vipCardPos", game(call)["vipPos"]);
    return body;
}

Json enterAttic(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    team(call).set("appraisalState", 1);
    turnChapter(call);
    return ok(boardBody(call));
}

/// The gems that a passed chapter's suits add, given with its other rewards.
Json suitGems(const Json& suits) {
    Json gems = Json::array();
    for (const Json& suit : suits) {
        for (const Json& entry : suit["suitDetail"]) {
            const Json& gem = entry["reward"];
            if (entry["addNum"].count() > 0) gems.push({gem[0], gem[1], gem[2], entry["addNum"]});
        }
    }
    return gems;
}

/// Each suit of a passed chapter counts the whole sets that the player holds, as the suit achievements count them.
Json countSuits(Call& call, Json suits) {
    const Json achievements =
        storedReplies::find("DoubleAppraisal.EnterReward")->envelope["Body"]["suitData"]["suitAchievementList"];
    for (Json& suit : suits.editItems()) {
        const Json& gem = suit["suitDetail"][0]["reward"];
        const auto needs = [&](const Json& row) {
            return std::ranges::any_of(row["needSuitProp"].items(),
                                       [&](const Json& need) { return need[1] == gem[1]; });
        };
        const auto found = std::ranges::find_if(achievements.items(), needs);
        suit.set("collectNum", found != achievements.items().end() ? setsOf(call, *found) : 0);
    }
    return suits;
}

/// Opens a box, paid as asked, or refuses.
Json openBox(Call& call, int useType, bool mayUseFreeKey) {
    Json& held = board(call);
    const Json& chapter = chapterOf(held["chapter"].count());
    const int x = static_cast<int>(wholeWithin(call["posX"], 0).value_or(-1)),
              y = static_cast<int>(wholeWithin(call["posY"], 0).value_or(-1));
    if (wholeWithin(call["chapterId"], 0) != held["chapter"].count()) return refuse("关卡已变化");
    if (x < 0 || y < 0 || x >= chapter["grid"][0].integer() || y >= chapter["grid"][1].integer())
        return refuse("宝箱不存在");
    const std::string key = std::to_string(x) + "," + std::to_string(y);
    if (held["opened"].has(key)) return refuse("宝箱已鉴定");
    if (held["progress"].count() >= chapter["goal"].count()) return refuse("已通关");
    if (useType == 1) {
        if (!pay(call, gold(chapter["goldNum"].count()))) return refuse("元宝不足");
    } else if (useType == 2) {
        if (!pay(call, item(keyItem, chapter["keyNum"].count()))) return refuse("慧眼金钥不足");
    } else if (!mayUseFreeKey || held["freeLeft"].count() <= 0) {
        return refuse("免费次数不足");
    } else {
        held.set("freeLeft", held["freeLeft"].count() - 1);
    }
    const std::size_t pick = static_cast<std::size_t>(x * 7 + y * 3 + held["chapter"].count()) % chapter["gems"].size();
    const Json itemData = {{"type", chapter["gems"][pick]}, {"value", chapter["values"][pick]}};
    held.edit("opened").set(key, itemData);
    held.set("progress", held["progress"].count() + itemData["value"].count());
    held.set("reveals", held["reveals"].count() + 1);
    Json reply = {{"itemData", itemData}, {"curProgress", held["progress"]}};
    const Count vipAfter = chapter["vipAfter"].count();
    if (!game(call)["vipCard"].boolean() && vipAfter > 0 && held["reveals"].count() >= vipAfter) {
        game(call).set("vipCard", true).set("vipPos", {{"posX", x}, {"posY", y}});
    }
    reply.set("vipCard", game(call)["vipCard"].boolean());
    if (game(call)["vipPos"].exists()) reply.set("vipCardPos", game(call)["vipPos"]);
    if (held["progress"].count() >= chapter["goal"].count()) {
        Json rewards = chapter["chapterRewards"];
        Json given = rewards["rewards"];
        for (const Json& gem : suitGems(rewards["suitList"])) given.push(gem);
        rewards.set("rewards", grant(call, given));
        if (rewards["suitList"].isArray()) rewards.set("suitList", countSuits(call, rewards["suitList"]));
        // His score grows only when a chapter is passed, by its base score and ten for each appraisal point that
        // its gems gave, so that the board, which learns his score only from a board reply, agrees with the hub.
        rewards.set("score", rewards["score"].count() + held["progress"].count() * 10);
        game(call).set("score", game(call)["score"].count() + rewards["score"].count());
        reply.set("chapterRewards", rewards);
    }
    return ok(reply);
}

Json reveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const std::optional<Count> useType = wholeWithinOr(call["useType"], 1, 0);
    if (!useType) return refuse(wrongFigure);
    return openBox(call, static_cast<int>(*useType), true);
}

Json feeReveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const int useType = static_cast<int>(wholeWithinOr(call["useType"], 1, 1, 2).value_or(0));
    if (useType != 1 && useType != 2) return refuse("请选择付费方式");
    return openBox(call, useType, false);
}

Json freeReveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const Json& chapter = chapterOf(board(call)["chapter"].count());
    if (board(call)["freeLeft"].count() <= 0) {
        return ok({{"isBuyAppraisal", true},
                   {"buyAppraisalGold", chapter["goldNum"]},
                   {"itemKeyCost", chapter["keyNum"]},
                   {"curProgress", board(call)["progress"]},
                   {"vipCard", game(call)["vipCard"].boolean()}});
    }
    Json reply = openBox(call, 0, true);
    if (reply["Stat"] == Stat::success) reply.edit("Body").set("isBuyAppraisal", false);
    return reply;
}

Json preview(Call&) {
    const Json& first = chapterOf(1);
    Json types = Json::array();
    for (std::size_t at = 0; at < first["gems"].size(); ++at)
        types.push({{"type", first["gems"][at]}, {"value", first["values"][at]}});
    return ok(
        {{"vipCardDailyEndOn", design()["vipCardDailyEndOn"]}, {"suitList", Json::array({{{"typeList", types}}})}});
}

/// The teammate's keys come once a chapter.
Json receive(Call& call) {
    Json& held = board(call);
    if (held["friendKeys"].count() > 0) return ok({{"keysNum", 0}});
    const Count keys = design()["friendKeys"].count();
    held.set("friendKeys", keys)
        .set("freeLeft", held["freeLeft"].count() + keys)
        .set("freeMax", held["freeMax"].count() + keys);
    return ok({{"keysNum", keys}});
}

bool forMoney(const Json& gift) { return gift["giftType"].integer(1) == 0; }

/// A gift bought for money is known by its paid orders, and waits to be opened until it is; what diamonds and
/// gold buy is delivered at once and only counts towards the limit.
Json& giftState(Call& call, const Json& id) { return game(call).edit("gifts").edit(id.string()); }

/// What counts against a gift's limit, under "limit": those bought, or for money opened, in its period, which for a
/// daily limit is the servers' day.
Json& limitedCount(Call& call, const Json& gift) {
    constexpr int daily = 2;
    if (gift["limitType"].integer(1) != daily) return giftState(call, gift["id"]);
    return countsOfDay(game(call).edit("giftsOfDay"), call.world.now()).edit(gift["id"].string());
}

Json shownState(Call& call, const Json& gift) {
    const Count opened = game(call)["gifts"][gift["id"].string()]["opened"].count();
    const Count paid = forMoney(gift) ? call.state("paidOrders")[gift["id"].string()].count() : 0;
    const Count waiting = std::max<Count>(0, paid - opened);
    return {{"limit", waiting + limitedCount(call, gift)["limit"].count()},
            {"getState", waiting > 0 ? unopened : onSale}};
}

/// A partner shares a pack of keys when he joins the player's team: while he has one, its gift waits for the player
/// from that moment on, or has been taken.
Json mateGifts(Call& call) {
    Json gifts = Json::array();
    if (!hasTeam(call) || team(call)["members"].size() < 2 || !game(call)["partnerSince"].exists()) return gifts;
    const Count since = game(call)["partnerSince"].count();
    const bool isToday = calendar::dayOf(since) == calendar::dayOf(call.world.now());
    const std::string when = inServersZone(since, isToday ? "今日 %H:%M" : "%-m月%-d日 %H:%M");
    for (Json gift : design()["shop"]["teammateGiveList"].items()) {
        const bool isTaken = game(call)["gifts"]["mate" + gift["id"].string()].exists();
        gifts.push(gift.set("buyTime", when).set("getState", isTaken ? 1 : unopened));
    }
    return gifts;
}

Json giftsOf(Call& call) {
    Json shop = design()["shop"];
    for (Json& category : shop.edit("shopData").editItems()) {
        for (Json& gift : category.edit("giftData").editItems()) {
            const Json shown = shownState(call, gift);
            gift.set("getState", shown["getState"]).set("limit", shown["limit"]);
        }
    }
    return shop.set("teammateGiveList", mateGifts(call));
}

/// A box that he bought waits to be opened, or his partner's shared keys to be taken.
bool hasGiftWaiting(Call& call) {
    const Json shop = giftsOf(call);
    const auto waits = [](const Json& gift) { return gift["getState"] == unopened; };
    if (std::ranges::any_of(shop["teammateGiveList"].items(), waits)) return true;
    return std::ranges::any_of(shop["shopData"].items(), [&](const Json& category) {
        return std::ranges::any_of(category["giftData"].items(), waits);
    });
}

const Json* giftById(const Json& id) {
    for (const Json& category : design()["shop"]["shopData"].items()) {
        for (const Json& gift : category["giftData"].items()) {
            if (gift["id"] == id) return &gift;
        }
    }
    return nullptr;
}

/// What one box gives: its sure contents, and the first of its random ones.
Json contentsOf(const Json& gift) {
    Json rewards = Json::array();
    for (const Json& row : gift["mustRewards"].items()) rewards.push(row["rewards"]);
    if (gift["randomRewards"].size() > 0) rewards.push(gift["randomRewards"].nth(1)["rewards"]);
    return rewards;
}

Json openBlindBox(Call& call) {
    const Json* gift = giftById(call["id"]);
    if (!gift || shownState(call, *gift)["getState"] != unopened) return refuse("礼盒尚未购买");
    Json& kept = giftState(call, call["id"]);
    kept.set("opened", kept["opened"].count() + 1);
    Json& counted = limitedCount(call, *gift);
    counted.set("limit", counted["limit"].count() + 1);
    return ok({{"rewards", grant(call, contentsOf(*gift))}});
}

Json goldBuy(Call& call) {
    const Json* gift = giftById(call["productId"]);
    const Count count = wholeWithinOr(call["buyNum"], 1).value_or(0);
    if (!gift) return refuse("礼包不存在");
    if (count < 1) return refuse(wrongFigure);
    const Count bought = limitedCount(call, *gift)["limit"].count();
    if (bought + count > (*gift)["maxLimit"].count()) return refuse("已达购买上限");
    if (!pay(call, gold((*gift)["reuseId"].count() * count))) return refuse("元宝不足");
    limitedCount(call, *gift).set("limit", bought + count);
    Json rewards = Json::array();
    const Json contents = contentsOf(*gift);
    for (Count i = 0; i < count; ++i) {
        for (const Json& award : contents.items()) rewards.push(award);
    }
    return ok({{"rewards", grant(call, rewards)}});
}

/// A diamond purchase delivers at once: the client applies `contents`, and no claim step follows.
Json buyPackage(Call& call) {
    const Json* gift = giftById(call["id"]);
    const Count count = wholeWithinOr(call["buyCount"], 1).value_or(0);
    if (!gift) return refuse("礼包不存在");
    if (count < 1) return refuse(wrongFigure);
    if (shownState(call, *gift)["limit"].count() + count > (*gift)["maxLimit"].count()) return refuse("已达购买上限");
    if (!pay(call, diamonds((*gift)["reuseId"].count() * count))) return refuse("钻石不足");
    Json& counted = limitedCount(call, *gift);
    counted.set("limit", counted["limit"].count() + count);
    Json rewards = Json::array();
    const Json contents = contentsOf(*gift);
    for (Count i = 0; i < count; ++i) {
        for (const Json& award : contents.items()) rewards.push(award);
    }
    return ok({{"contents", grant(call, rewards)}});
}

Json teammateRewards(Call& call) {
    const Json gifts = mateGifts(call);
    for (const Json& gift : gifts.items()) {
        if (gift["id"] != call["id"]) continue;
        Json& kept = game(call).edit("gifts").edit("mate" + gift["id"].string());
        if (kept.exists()) return refuse("奖励已领取");
        kept = true;
        return ok({{"rewards", grant(call, gift["keyGift"])}});
    }
    return refuse("奖励不存在");
}

// ---- The lucky pool

constexpr Count roundSeconds = 20, decisionSeconds = 15;
// Eight columns stand on the map beside the list of teams.
constexpr int poolColumns = 8, poolRows = 5, myPoolTeam = 2;

const Json& poolTeams() { return design()["poolTeams"]; }
Count poolRounds() { return static_cast<Count>(poolTeams().size()) * design()["poolLaps"].count(3); }

/// The box that the others of round `round` pick, for the player's own team the teammate's.
int othersPick(Count round) { return static_cast<int>((round * 7 + 3) % (poolColumns * poolRows)); }

Json poolInfo(Call& call, Count opens) {
    const Count now = call.world.now();
    const int state = now < opens ? 1 : 2;
    return ok({{"finalBigReward", design()["finalBigReward"]},
               {"vipList", design()["vipList"]},
               {"state", state},
               {"cdTime", std::max<Count>(0, (state == 1 ? opens : calendar::dayStart(now) + secondsPerDay) - now)}});
}

Json& pool(Call& call) {
    Json& played = game(call);
    if (!played["pool"].exists()) played.set("pool", {{"start", call.world.now()}, {"picks", Json::object()}});
    return played.edit("pool");
}

Json poolState(Call& call) {
    Json& held = pool(call);
    const Count now = call.world.now(), elapsed = now - held["start"].count();
    const Count teams = static_cast<Count>(poolTeams().size());
    const bool isEnd = elapsed >= poolRounds() * roundSeconds;
    const Count round = isEnd ? poolRounds() : elapsed / roundSeconds + 1;
    const bool isShow = isEnd || elapsed % roundSeconds >= decisionSeconds;
    const Count inPhase = elapsed % roundSeconds;
    const Json& mine = held["picks"][std::to_string(round)];
    Json boxes = Json::array();
    for (int x = 0; x < poolColumns; ++x) {
        for (int y = 0; y < poolRows; ++y) {
            const int at = x * poolRows + y;
            Json box = {{"posX", x}, {"posY", y}, {"isSelect", false}};
            for (Count r = 1; r <= round; ++r) {
                const Json& own = held["picks"][std::to_string(r)];
                const bool ownHere = own.exists() && own["posX"] == x && own["posY"] == y;
                if (othersPick(r) != at && !ownHere) continue;
                const bool opened = r < round || isShow;
                if (r == round) box.set("isSelect", true);
                if (!opened) continue;
                const Json& prizes = design()["poolPrizes"];
                Json prize = prizes[static_cast<std::size_t>(at) % prizes.size()];
                box.set("item", prize).set("openRoundIndex", r);
                if (ownHere && !held["granted"].has(std::to_string(r))) {
                    held.edit("granted").set(std::to_string(r), true);
                    grant(call, Json::array({prize}));
                }
            }
            boxes.push(box);
        }
    }
    const Count current = (round - 1) % teams + 1;
    Json names = Json::array();
    for (const Json& team : poolTeams().items()) names.push(team);
    if (hasTeam(call)) names.editItems()[myPoolTeam - 1] = team(call)["teamName"];
    Json data = {{"teamNameList", names},
                 {"teamPlayerCountList", Json::array({2, 2, 2})},
                 {"curTeamSelectState", Json::array({current == myPoolTeam && mine.exists() ? 1 : 0, isShow ? 1 : 0})},
                 {"curRoundIndex", round},
                 {"myTeamIndex", myPoolTeam},
                 {"roundCdTime", isShow ? roundSeconds - inPhase : decisionSeconds - inPhase},
                 {"roundState", isShow ? 2 : 1},
                 {"boxList", boxes},
                 {"isEnd", isEnd},
                 {"finalBigRewardTeamIndex", isEnd ? myPoolTeam : 0}};
    if (mine.exists()) data.set("mySelectPos", mine);
    if (isEnd && hasTeam(call)) {
        data.set("finalBigRewardTeam", {{"teamName", team(call)["teamName"]}, {"teamList", membersOf(call)}});
        if (!held["finalGranted"].boolean()) {
            held.set("finalGranted", true);
            grant(call, Json::array({design()["finalBigReward"]}));
        }
    }
    return ok({{"teamId", hasTeam(call) ? team(call)["teamId"] : Json(0)},
               {"finalBigReward", design()["finalBigReward"]},
               {"cdTime", std::max<Count>(0, poolRounds() * roundSeconds - elapsed)},
               {"luckPoolData", data}});
}

/// A team that found the VIP card plays the pool from its daily opening on.
Json enterLuckPool(Call& call) {
    const Count opens = calendar::dayStart(call.world.now()) + luckPoolBeginsOn(call) * 60;
    if (!game(call)["vipCard"].boolean() || call.world.now() < opens || !hasTeam(call)) return poolInfo(call, opens);
    return poolState(call);
}

Json selectLuckBox(Call& call) {
    if (!game(call)["pool"].exists()) return refuse("奖池未开启");
    const Json state = poolState(call)["Body"]["luckPoolData"];
    const Count round = state["curRoundIndex"].count();
    if (state["isEnd"].boolean() || state["roundState"] != 1 ||
        (round - 1) % static_cast<Count>(poolTeams().size()) + 1 != myPoolTeam)
        return refuse("不在我的回合");
    if (state.has("mySelectPos")) return refuse("已做出决策");
    const int x = static_cast<int>(wholeWithin(call["posX"], 0).value_or(-1)),
              y = static_cast<int>(wholeWithin(call["posY"], 0).value_or(-1));
    if (x < 0 || y < 0 || x >= poolColumns || y >= poolRows) return refuse("宝箱不存在");
    for (const Json& box : state["boxList"].items()) {
        if (box["posX"] == x && box["posY"] == y && (box.has("item") || box["isSelect"].boolean()))
            return refuse("宝箱已被选择");
    }
    pool(call).edit("picks").set(std::to_string(round), {{"posX", x}, {"posY", y}});
    return ok();
}

const Feature doubleAppraisal([] {
    on("DoubleAppraisal.Enter", [](Call& call) {
        letTeammateIn(call);
        return ok(enter(call));
    });
    on("DoubleAppraisal.CreateTeam", [](Call& call) {
        if (hasTeam(call)) return refuse("圣上已有队伍");
        // Each team made here is one of its own, with its own room: the world counts them from the design's first id.
        Json& made = call.shared("appraisalTeamsMade", 0);
        const Count teamId = std::stoll(design()["newTeamId"].string()) + made.count();
        made = made.count() + 1;
        makeTeam(call, call["teamName"].string(), true, {}, std::to_string(teamId));
        team(call).set("freeJoinState", call["freeJoinState"].integer());
        return ok(
            merged(teamFields(call), {{"freeJoinState", team(call)["freeJoinState"]}, {"isModifyTeamName", false}}));
    });
    on("DoubleAppraisal.FormTeamInfo", formTeamInfo);
    on("DoubleAppraisal.InviteUnionMember", unionOnly([](Call& call) {
           if (!hasTeam(call)) return refuse("圣上尚无队伍");
           game(call).set("unionInviteEnd", call.world.now() + design()["unionInviteCd"].count());
           // The team's link in his union's chat, which those of his union may follow.
           const Me self = me(call);
           const std::string code =
               text::cat("[double_appraisal,", self.name, ",", self.areaId, ",", team(call)["teamId"].string(), "]");
           if (const std::optional<ChatRoom> room = roomOf(call, unionChannel))
               postChat(call, *room, ChatType::player, code, Json{{"isRef", true}, {"refCode", code}}.dump());
           return ok({{"inviteCd", design()["unionInviteCd"]}});
       }));
    on("DoubleAppraisal.DealApply", dealApply);
    on("DoubleAppraisal.ChangeFreeJoin", [](Call& call) {
        if (!hasTeam(call)) return refuse("圣上尚无队伍");
        team(call).set("freeJoinState", call["freeJoinState"].integer());
        return ok();
    });
    on("DoubleAppraisal.QueryTeamList", [](Call& call) {
        letTeammateIn(call);
        return ok(merged(teamFields(call), {{"applyInfoRedPoint", isApplied(call)}}));
    });
    on("DoubleAppraisal.GetTeamList", teamList);
    on("DoubleAppraisal.ApplyJoin", applyJoin);
    on("DoubleAppraisal.RandomJoin", randomJoin);
    on("DoubleAppraisal.Accept", accept);
    on("DoubleAppraisal.Rename", rename);
    on("DoubleAppraisal.GetFriends", [](Call& call) {
        return ok({{"localFriend", friendsOf(call)}, {"crossFriend", friendsOf(call, false)}});
    });
    on("DoubleAppraisal.Invite", invite);
    on("DoubleAppraisal.EnterInviteInfo", [](Call& call) {
        return ok({{"inviteInfoList", invitationsTo(call.player())}});
    });

    on("DoubleAppraisal.EnterAttic", enterAttic);
    on("DoubleAppraisal.Reveal", reveal);
    on("DoubleAppraisal.FeeReveal", feeReveal);
    on("DoubleAppraisal.FreeReveal", freeReveal);
    on("DoubleAppraisal.Preview", preview);
    on("DoubleAppraisal.Receive", receive);
    on("DoubleAppraisal.EnterRank", enterRank);
    on("DoubleAppraisal.EnterReward", enterReward);
    on("DoubleAppraisal.Award", claimRankReward);
    on("DoubleAppraisal.EnterAchievement", [](Call& call) {
        const Json body = rewardBody(call);
        return ok({{"suitAchievementList", body["suitData"]["suitAchievementList"]},
                   {"suitRuleData", body["suitData"]["suitRuleData"]}});
    });
    on("DoubleAppraisal.GetAchievementReward", claimSuitAchievement);
    on("DoubleAppraisal.OneKeyAwardAchievement", claimSuitAchievements);
    on("DoubleAppraisal.EnterShop", [](Call& call) { return ok(giftsOf(call)); });
    on("DoubleAppraisal.ShopCheckBuy", [](Call& call) {
        const Json* gift = giftById(call["id"]);
        if (!gift) return refuse("礼包不存在");
        const Json shown = shownState(call, *gift);
        if (shown["getState"] == unopened) return refuse("请先领取已购买的礼盒");
        if (shown["limit"].count() >= (*gift)["maxLimit"].count()) return refuse("已达购买上限");
        // Only the paid order makes the purchase: the check itself records nothing.
        return ok();
    });
    on("DoubleAppraisal.OpenBlindBox", openBlindBox);
    on("DoubleAppraisal.goldBuyGifts", goldBuy);
    on("DoubleAppraisal.BuyPackage", buyPackage);
    on("DoubleAppraisal.GetTeamateRewards", teammateRewards);
    on("DoubleAppraisal.EnterLuckPool", enterLuckPool);
    on("DoubleAppraisal.SelectLuckBox", selectLuckBox);
});

}

}
