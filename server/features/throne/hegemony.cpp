// The final battle: a count-down, a preparation, then rounds of decision and release that follow the clock.
// Each week has one final, the world's: it opens once the week's first tripod has its master, counts down to its moment
// on the world's calendar, once every tripod of the week has its master, and is fought then whoever looks. Until its
// preparation each tripod's master, as the map names him, sits at it, a tripod whose day is not over yet stands empty,
// and one who masters none watches; from then on its seats stay. The rivals pick their skills and targets by turn, and
// every round is settled once, when its decision phase ends.
#include "engine/core/text.hpp"
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
namespace {

// The refusal that onceOpen gives while the week's first tripod still has no master.
constexpr std::string_view finalClosed = "出现首位鼎主后开启";
// The final ends here at the latest: settleRound sets endRound at this round even when several
// holders still live.
constexpr int lastRound = 6;
// Blood is counted in units of 1,000,000, and finalState sends the unit along. An emperor starts
// with 5,000,000 and a rival with 6,000,000.
constexpr Count unitBlood = 1'000'000, myBlood = 5 * unitBlood, rivalBlood = 6 * unitBlood;
constexpr Count auraAtFirst = 3000;
/// A master's aura grows by so much every so many minutes, from the end of his tripod's day until the preparation.
constexpr Count auraGrowthRate = 10, auraGrowthMinutes = 5;
// A cure adds one unit of blood and is refused from ten units up, which is 10,000,000, twice what
// an emperor starts with.
constexpr int curesPerRound = 1, cureItem = 261, recoverBars = 10;
constexpr int lastSecondsWithoutCure = 2;
// The values of readyState, which the client receives as numbers. phaseOf derives them from the
// clock, and they are not stored in the battle.
constexpr int finalCountDown = 1, finalPreparation = 2, finalRounds = 3, finalEnded = 4;
// The values of stageState. Skills are chosen during the decision, and the round is settled at the
// moment the release begins.
constexpr int decision = 1, release = 2;

// One row of the skill table. targetType 3 hits all others and targetType 2 with targetValue 1
// hits the one named; anything else takes targetValue holders by randomTargets. maxCd is the
// number of full rounds that must pass between two uses, and each way pairs a multiple of the
// damage with its price in aura.
struct FinalSkill {
    int style;
    const char* name;
    const char* details;
    const char* effectDesc;
    int targetType, targetValue, isAppoint, maxCd;
    Count minDamage, maxDamage;
    std::vector<std::tuple<int, const char*, Count>> ways;  ///< multiples, button, aura
};

// The styles must run from 1 to 4 without a gap, because a rival's turn in settleRound computes a
// style in that range and looks it up here.
const std::vector<FinalSkill>& finalSkills() {
    static const std::vector<FinalSkill> skills = {
        {1,
         "雷鸣",
         "对随机一名敌人造成%s-%s的伤害",
         "随机一名敌人",
         1,
         1,
         0,
         0,
         300'000,
         600'000,
         {{1, "单倍释放", 300}, {3, "三倍释放", 900}}},
        {2, "响雷", "对指定一名敌人造成%s-%s的伤害", "指定一名敌人", 2, 1, 1, 2, 500'000, 900'000, {{1, "释放", 800}}},
        {3, "天谴", "对所有敌人造成%s-%s的伤害", "所有敌人", 3, 0, 0, 3, 200'000, 400'000, {{1, "释放", 1500}}},
        {4,
         "跳雷",
         "对随机三名敌人造成%s-%s的伤害",
         "随机三名敌人",
         1,
         3,
         0,
         2,
         200'000,
         500'000,
         {{1, "单倍释放", 1000}, {2, "双倍释放", 2000}}}};
    return skills;
}

// Null stands for a style outside the table. settleRound relies on this for an emperor who chose
// nothing, and useFinalSkill refuses the request on it.
const FinalSkill* finalSkill(int style) {
    for (const FinalSkill& skill : finalSkills())
        if (skill.style == style) return &skill;
    return nullptr;
}

// An offer of aura for gold. The price is firstCost plus costStep for each earlier purchase, a
// negative limit means no limit, and continuedRounds above 0 means that addValue is paid per
// settled round instead of at once.
struct AuraPack {
    int index;
    const char* title;
    Count firstCost, costStep, addValue;
    int limit, continuedRounds;
};
// The order matters: buyFinalAura reads the pack at index - 1, and settleRound takes the per-round
// payment from the third one. The tenth purchase of the first pack costs 100 + 50 * 9 = 550.
const AuraPack auraPacks[] = {
    {1, "灵气", 100, 50, 500, 10, 0}, {2, "大量灵气", 400, 0, 2000, 3, 0}, {3, "灵气礼包", 300, 0, 300, -1, 5}};

// A blow to all the living at the end of the given round, dealt by settleRound if more than three
// still live then.
struct Disaster {
    int round;
    Count damage;
};
// Keep these in ascending order of round: finalState announces the first one that is not behind
// the current round.
const Disaster disasters[] = {{2, 500'000}, {4, 1'000'000}};

// Gives a writable role, so the handlers refuse seat 0 before they come here; for reading a seat
// that may be empty, the code indexes battle["roles"] instead.
Json& roleOf(Json& battle, int tripodId) { return battle.edit("roles").edit(std::to_string(tripodId)); }

/// The seat of the emperor of that id in the final; 0 for one who held no tripod and only watches.
int seatOf(const Json& battle, Count userId) {
    // A rival's role carries no userId, which is also how settleRound tells emperors from rivals,
    // so the field must not be given to rivals.
    for (const auto& [id, role] : battle["roles"].byId())
        if (role.has("userId") && role["userId"].count() == userId) return id;
    return 0;
}

}

int mySeat(Call& call, const Json& battle) { return seatOf(battle, me(call).userId); }

namespace {

/// What an emperor holds of his own in the final: his aura, grown since he mastered his tripod until `at`, his choices,
/// cures and purchases.
Json seatedEmperor(const Me& one, Count masteredAt, Count at) {
    // Only full steps of five minutes count, as the division drops the rest. One whole day is
    // 86,400 / 300 = 288 steps, so the aura is 3000 + 10 * 288 = 5880. The lower bound of 0 keeps
    // a later masteredAt from taking aura away.
    const Count aura = auraAtFirst + auraGrowthRate * (std::max<Count>(0, at - masteredAt) / (auraGrowthMinutes * 60));
    // The four objects are keyed by strings: chosen and cures by round, used by skill style,
    // auraBuys by pack index. giftRemain counts the rounds for which the continued aura is still
    // owed.
    return {{"name", one.name},
            {"userId", one.userId},
            {"headId", one.headId > 0 ? one.headId : 7004},
            {"areaId", one.areaId},
            {"blood", myBlood},
            {"causeDamage", 0},
            {"takeDamage", 0},
            {"aura", aura},
            {"chosen", Json::object()},
            {"used", Json::object()},
            {"cures", Json::object()},
            {"auraBuys", Json::object()},
            {"giftRemain", 0}};
}

}

namespace {

/// Seats the final at its week's masters as they stand now, until its preparation begins; from then on they stay.
void seat(Call& call, Json& battle) {
    // Past this point the roles are built anew, which would wipe blood, choices and purchases.
    // Once the final is seated it must therefore not happen again.
    if (battle["seated"].boolean()) return;
    const Count week = battle["week"].count(), prepares = finalPreparesAt(week);
    // Capped at the preparation, so a final that is first looked at hours or days later gives its
    // emperors the same aura as one opened in time.
    const Count at = std::min(call.world.now(), prepares);
    Json roles = Json::object();
    for (int id = 1; id <= tripodCount; ++id) {
        // The master is first sought among the emperors, then among the rivals. If he is neither,
        // the tripod gets no role and its seat stays empty.
        const std::string master = masterOf(call, id, week);
        if (const std::optional<Me> emperor = emperorOf(call, master)) {
            roles.set(std::to_string(id), seatedEmperor(*emperor, dayOf(id, week) + calendar::day, at));
        } else if (const Rival* rival = rivalOf(master)) {
            roles.set(std::to_string(id), {{"name", rival->name},
                                           {"headId", rivalHeadId},
                                           {"areaId", rival->areaId},
                                           {"blood", rivalBlood},
                                           {"causeDamage", 0},
                                           {"takeDamage", 0}});
        }
    }
    // The whole object is replaced, so a tripod that changed its master since the last look does
    // not keep the former one.
    battle.set("roles", roles);
    // Set after the roles are stored: the first call at or after the preparation still seats the
    // masters once, and that seating is the one that is fought.
    if (call.world.now() >= prepares) battle.set("seated", true);
}

}

namespace {

/// The final of the week that begins at `week`, the world's: its moments are the calendar's, so that it is the same
/// whether anybody opened it in its week or only asks of it after. The finals of the weeks before the one before the
/// reward week are let go.
Json& finalOf(Call& call, Count week) {
    Json& finals = call.shared("throneFinals", Json::object());
    // Two weeks matter at least: the reward week, and the one before it, so the bound lies one
    // week before the reward week's beginning.
    const Count oldestKept = rewardWeek(call).begin - calendar::week;
    // The keys are gathered first and erased afterwards, since erasing while walking through the
    // members would disturb the walk.
    std::vector<std::string> gone;
    for (const auto& [key, kept] : finals.members())
        if (kept["week"].count() < oldestKept) gone.push_back(key);
    for (const std::string& key : gone) finals.erase(key);
    Json& battle = finals.edit(std::to_string(week));
    // A week met for the first time starts with no round resolved. The week is stored inside
    // because the phase functions take only the battle and derive its moments from it.
    if (!battle.has("week")) battle = {{"week", week}, {"resolved", 0}, {"result", Json::array()}};
    seat(call, battle);
    return battle;
}

}

Json& finalBattle(Call& call) { return finalOf(call, rewardWeek(call).begin); }

// The moment when round 1 begins. The rounds follow without a pause, so round n begins (n - 1) *
// roundSeconds later.
Count roundsStart(const Json& battle) { return finalPreparesAt(battle["week"].count()) + preparationSeconds; }

namespace {

// Reads the phase from the clock and endRound alone. Call it after the due rounds are settled, as
// advance does; otherwise a final that is already decided would still seem to run.
Phase phaseOf(const Json& battle, Count now) {
    const Count prepares = finalPreparesAt(battle["week"].count());
    if (now < prepares) return {finalCountDown, decision, 0, prepares - now};
    if (now < prepares + preparationSeconds)
        return {finalPreparation, decision, 0, prepares + preparationSeconds - now};
    const Count inRounds = now - roundsStart(battle);
    // Rounds count from 1: the first roundSeconds seconds give round 1, and the next second
    // belongs to round 2.
    const int round = static_cast<int>(inRounds / roundSeconds) + 1;
    const Count within = inRounds % roundSeconds;
    // The comparison is strict so that the last round still plays its release; the ended state
    // begins when the next round would have.
    if (battle.has("endRound") && round > battle["endRound"].integer())
        return {finalEnded, release, battle["endRound"].integer(), 0};
    if (within < decisionSeconds) return {finalRounds, decision, round, decisionSeconds - within};
    return {finalRounds, release, round, roundSeconds - within};
}

std::vector<int> livingRoles(const Json& battle) {
    std::vector<int> alive;
    for (const auto& [id, role] : battle["roles"].byId())
        if (role["blood"].count() > 0) alive.push_back(id);
    return alive;
}

/// `count` living rivals of the attacker, taken in turn from a place that moves with the round.
std::vector<int> randomTargets(const std::vector<int>& others, int count, int round, int attacker) {
    std::vector<int> picked;
    if (others.empty()) return picked;
    // No chance is involved, so the same round gives the same targets. With round 2, attacker 3
    // and five others, the start is (6 + 3) % 5 = 4, and three targets are those at places 4, 0
    // and 1.
    const std::size_t start = static_cast<std::size_t>(round * 3 + attacker) % others.size();
    // Stopping after one lap keeps anyone from being picked twice; if fewer live than count asks
    // for, all of them are hit.
    for (std::size_t i = 0; i < others.size() && static_cast<int>(picked.size()) < count; ++i)
        picked.push_back(others[(start + i) % others.size()]);
    return picked;
}

// Picks one of eleven steps from minDamage to maxDamage, by a fixed formula instead of chance. For
// style 1 in round 1, attacker 2 on defender 3 gives (7 + 26 + 9) % 11 = 9, so 300,000 + 9 *
// 30,000 = 570,000, and a triple release makes it 1,710,000.
Count damageOf(const FinalSkill& skill, int round, int attacker, int defender, int multiples) {
    const Count step = (skill.maxDamage - skill.minDamage) / 10;
    return (skill.minDamage + ((round * 7 + attacker * 13 + defender * 3) % 11) * step) * std::max(1, multiples);
}

/// Settles a round once its decision phase is over: the hits in tripod order, then the disaster.
void settleRound(Json& battle, int round) {
    // Fixed before the first hit, so that those who fall during the round still get an entry in
    // its result.
    const std::vector<int> atStart = livingRoles(battle);
    // The blood at the round's start is kept because a fallen holder has none left: rankedHolders
    // orders those who fell in the same round by it, and finalRank shows it.
    for (const int id : atStart) roleOf(battle, id).set("lastBlood", roleOf(battle, id)["blood"]);
    Json entries = Json::array();
    /// What the war report tells of the round: each holder's action, then the disaster.
    Json report = Json::array();
    for (const int attacker : atStart) {
        Json entry = {{"tripodId", attacker}, {"isDisaster", 0}, {"requence", Json::array()}};
        // One struck down earlier in the round does not act, and the report does not tell of him.
        if (roleOf(battle, attacker)["blood"].count() <= 0) {
            // His entry is kept without hits, because the last loop over the entries still adds
            // his blood and his dieInfo.
            entries.push(entry);
            continue;
        }
        // An emperor acts as he chose; a rival by turn.
        const bool isEmperor = roleOf(battle, attacker).has("userId");
        // A choice is stored under the round's number, so one made for an earlier round is not
        // used again.
        const Json chosen = roleOf(battle, attacker)["chosen"][std::to_string(round)];
        // A rival goes through the four styles in turn and pays neither aura nor cooldown. Tripod
        // 3 in round 2 uses 1 + 5 % 4 = 2.
        const int style = isEmperor ? chosen["skillStyle"].integer() : 1 + (attacker + round) % 4;
        const FinalSkill* skill = finalSkill(style);
        // An emperor who chose nothing this round ends up here: he is told of in the report, but
        // without a skill or a hit.
        if (!skill) {
            report.push({{"name", roleOf(battle, attacker)["name"]},
                         {"tripodId", attacker},
                         {"isDisaster", 0},
                         {"requence", Json::array()}});
            entries.push(entry);
            continue;
        }
        // Gathered anew for each attacker, so that nobody spends a hit on one who fell earlier in
        // the same round.
        std::vector<int> others;
        for (const int id : livingRoles(battle))
            if (id != attacker) others.push_back(id);
        std::vector<int> targets;
        if (skill->targetType == 3) {
            targets = others;
        } else if (skill->targetType == 2 && skill->targetValue == 1) {
            if (isEmperor) {
                // If the named holder fell earlier in this round, the targets stay empty and the
                // skill hits nobody. Its aura and cooldown were already taken when it was chosen.
                if (std::ranges::count(others, chosen["tripodId"].integer()) > 0)
                    targets = {chosen["tripodId"].integer()};
            } else if (!others.empty()) {
                // A rival names the weakest.
                targets = {*std::ranges::min_element(others, {}, [&](int id) {
                    // With equal blood the lower tripod id is named, which keeps the outcome the
                    // same for whoever triggers the settling.
                    return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), id);
                })};
            }
        } else {
            targets = randomTargets(others, std::max(1, skill->targetValue), round, attacker);
        }
        const int multiples = isEmperor ? chosen["multiples"].integer(1) : 1;
        Json told = {{"name", roleOf(battle, attacker)["name"]},
                     {"tripodId", attacker},
                     {"isDisaster", 0},
                     {"skillStyle", style},
                     {"targetType", skill->targetType},
                     {"targetValue", skill->targetValue},
                     {"skillName", skill->name},
                     {"requence", Json::array()}};
        entry.set("skillStyle", style);
        entry.set("targetType", skill->targetType);
        entry.set("targetValue", skill->targetValue);
        for (const int defender : targets) {
            Json& hurt = roleOf(battle, defender);
            // Capped at the blood that is left, so blood stops at exactly 0 and the totals count
            // what was really lost. A hit of 570,000 on 300,000 counts as 300,000 for both sides.
            const Count damage =
                std::min(hurt["blood"].count(), damageOf(*skill, round, attacker, defender, multiples));
            hurt.set("blood", hurt["blood"].count() - damage);
            hurt.set("takeDamage", hurt["takeDamage"].count() + damage);
            if (hurt["blood"].count() == 0) hurt.set("diedIn", round);
            // The attacker was left out of the targets, so this is a different role from the one
            // being hurt.
            Json& striker = roleOf(battle, attacker);
            striker.set("causeDamage", striker["causeDamage"].count() + damage);
            entry.edit("requence")
                .push({{"defenderTripodId", defender},
                       {"defender", hurt["name"]},
                       {"damage", damage},
                       {"remainBlood", hurt["blood"]}});
            told.edit("requence")
                .push({{"defender", hurt["name"]}, {"damage", damage}, {"isDie", hurt["blood"].count() == 0 ? 1 : 0}});
        }
        report.push(told);
        entries.push(entry);
    }
    std::vector<int> alive = livingRoles(battle);
    for (const Disaster& disaster : disasters) {
        // Counted after the round's hits: with three or fewer holders still living, the disaster
        // stays away.
        if (disaster.round != round || alive.size() <= 3) continue;
        for (const int id : alive) {
            Json& role = roleOf(battle, id);
            const Count damage = std::min(role["blood"].count(), disaster.damage);
            role.set("blood", role["blood"].count() - damage);
            role.set("takeDamage", role["takeDamage"].count() + damage);
        }
        // Kept so that the report can name those whom the disaster felled, as alive is read again
        // on the next line.
        const std::vector<int> beforeDisaster = alive;
        alive = livingRoles(battle);
        // If the disaster leaves more than three alive, the weakest of them falls as well, by
        // tripod id when blood is equal. The blood he had left is added to his takeDamage.
        if (alive.size() > 3) {
            const int weakest = *std::ranges::min_element(
                alive, {}, [&](int id) { return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), id); });
            Json& role = roleOf(battle, weakest);
            role.set("takeDamage", role["takeDamage"].count() + role["blood"].count());
            role.set("blood", 0);
        }
        // Those killed by a skill already have their diedIn, so whoever is at 0 without one fell
        // to the disaster. This has to come after the weakest is struck down, or he would get no
        // round of death and no mark.
        for (const auto& [id, role] : battle["roles"].byId())
            if (role["blood"].count() == 0 && !role.has("diedIn"))
                roleOf(battle, id).set("diedIn", round).set("isDieByThunder", true);
        Json fallen = Json::array();
        for (const int id : beforeDisaster) {
            const Json& role = battle["roles"][std::to_string(id)];
            if (role["blood"].count() == 0)
                fallen.push({{"defender", role["name"]}, {"damage", disaster.damage}, {"isDie", 1}});
        }
        report.push({{"isDisaster", 1}, {"requence", fallen}});
        // The result has no entry of its own for the disaster, so the first holder's entry carries
        // its mark and its damage.
        if (!entries.empty()) {
            Json& first = entries.editItems().front();
            first.set("isDisaster", 1);
            first.set("disasterDamage", disaster.damage);
        }
    }
    // Done last, so that curBlood and dieInfo show the state after all hits and after the
    // disaster, not the state when the holder acted.
    for (Json& entry : entries.editItems()) {
        const Json& role = battle["roles"][entry["tripodId"].string()];
        entry.set("curBlood", role["blood"]);
        if (role["diedIn"].exists())
            entry.set("dieInfo", {{"fightRounds", role["diedIn"]},
                                  {"causeDamage", role["causeDamage"]},
                                  {"takeDamage", role["takeDamage"]}});
    }
    // The result holds the latest round alone, while the report below keeps a list for every
    // settled round.
    battle.set("result", entries);
    if (!battle["report"].isArray()) battle.set("report", Json::array());
    battle.edit("report").push(report);
    // advance takes the next round from this number, so raising it is what keeps a round from
    // being settled twice.
    battle.set("resolved", round);
    // The continued aura pays each living emperor at the end of each round.
    for (const int id : livingRoles(battle)) {
        Json& role = roleOf(battle, id);
        // Passes over emperors without the gift, and over the rivals, whose roles have no such
        // field. One gift pays 300 at each of five settlings, 1500 in all.
        if (role["giftRemain"].count() <= 0) continue;
        role.set("aura", role["aura"].count() + auraPacks[2].addValue);
        role.set("giftRemain", role["giftRemain"].count() - 1);
    }
    // One holder left, or none, ends the final early. Once endRound is set, advance settles
    // nothing more.
    if (livingRoles(battle).size() <= 1 || round == lastRound) battle.set("endRound", round);
}

}

