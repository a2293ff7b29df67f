// The nine-tripod contest. Each tripod is fought on its own day of the calendar's week, and a player signs up for one
// running tripod a day; once its day is over each tripod has one master, whom the map names and the final seats at it,
// and tripod 1's reward can be claimed once by those who held it on its day; tripods 2 and 6 are held by their rival
// when their day begins, and 6 can be watched; any other tripod lies open on its day for exploration and then for
// occupying. A player is ranked and rewarded only for the tripods that he held, and seated in the final only at the
// one that he masters.
//
// The contest's screens each have a file of their own here; this is what they share.
#pragma once

#include <algorithm>
#include <optional>

#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server::throne {

inline constexpr int tripodCount = 9;
inline constexpr int notStarted = 1, running = 2, ended = 3;
inline constexpr int regionFree = 1, regionContested = 2;
inline constexpr int masteredTripod = 1, contestedTripod = 2, watchedTripod = 6;
inline constexpr int signUpLevel = 10;
/// The map's stage: spirit stones are sought while today's tripods lie free, and tripods fought over once one is held.
inline constexpr int exploringStage = 2, contestingStage = 3;
inline const std::vector<int> matchedAreas = {1, 2, 3, 4, 5, 6};

/// The tripod that a command names, or 0, which is none of them, for one that is not a whole number from 1 to 9.
inline int askedTripod(const Call& call) {
    return static_cast<int>(wholeWithin(call["tripodId"], 1, tripodCount).value_or(0));
}

/// One of the contest's rivals, who play on the matched servers: each is one emperor of one server.
struct Rival {
    const char* id;
    const char* name;
    int areaId;
};
inline constexpr int rivalHeadId = 3001;
/// Each tripod's own rivals, three to a tripod in the order of the tripods: the first holds it where the world saw
/// nobody else take it on its day, and the other two contend for it. No rival contends for two tripods, so that none
/// masters two.
inline constexpr int rivalsPerTripod = 3;
inline constexpr Rival rivals[] = {
    {"9001", "慕容景行", 2}, {"9002", "宇文拓", 3},   {"9003", "端木清风", 4}, {"9004", "司马长风", 5},
    {"9005", "上官云起", 6}, {"9006", "欧阳明月", 2}, {"9007", "诸葛青衫", 3}, {"9008", "独孤寒江", 4},
    {"9009", "南宫流云", 5}, {"9010", "东方既白", 6}, {"9011", "西门听雪", 2}, {"9012", "令狐远山", 3},
    {"9013", "公孙止戈", 4}, {"9014", "长孙无垢", 5}, {"9015", "皇甫嵩岳", 6}, {"9016", "夏侯惊澜", 2},
    {"9017", "尉迟凌霄", 3}, {"9018", "呼延灼华", 4}, {"9019", "百里长歌", 5}, {"9020", "钟离秋水", 6},
    {"9021", "闻人语", 2},   {"9022", "澹台明烛", 3}, {"9023", "万俟无双", 4}, {"9024", "申屠烈", 5},
    {"9025", "赫连铁衣", 6}, {"9026", "拓跋千山", 2}, {"9027", "太史怀瑾", 3}};
/// The rival who holds the tripod where nobody else took it.
inline const Rival& holderOfTripod(int tripodId) { return rivals[(tripodId - 1) * rivalsPerTripod]; }
/// One of the two who contend for it, by turn.
inline const Rival& contenderOf(int tripodId, int turn) {
    return rivals[(tripodId - 1) * rivalsPerTripod + 1 + turn % (rivalsPerTripod - 1)];
}
/// The rival of that id; none for an emperor.
const Rival* rivalOf(const std::string& userId);

/// The day of the contest's week, counted from its Monday, on which each tripod is fought: one or three a day, so
/// that some tripod runs on every day of the week, the last on Sunday.
inline constexpr int contestDay[tripodCount + 1] = {0, 0, 3, 4, 1, 3, 3, 5, 2, 6};

/// A tripod's occupation: nobody holds it, somebody does, or its fight is settled.
inline constexpr int occupyFree = 1, occupying = 2, occupySettled = 3;

/// The final's phases, in seconds.
inline constexpr Count preparationSeconds = 10, decisionSeconds = 10, releaseSeconds = 12;
inline constexpr Count roundSeconds = decisionSeconds + releaseSeconds;