/// Settles every round whose decision phase has passed.
Phase advance(Call& call, Json& battle) {
    // Catches up on all rounds that are due, so a final nobody watched is fought in full at the
    // first call after it. Round n is due once its decision time is over, and the loop ends by
    // lastRound at the latest.
    while (!battle.has("endRound")) {
        const int next = battle["resolved"].integer() + 1;
        if (call.world.now() < roundsStart(battle) + (next - 1) * roundSeconds + decisionSeconds) break;
        settleRound(battle, next);
    }
    // Read after the settling, because phaseOf needs an endRound that may just have been set.
    return phaseOf(battle, call.world.now());
}

namespace {

/// The final of the week that begins at `week` once its first round is settled; none before.
Json* foughtFinal(Call& call, Count week) {
    // The pointer that is returned leads into the shared store, so the callers read from it and do
    // not own it.
    Json& battle = finalOf(call, week);
    advance(call, battle);
    return battle["resolved"].integer() != 0 ? &battle : nullptr;
}

/// The reward week's.
Json* foughtFinal(Call& call) { return foughtFinal(call, rewardWeek(call).begin); }

/// The holders of the final, the living by their blood, then the fallen, the last to fall first.
std::vector<std::pair<int, const Json*>> rankedHolders(const Json& battle) {
    // The pointers lead into the battle's own roles, so the list must be used up before the roles
    // change.
    std::vector<std::pair<int, const Json*>> holders;
    for (const auto& [id, role] : battle["roles"].byId()) holders.emplace_back(id, &role);
    const auto order = [&](const std::pair<int, const Json*>& one) {
        const Json& role = *one.second;
        const bool isDead = role["blood"].count() <= 0;
        // Compared from left to right with the greatest first: the living before the fallen, a
        // later death before an earlier one, then more blood, then the lower tripod id. Of two who
        // fell in round 4, the one who began it with 900,000 stands before the one with 400,000.
        return std::tuple(isDead ? 0 : 1, isDead ? role["diedIn"].count() : 0,
                          isDead ? role["lastBlood"].count() : role["blood"].count(), -one.first);
    };
    std::ranges::stable_sort(holders, std::greater<>(), order);
    return holders;
}

// For the fallen it is the round of death, for the living the number of rounds settled so far, so
// it still grows while the final runs.
Count roundsSurvived(const Json& battle, const Json& role) {
    return role["blood"].count() <= 0 ? role["diedIn"].count() : battle["resolved"].count();
}

}

std::pair<Count, Count> finalPlaceOf(Call& call) { return finalPlaceOf(call, rewardWeek(call).begin); }

// Gives the rank, counted from 1, and the rounds survived. {0, 0} stands both for a final without
// a settled round and for a player without a seat, since seat 0 matches no tripod.
std::pair<Count, Count> finalPlaceOf(Call& call, Count week) {
    const Json* battle = foughtFinal(call, week);
    if (!battle) return {0, 0};
    const int seat = mySeat(call, *battle);
    for (Count rank = 1; const auto& [id, role] : rankedHolders(*battle)) {
        if (id == seat) return {rank, roundsSurvived(*battle, *role)};
        ++rank;
    }
    return {0, 0};
}

// Counts the seated holders, emperors and rivals alike, the fallen included; empty tripods have no
// role and do not count.
Count finalistsOf(Call& call, Count week) {
    const Json* battle = foughtFinal(call, week);
    return battle ? Count((*battle)["roles"].size()) : 0;
}

bool isFinalist(Call& call, Count userId, Count week) {
    const Json* battle = foughtFinal(call, week);
    return battle && seatOf(*battle, userId) != 0;
}

// The list can be asked for while the final still runs: it then shows the standing after the last
// settled round, and it is empty before the first.
Json finalRank(Call& call) {
    const Json* battle = foughtFinal(call);
    if (!battle) return Json::array();
    Json list = Json::array();
    for (int rank = 1; const auto& [id, role] : rankedHolders(*battle)) {
        const bool isDead = (*role)["blood"].count() <= 0;
        list.push({{"rankIndex", rank++},
                   {"areaId", (*role)["areaId"]},
                   {"name", (*role)["name"]},
                   {"lastRemainBlood", isDead ? (*role)["lastBlood"].count() : (*role)["blood"].count()},
                   {"isDead", isDead},
                   {"isDieByThunder", isDead && (*role)["isDieByThunder"].boolean()},
                   {"fightRounds", roundsSurvived(*battle, *role)}});
    }
    return list;
}