/// What the contest keeps of the player.
Json& contest(Call& call);
/// Midnight of today, in the servers' zone.
Count todayStart(const Call& call);
/// The tripod that the player signed up for today; 0 for none. A sign-up of another day is over.
int signedUpToday(Call& call);
/// Midnight of the tripod's day, in the week of the world's calendar that begins at `week`.
Count dayOf(int tripodId, Count week);
/// Midnight of the tripod's day, in the week of the world's calendar that holds today.
Count dayOf(const Call& call, int tripodId);
/// Ended before today, running today, or still to come, by the tripod's day.
int tripodState(const Call& call, int tripodId);
/// The same for the tripod's day in the week that begins at `week`: every tripod of a week gone by has ended.
int tripodState(const Call& call, int tripodId, Count week);
/// A tripod fought today that nobody holds yet lies open for exploration, and then for occupying: every one but the
/// two that a rival holds when their day begins.
bool liesOpen(const Call& call, int tripodId);
/// The tripods fought today, in their order.
Json fightingToday(const Call& call);

/// How long an emperor held a tripod on its day of the week that begins at `week`, as his record tells it.
Count occupiedBy(Call& call, const Json& record, int tripodId, Count week);
/// How long he held it on its day of this week.
Count occupiedBy(Call& call, const Json& record, int tripodId);
/// How long the sender held it.
inline Count occupiedBy(Call& call, int tripodId) { return occupiedBy(call, call.player(), tripodId); }
/// Whether he held any tripod in the week that begins at `week`.
bool heldAny(Call& call, const Json& record, Count week);
/// Whether he held any tripod this week.
bool heldAny(Call& call, const Json& record);

/// Who holds a tripod that is fought today, as its fight says; nobody while it lies free.
std::string holderOf(Call& call, int tripodId);
/// The fight of a tripod on its day of the week that begins at `week`, where the world saw somebody take it: none for
/// a day that had passed before anyone looked at the tripod, for one on which it lay free, nor for one to come.
const Json* seenFight(const Call& call, int tripodId, Count week);
/// How long that one, emperor or rival by his id, held the tripod in that fight.
Count heldIn(const Call& call, const Json& fight, const std::string& userId);
/// How long that one held a tripod on its day of the week that begins at `week`: in its fight where the world saw it,
/// and else as that day went where nobody here looked, once it is over. The holds of one day add up to one fight's
/// length at most, its master's the longest; every screen that shows a hold reads it here.
Count heldOn(Call& call, int tripodId, Count week, const std::string& userId);
/// A tripod's master of this week by his id, once its day is over, the one whom the map names and the final seats
/// at it: who held it when its fight was settled; where the world saw nobody take it, the emperor here who has reigned
/// longest of those who reigned on the day of the master's tripod, or else its rival holder. Empty while its day is
/// not over.
std::string masterOf(Call& call, int tripodId);
/// The same in the week that begins at `week`.
std::string masterOf(Call& call, int tripodId, Count week);
/// A tripod's fight of today, brought up to the clock.
Json& advance(Call& call, int tripodId);

std::string myUserId(Call& call);
bool isRival(const std::string& userId);
/// The emperor of that id who plays here, as he names himself; none for a rival.
std::optional<Me> emperorOf(Call& call, const std::string& userId);
/// The name of an emperor or a rival by his id.
std::string nameOf(Call& call, const std::string& userId);
/// How the contest shows an emperor or a rival: his name, his head and his server, the same on every screen.
struct Looks {
    std::string name;
    int headId = rivalHeadId;
    int areaId = 0;
};
/// None for an id that names nobody.
std::optional<Looks> looksOf(Call& call, const std::string& userId);

/// When the tripods of today stop being fought, and with them exploring, occupying and the day's shop: at midnight,
/// when the next tripod's day begins.
Count dayCloses(const Call& call);
/// The contest's week, which holds today.
Period contestWeek(const Call& call);
/// The week whose rewards the reward page offers, and for which it counts down, and whose final the final's screens
/// show. A week's rewards are claimed until the first day of the next week is over: its last tripod is fought on its
/// Sunday and its final on that first day, while nothing of the next week can be claimed then, when its first tripod
/// is fought and none has a master yet.
Period rewardWeek(const Call& call);
/// When the preparation of the final of the week that begins at `week` begins, the same for the whole world: once all
/// nine tripods have their masters, at 20:00 of the next week's first day. Its count-down runs from its first master
/// on.
Count finalPreparesAt(Count week);
/// When claiming the rewards of that week ends.
Count claimsClose(const Call& call);
/// The day of the contest's week that holds `moment`, from 1 on its Monday.
int contestDayOf(const Call& call, Count moment);