namespace {

/// The rounds that an emperor's skill still cools down.
int skillCd(const Json& role, const FinalSkill& skill, int round) {
    const Json& used = role["used"][std::to_string(skill.style)];
    if (!used.exists()) return 0;
    // For a skill with maxCd 2 used in round 1, round 2 gives 1 + 2 + 1 - 2 = 2, round 3 gives 1
    // and round 4 gives 0, when it is free again. The clamp keeps the use round itself at maxCd
    // and later rounds at 0.
    return std::clamp(used.integer() + skill.maxCd + 1 - round, 0, skill.maxCd);
}

// Meant for a final that is over, as it reads endRound. An empty name tells that nobody survived,
// and contestWinner checks for it. With equal blood the lower tripod id wins.
Json winner(const Json& battle, int seat) {
    const std::vector<int> alive = livingRoles(battle);
    if (alive.empty()) return {{"name", ""}};
    const int best = *std::ranges::max_element(
        alive, {}, [&](int id) { return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), -id); });
    const Json& role = battle["roles"][std::to_string(best)];
    return {{"name", role["name"]},
            {"areaId", role["areaId"]},
            {"headMark", text::cat(role["headId"].integer(), "_0_0_0_0")},
            {"fightRounds", battle["endRound"]},
            {"tripodId", best},
            {"isMe", best == seat ? 1 : 0}};
}

Json finalSeats(const Json& battle, const Phase& phase, int seat) {
    Json seats = Json::array();
    for (int id = 1; id <= tripodCount; ++id) {
        const Json& role = battle["roles"][std::to_string(id)];
        // An empty tripod still gets its place in the list, with an empty roleInfo, so the client
        // receives one item per tripod.
        if (!role.exists()) {
            seats.push({{"tripodId", id}, {"roleInfo", Json::object()}});
            continue;
        }
        Json info = {{"headId", role["headId"]},
                     {"isMe", id == seat ? 1 : 0},
                     {"name", role["name"]},
                     {"curBlood", role["blood"]}};
        // Aura, cures and the chosen skill go to the seat's own player alone; the others see no
        // more than name, head and blood.
        if (id == seat) {
            const Json chosen = role["chosen"][std::to_string(phase.round)];
            // After the end phase.round still names the last round, so without this check its
            // choice would be shown as a current one.
            const bool isThisRound = phase.readyState == finalRounds;
            info.set("aura", role["aura"]);
            info.set("limitCureNums", curesPerRound);
            info.set("curCureNums", role["cures"][std::to_string(phase.round)].integer());
            info.set("isContinueAura", role["giftRemain"].count() > 0 ? 1 : 0);
            info.set("giftRemainRounds", role["giftRemain"]);
            info.set("curSkillStyle", isThisRound ? chosen["skillStyle"].integer() : 0);
            Json appointed = Json::array();
            if (isThisRound && chosen["tripodId"].exists()) appointed.push(chosen["tripodId"]);
            info.set("appointTripodIds", appointed);
        }
        seats.push({{"tripodId", id}, {"roleInfo", info}});
    }
    return seats;
}