/// What the contest keeps of the player for its week: the gold that he spent and the damage that he dealt in it, and
/// the achievements that he claimed.
Json& thisWeek(Call& call);
/// The ledger's claim of a week's rewards of the contest: each tripod's, by its id, which the map's box of the
/// master's tripod and the reward page both pay, and the total.
inline constexpr std::string_view weekRewards = "tripodRewards";
/// Takes a price of the contest, and counts the gold in it as spent in the contest.
bool payInContest(Call& call, const Json& price);
/// Counts damage that the player dealt today.
void countDamage(Call& call, Count damage);
/// The damage that the player dealt on a day of this week's contest, from 1 on its Monday: in his fights while
/// exploring, and in the final when it was fought that day.
Count damageDealtOn(Call& call, int day);
/// The damage that the player dealt in this week's finals fought on that day; 0 where he held no seat in them.
Count finalDamageOn(Call& call, int day);

/// The flags of the achievements that wait to be claimed, as the hub and the achievements show them.
Json achievementFlags(Call& call);
/// Whether a reward of the contest waits for the player to claim it.
bool hasRewardWaiting(Call& call);
/// The winner of the final of the reward week, once it is fought to its end, as the hub shows him: never while a
/// tripod of its week is still fought.
std::optional<Json> contestWinner(Call& call);
/// Whether the final of the reward week has been fought to its end: the places that it gives are settled then.
bool isFinalOver(Call& call);
/// Whether the final of the week that begins at `week` has been fought to its end.
bool isFinalOver(Call& call, Count week);

/// Whether a tripod of the reward week has a master: its final opens once its first day is over.
bool hasMaster(const Call& call);
/// Whether the sender is the master of a tripod of this week: a master signs up for no other.
bool isMaster(Call& call);

/// A tripod's occupation reward is his who held it once its day is over.
bool earnedTripod(Call& call, int tripodId);
/// Whether it was his on its day of the week that begins at `week`.
bool earnedTripod(Call& call, int tripodId, Count week);

/// The occupiers of a tripod, longest first, its master at their head: its own rivals and every emperor who plays here,
/// by how long each held it.
Ranking occupiers(Call& call, int tripodId);
/// The same on its day of the week that begins at `week`.
Ranking occupiers(Call& call, int tripodId, Count week);
/// The player's place among a tripod's occupiers; 0 where he held it not.
Count regionRankOf(Call& call, int tripodId);
/// His place among its occupiers on its day of the week that begins at `week`.
Count regionRankOf(Call& call, int tripodId, Count week);

/// The final of the reward week, the same for everyone who asks whenever he asks: until its preparation its seats are
/// its week's masters as they come, and then they stay.
Json& finalBattle(Call& call);
struct Phase {
    int readyState = 1;
    int stageState = 1;
    int round = 0;
    Count cdTime = 0;
};
/// Settles every round of the final whose decision phase has passed.
Phase advance(Call& call, Json& battle);
/// The sender's seat in the final; 0 for one who only watches.
int mySeat(Call& call, const Json& battle);
/// When the final's first round begins.
Count roundsStart(const Json& battle);
/// How many sat in the final of the week that begins at `week`, once it has been fought; 0 before.
Count finalistsOf(Call& call, Count week);
/// Whether the emperor of that id sat in that final, once it has been fought.
bool isFinalist(Call& call, Count userId, Count week);
/// The reward week's final as it stands, its holders ranked; empty before its first round is settled.
Json finalRank(Call& call);
/// The sender's place on that ranking and the rounds that he survived; 0 and 0 for one who holds no seat on it.
std::pair<Count, Count> finalPlaceOf(Call& call);
/// The same in the final of the week that begins at `week`.
std::pair<Count, Count> finalPlaceOf(Call& call, Count week);

}