Json finalState(Call& call, bool isEnter) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    const int seat = mySeat(call, battle);
    // For a watcher the seat is 0 and this finds no role, so the reads from it below must cope
    // with a role that does not exist.
    const Json& mine = battle["roles"][std::to_string(seat)];
    // The player watches from the round after the one that killed him, once it has been played.
    // One who holds no seat watches throughout.
    const Json& diedIn = mine["diedIn"];
    // One who fell in round 3 still counts as a player during its release and becomes a watcher in
    // round 4, or at the end if round 3 was the last.
    const bool isDead =
        seat == 0 || (diedIn.exists() && (diedIn.integer() < phase.round || phase.readyState == finalEnded));
    // Reckoned with all six rounds. A final decided earlier is covered by finalActiveCd, which
    // turns to 0 in the ended state.
    const Count battleEnd = roundsStart(battle) + lastRound * roundSeconds;
    int remainDisaster = 0;
    for (const Disaster& disaster : disasters) {
        // Gives the rounds until the next disaster: 1 in round 1, 0 in round 2, 1 again in round
        // 3, and 0 once none is left. Before the rounds phase.round is 0 and is taken as 1.
        if (disaster.round >= phase.round) {
            remainDisaster = disaster.round - std::max(phase.round, 1);
            break;
        }
    }
    Json body = {
        {"readyState", phase.readyState},
        {"stageState", phase.stageState},
        {"cdTime", phase.cdTime},
        {"curRound", phase.round},
        {"remainDisasterRound", remainDisaster},
        {"finalActiveCd", phase.readyState == finalEnded ? 0 : std::max<Count>(0, battleEnd - call.world.now())},
        {"unitBlood", unitBlood},
        {"isAudience", isDead ? 1 : 0},
        {"isCanRecover", seat != 0 && mine["blood"].count() < recoverBars * unitBlood ? 1 : 0},
        {"mapInfo", finalSeats(battle, phase, seat)}};
    // During a decision the stored result is still the previous round's, so it is held back until
    // the current round has been settled.
    const bool hasResult =
        (phase.readyState == finalRounds && phase.stageState == release) || phase.readyState == finalEnded;
    if (hasResult && !battle["result"].empty()) body.set("curRoundResult", battle["result"]);
    if (phase.readyState == finalEnded) body.set("winRoleInfo", winner(battle, seat));
    Json cds = Json::array();
    for (const FinalSkill& skill : finalSkills())
        cds.push({{"skillStyle", skill.style}, {"curCd", skillCd(mine, skill, std::max(phase.round, 1))}});
    body.set("skillCdList", cds);
    // A refresh needs just the moving state above; the durations, skill texts and offers below go
    // out when the player enters.
    if (!isEnter) return body;

    body.set("requestInterval", 1);
    body.set("decisionDuration", decisionSeconds);
    body.set("animationDuration", releaseSeconds);
    body.set("auraGrowthRate", auraGrowthRate);
    body.set("auraGrowthTime", auraGrowthMinutes);
    // The rules open on a player's first visit to the week's final.
    Json& tip = call.state("throneFinalTip", {{"week", 0}});
    // Compared before the week is written on the next line; the other way round the tip would
    // never open.
    body.set("isTip", tip["week"] == battle["week"] ? 0 : 1);
    tip.set("week", battle["week"]);
    Json skills = Json::array();
    for (const FinalSkill& skill : finalSkills()) {
        Json ways = Json::array();
        for (const auto& [multiples, describe, cost] : skill.ways)
            ways.push({{"multiples", multiples}, {"describe", describe}, {"costValue", cost}});
        skills.push({{"skillStyle", skill.style},
                     {"skillName", skill.name},
                     {"details", skill.details},
                     {"effectDesc", skill.effectDesc},
                     {"isAppoint", skill.isAppoint},
                     {"minDamage", skill.minDamage},
                     {"maxDamage", skill.maxDamage},
                     {"maxCd", skill.maxCd},
                     {"curCd", skillCd(mine, skill, std::max(phase.round, 1))},
                     {"targetType", skill.targetType},
                     {"targetValue", skill.targetValue},
                     {"damageMultiple", ways}});
    }
    body.set("skillList", skills);
    Json offers = Json::array();
    for (const AuraPack& pack : auraPacks) {
        const Count bought = mine["auraBuys"][std::to_string(pack.index)].count();
        offers.push({{"index", pack.index},
                     {"title", pack.title},
                     {"nextCost", pack.firstCost + pack.costStep * bought},
                     {"buyNums", bought},
                     {"limitBuyNums", pack.limit},
                     {"nextAddValue", pack.addValue},
                     {"continuedRounds", pack.continuedRounds}});
    }
    body.set("auraCfg", offers);
    Json steps = Json::array();
    for (const Disaster& disaster : disasters) steps.push({{"round", disaster.round}, {"damage", disaster.damage}});
    body.set("disasterCfg", steps);
    return body;
}

Json useFinalSkill(Call& call) {
    Json& battle = finalBattle(call);
    // Due rounds are settled before the request is looked at, so a choice that arrives after the
    // decision finds the release phase and is refused.
    const Phase phase = advance(call, battle);
    if (phase.readyState != finalRounds || phase.stageState != decision) return refuse("当前阶段无法使用");
    // The client names the round it chose for, so a request that was delayed into the next round
    // is not taken for that one.
    if (wholeWithin(call["roundIndex"], 0) != phase.round) return refuse("回合已结束");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    Json& mine = roleOf(battle, seat);
    if (mine["blood"].count() <= 0) return refuse("已阵亡");
    const std::string round = std::to_string(phase.round);
    // A choice is final for its round: it cannot be changed or taken back.
    if (mine["chosen"].has(round)) return refuse("本回合已施放技能");
    const FinalSkill* skill = finalSkill(static_cast<int>(wholeWithin(call["skillStyle"]).value_or(0)));
    if (!skill) return refuse("技能不存在");
    if (skillCd(mine, *skill, phase.round) > 0) return refuse("技能冷却中");
    const int multiples = static_cast<int>(wholeWithinOr(call["multiples"], 1).value_or(0));
    // Stays empty if the skill has no such way. Style 1 with multiples 3 costs 900 aura, while
    // multiples 2 is refused for it.
    std::optional<Count> cost;
    for (const auto& [times, describe, aura] : skill->ways)
        if (times == multiples) cost = aura;
    if (!cost) return refuse("释放方式不存在");
    if (mine["aura"].count() < *cost) return refuse("灵气不足");
    Json choice = {{"skillStyle", skill->style}, {"multiples", multiples}};
    // The target is checked now and once more at the settling, since he may fall to an earlier
    // attacker in between.
    if (skill->isAppoint == 1 && skill->targetValue == 1) {
        const int target = askedTripod(call);
        const Json& role = battle["roles"][std::to_string(target)];
        if (target == seat || !role.exists() || role["blood"].count() <= 0) return refuse("请选择一名玩家");
        choice.set("tripodId", target);
    }
    // No blood is lost yet: the choice waits until settleRound reads it. All refusals stand above
    // this line, so a refused request changes nothing.
    mine.edit("chosen").set(round, choice);
    mine.edit("used").set(std::to_string(skill->style), phase.round);
    mine.set("aura", mine["aura"].count() - *cost);
    return ok();
}

Json useCure(Call& call) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    // Open during the preparation and during a decision with more than two seconds left.
    const bool isOpen =
        phase.readyState == finalPreparation ||
        (phase.readyState == finalRounds && phase.stageState == decision && phase.cdTime > lastSecondsWithoutCure);
    if (!isOpen) return refuse("当前阶段无法使用该道具");
    if (wholeWithin(call["listIndex"]) != cureItem) return refuse("道具不存在");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    Json& me = roleOf(battle, seat);
    if (me["blood"].count() <= 0) return refuse("已阵亡");
    // In the preparation the round is 0 and has its own count, so a cure used there does not use
    // up the one for round 1.
    const std::string round = std::to_string(phase.round);
    if (me["cures"][round].integer() >= curesPerRound) return refuse("本回合已使用过九霄玉露");
    if (me["blood"].count() >= recoverBars * unitBlood) return refuse("已达血量上限");
    // Paying comes after all other checks, so that a refused cure does not cost the item.
    if (!payInContest(call, item(cureItem, 1))) return refuse("道具不足");
    me.edit("cures").set(round, me["cures"][round].integer() + 1);
    // The blood rises at once, not at the settling, so it already counts against this round's
    // hits.
    me.set("blood", me["blood"].count() + unitBlood);
    return ok({{"effectValue", unitBlood}});
}

Json buyFinalAura(Call& call) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    // An index outside the table becomes 0 and is refused, which keeps the array access below
    // within bounds.
    const int index = static_cast<int>(wholeWithin(call["index"], 1, std::ssize(auraPacks)).value_or(0));
    if (index == 0) return refuse("礼包不存在");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    Json& mine = roleOf(battle, seat);
    const AuraPack& pack = auraPacks[index - 1];
    // Before the preparation seat rebuilds the roles at every look, so a purchase made then would
    // be lost.
    if (phase.readyState == finalCountDown || phase.readyState == finalEnded) return refuse("当前阶段无法购买");
    // The round's payment of continued aura is made when it is settled, at the start of the
    // release, so this pack waits for the next decision.
    if (pack.continuedRounds > 0 && phase.readyState == finalRounds && phase.stageState == release)
        return refuse("当前阶段无法购买");
    const std::string key = std::to_string(index);
    const Count bought = mine["auraBuys"][key].count();
    // The gift pack has limit -1 and passes here however often it was bought.
    if (pack.limit >= 0 && bought >= pack.limit) return refuse("已达购买上限");
    if (!payInContest(call, gold(pack.firstCost + pack.costStep * bought))) return refuse("元宝不足");
    mine.edit("auraBuys").set(key, bought + 1);
    if (pack.continuedRounds > 0) {
        // A second gift lengthens the time and does not raise the payment: two of them give 300
        // aura for ten rounds, not 600 for five.
        mine.set("giftRemain", mine["giftRemain"].count() + pack.continuedRounds);
    } else {
        mine.set("aura", mine["aura"].count() + pack.addValue);
    }
    return ok({{"curGold", owned(call, gold(1))},
               {"nextCost", pack.firstCost + pack.costStep * (bought + 1)},
               {"nextAddValue", pack.addValue},
               {"buyNums", bought + 1}});
}

/// The final opens once the first tripod of its week has its master; before that nobody comes to it.
Handler onceOpen(Handler handler) {
    // Asked anew at each call, so the final opens by itself as soon as the first master stands.
    return [handler = std::move(handler)](Call& call) { return hasMaster(call) ? handler(call) : refuse(finalClosed); };
}

// The names do not all match what they do: Throne.BuyShield is answered by useCure. Each handler
// is wrapped in onceOpen, which a new one would need as well.
const Feature throneFinal([] {
    on("Throne.EnterFinal", onceOpen([](Call& call) { return ok(finalState(call, true)); }));
    on("Throne.Refresh", onceOpen([](Call& call) { return ok(finalState(call, false)); }));
    on("Throne.UseSkill", onceOpen(useFinalSkill));
    on("Throne.BuyShield", onceOpen(useCure));
    on("Throne.BuyAura", onceOpen(buyFinalAura));
});

}
}
namespace server::throne {

// What the player's seat has dealt in that final, if it was fought on the given day of this
// contest week. It is 0 for other days, before the first round begins, and for one without a seat.
Count finalDamageOn(Call& call, int day) {
    // The final fought in this week is the week before's, on its first day.
    const Period week = contestWeek(call);
    const Count fought = finalPreparesAt(week.begin - calendar::week) + preparationSeconds;
    if (contestDayOf(call, fought) != day || call.world.now() < fought) return 0;
    // Names its week outright instead of taking the reward week, because the day is reckoned from
    // the contest week.
    const Json* battle = foughtFinal(call, week.begin - calendar::week);
    const int seat = battle ? mySeat(call, *battle) : 0;
    return seat == 0 ? 0 : (*battle)["roles"][std::to_string(seat)]["causeDamage"].count();
}

bool isFinalOver(Call& call) { return isFinalOver(call, rewardWeek(call).begin); }

// True from the settling of the last round, thus already during its release, a little before the
// phase becomes finalEnded.
bool isFinalOver(Call& call, Count week) {
    const Json* battle = foughtFinal(call, week);
    return battle && battle->has("endRound");
}

namespace {

/// The minister whom the winner is shown with: the first of his own.
Count firstMinisterOf(Call& call, std::string_view name) {
    const std::vector<Count> own = ministersOf(call, name, 1);
    // One who has no minister is shown with minister 1.
    return own.empty() ? 1 : own.front();
}

}

std::optional<Json> contestWinner(Call& call) {
    // This also guarantees the pointer below: a final that has its endRound has a settled round,
    // so foughtFinal does not give null for the same week.
    if (!isFinalOver(call)) return std::nullopt;
    const Json* battle = foughtFinal(call);
    // Seat 0 stands for nobody, since the answer is about the winner and not about the player who
    // asks.
    const Json won = winner(*battle, 0);
    if (won["name"].string().empty()) return std::nullopt;
    const Json& role = (*battle)["roles"][std::to_string(won["tripodId"].integer())];
    // Only an emperor has a userId to look up. For a rival, or an emperor who is not found, the
    // union name stays empty.
    const std::optional<Me> emperor =
        role.has("userId") ? emperorOf(call, std::to_string(role["userId"].count())) : std::nullopt;
    return Json{{"areaId", won["areaId"]},
                {"unionName", emperor ? emperor->unionName : std::string()},
                {"name", won["name"]},
                {"ministerId", firstMinisterOf(call, won["name"].string())},
                {"headMark", won["headMark"]}};
}

}
