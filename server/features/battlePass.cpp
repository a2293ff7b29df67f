// The battle pass: levels earned by task experience or bought with diamonds, the standard and collector tracks with
// their claims, the roulette that spends tickets (resource 127) with its deluxe box, the notices of everyone's spins,
// the record and the pack shelf. Its design is "data/server/battlePass.json"; the packs themselves are sold by the
// common store.
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/battlePass.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {

// Keeps one state object per player and round, and answers the client's commands by reading the
// design against it. Commands that tasks name raise counters in `done`; a finished task is claimed
// for experience, experience or diamonds raise `level`, and a reached level lets its rewards be
// claimed. Those claims and the tasks' own are kept in the claims ledger under the round's first
// moment, apart from this object. Spins draw down `deluxeLeft` and `slotsLeft` in the same object
// and add to a list of notices that the whole world shares. Handlers check first, then pay or
// record the claim, then change the state and grant, so that a refusal changes nothing.
Json& battlePass::ofRound(Call& call) { return stateOfRound(call, "battlePass", calendar::battlePass, Json::object()); }

namespace {

// The client receives these figures as `state`. Tasks share `claimable` and `claimed` with the
// levels, and have `taskOpen` where a level has `locked`.
constexpr int locked = 0, claimable = 1, claimed = 2;
constexpr int taskOpen = 0;
// The bounds of the `spinType` that a wager accepts, so the two must stay neighbours. The log and
// the notices carry the same figures.
constexpr int singleSpin = 1, tenSpins = 2;
/// The level that a claim names to take every reward that waits.
constexpr int allLevels = -1;
constexpr Count noticesPerPage = 10;

const Json& design() { return dataModule("server/battlePass"); }

// With a num of 0 it only names the resource, as when the roulette asks how many tickets he holds.
Json ticket(Count num) { return {1, 127, 0, num}; }

/// The player's pass of the round that holds now. Tickets are in the purse, and come only from what the pass pays: its
/// levels' rewards and its packs.
Json& pass(Call& call) {
    // The object may exist before the pass is begun, since a task's command counts into `done`
    // through `ofRound` alone. So the mark of a begun pass is its `level`, not whether the object
    // is empty, and what was counted earlier survives the start.
    Json& mine = battlePass::ofRound(call);
    if (!mine.has("level")) {
        mine.set("level", design()["startLevel"])
            .set("exp", design()["startExp"])
            .set("log", Json::array())
            .set("deluxeLeft", Json::object());
        // Another user of `ofRound` may have set this before the pass was first looked at, so a
        // value that is there is kept.
        if (!mine.has("isOwn")) mine.set("isOwn", false);
    }
    return battlePass::ofRound(call);
}

int maxLevel() { return design()["maxLevel"].integer(30); }

// What it takes to go from this level to the next, growing evenly: with a base of 100 and a step
// of 20, level 1 needs 120 and level 5 needs 200.
Count expOf(int level) { return design()["levelExp"].count() + design()["levelExpStep"].count() * level; }

bool isMilestone(int level) {
    for (const Json& milestone : design()["heightLevels"])
        if (milestone.integer() == level) return true;
    return false;
}

// All milestones share one set of rewards. The other levels go round the table by their own
// number, and milestones still use up their place: with ten rows, level 11 takes the first row
// again, and if level 10 is a milestone the tenth row is passed over there. Levels count from 1,
// and the table must not be empty, because its size is the divisor.
Json freeRewards(int level) {
    if (isMilestone(level)) return design()["milestoneRewards"]["free"];
    const Json& table = design()["freeRewards"];
    return table[static_cast<Count>((level - 1) % static_cast<int>(table.size()))];
}

// Goes round by the size of its own table, so the two tracks need not have tables of equal length.
Json payRewards(int level) {
    if (isMilestone(level)) return design()["milestoneRewards"]["pay"];
    const Json& table = design()["payRewards"];
    return table[static_cast<Count>((level - 1) % static_cast<int>(table.size()))];
}

/// The pass's claims of its round: the levels of each track, and the tasks.
constexpr std::string_view freeTrack = "battlePassFree", payTrack = "battlePassPay", taskClaim = "battlePassTasks";
// The round's first moment names its claims in the ledger, so a level claimed in one round is open
// to be claimed again in the next.
Count passRound(Call& call) { return calendar::roundOf(calendar::battlePass, call.world.now()).begin; }
std::string_view trackOf(bool isPay) { return isPay ? payTrack : freeTrack; }

// Looks at the claim first, since a claimed level is also a reached one. It does not ask whether
// the collector track is his: a reached level of that track reads as claimable even while the
// track is locked, so whoever pays out or shows a red point must check `isOwn` as well.
int trackState(Call& call, int level, std::string_view track) {
    if (claims::isTaken(call, track, passRound(call), std::to_string(level))) return claimed;
    return pass(call)["level"].integer() >= level ? claimable : locked;
}

Json levelList(Call& call) {
    Json list = Json::array();
    for (int level = 1; level <= maxLevel(); ++level)
        list.push({{"level", level},
                   {"freeInfo", {{"rewards", freeRewards(level)}, {"state", trackState(call, level, freeTrack)}}},
                   {"payInfo", {{"rewards", payRewards(level)}, {"state", trackState(call, level, payTrack)}}}});
    return list;
}

// At the top level the experience shows as 0, in step with `gainExp`, which keeps none there.
Json myLevel(Call& call) {
    const int level = pass(call)["level"].integer();
    Json prices = Json::array();
    // Each level costs the same, but the client is given a list with one price per level.
    for (int each = 1; each <= maxLevel(); ++each) prices.push(design()["levelPrice"]);
    return {{"level", level},
            {"curLevelExp", level >= maxLevel() ? 0 : pass(call)["exp"].count()},
            {"totalLevelExp", expOf(level)},
            {"maxLevel", maxLevel()},
            {"singlePrices", prices}};
}

// Unlike the level list, it counts the collector track only when he owns it, so no point shows for
// rewards that a claim would refuse.
bool awardRedPoint(Call& call) {
    for (int level = 1; level <= maxLevel(); ++level) {
        if (trackState(call, level, freeTrack) == claimable) return true;
        if (pass(call)["isOwn"].boolean() && trackState(call, level, payTrack) == claimable) return true;
    }
    return false;
}

/// How far he has come in a task, by his record: the day's login is his asking at all, a pack is one of the shelf's
/// that he bought, and every other task counts the commands that it names, each time one of them succeeded for him.
Count progressOf(Call& call, const Json& task) {
    const Json& counts = task["counts"];
    if (counts == "login") return 1;
    // Packs are counted from the deliveries themselves and need no counter in `done`.
    if (counts == "packs") {
        Count bought = 0;
        for (const Json& pack : design()["packs"])
            bought += call.state("deliveredPacks")[pack["productId"].string()].count();
        return bought;
    }
    // A task that nothing has counted yet has no entry here and reads as 0.
    return battlePass::ofRound(call)["done"][task["taskId"].string()].count();
}

Json taskRecord(Call& call, const Json& task) {
    // A copy of the design's row, so that the changes below stay out of the design. `counts` is
    // the server's own rule and is not sent.
    Json record = task;
    record.erase("counts");
    // Shown no higher than the goal: 8 successes on a task that needs 5 read as 5. The test below
    // still holds, because a capped figure equals the goal.
    record.set("curNum", std::min(progressOf(call, task), task["needNum"].count()));
    const bool isDone = record["curNum"].count() >= task["needNum"].count();
    record.set("state", claims::isTaken(call, taskClaim, passRound(call), task["taskId"].string()) ? claimed
                        : isDone                                                                   ? claimable
                                                                                                   : taskOpen);
    return record;
}

Json tasks(Call& call) {
    Json list = Json::array();
    for (const Json& task : design()["tasks"]) list.push(taskRecord(call, task));
    return list;
}

bool taskRedPoint(Call& call) {
    for (const Json& task : tasks(call))
        if (task["state"].integer() == claimable) return true;
    return false;
}

// Carries experience over as many levels as it pays for. If level 1 needs 120 and level 2 needs
// 140, a player at level 1 with 50 who gains 220 has 270, pays 120 and then 140, and stands at
// level 3 with 10. Meeting the need exactly is enough to rise. Whatever is left on reaching the
// top level is dropped.
void gainExp(Call& call, Count exp) {
    Json& mine = pass(call);
    int level = mine["level"].integer();
    Count have = mine["exp"].count() + exp;
    while (level < maxLevel() && have >= expOf(level)) {
        have -= expOf(level);
        ++level;
    }
    mine.set("level", level).set("exp", level >= maxLevel() ? 0 : have);
}

// ---- The roulette

const Json& slots() { return design()["roulette"]["slots"]; }

// `entry` counts from 0, while the stored key counts from 1 like the index that the client sees.
// Only entries that were won have a stored figure; until then the design's `remain` holds.
Count deluxeLeft(Call& call, std::size_t entry) {
    const Json& left = pass(call)["deluxeLeft"][std::to_string(entry + 1)];
    return left.exists() ? left.count() : design()["roulette"]["deluxe"][static_cast<Count>(entry)]["remain"].count();
}

/// How many of that slot's award the roulette still holds for him: a spin that lands on it takes one.
Count slotLeft(Call& call, std::size_t slot) {
    // The key is the slot's index on the client's wheel, where the deluxe box is 1 and the first
    // ordinary slot is 2. `pass` sets up no `slotsLeft`, so the design's figure holds until the
    // first win there.
    const Json& left = pass(call)["slotsLeft"][std::to_string(slot + 2)];
    return left.exists() ? left.count() : slots()[static_cast<Count>(slot)]["remain"].count();
}

bool isDeluxeEmpty(Call& call) {
    for (std::size_t entry = 0; entry < design()["roulette"]["deluxe"].size(); ++entry)
        if (deluxeLeft(call, entry) > 0) return false;
    return true;
}

/// The deluxe box is slot 1; the others follow from 2.
Json slotList() {
    // The box is pictured as a single ticket; what it can really pay is listed by
    // `deluxeContents`.
    Json list = Json::array({{{"award", {1, 127, 0, 1}}, {"layer", 1}, {"index", 1}, {"isDeluxe", 1}}});
    Count index = 2;
    for (const Json& slot : slots())
        list.push({{"award", slot["award"]},
                   {"layer", slot["layer"]},
                   {"index", index++},
                   {"isDeluxe", 0},
                   {"quality", slot["quality"]}});
    return list;
}

Json deluxeContents(Call& call) {
    Json list = Json::array();
    const Json& deluxe = design()["roulette"]["deluxe"];
    for (std::size_t entry = 0; entry < deluxe.size(); ++entry)
        list.push({{"award", deluxe[static_cast<Count>(entry)]["award"]},
                   {"index", entry + 1},
                   {"remain", deluxeLeft(call, entry)}});
    return list;
}

/// A slot of those that still hold their award, by their weights; none once all are empty.
std::optional<std::size_t> drawSlot(Call& call) {
    // An empty slot weighs nothing, so its share of the odds passes to the slots that still hold
    // something.
    const auto weightOf = [&](std::size_t slot) {
        return slotLeft(call, slot) > 0 ? slots()[static_cast<Count>(slot)]["weight"].count() : Count(0);
    };
    Count total = 0;
    for (std::size_t slot = 0; slot < slots().size(); ++slot) total += weightOf(slot);
    if (total <= 0) return std::nullopt;
    // The roll is walked down through the weights. With weights 5, 0 and 3 the total is 8: a roll
    // of 5 falls to 0 at the first slot and takes it, while 6 leaves 1, stays 1 past the empty
    // slot and ends at -2 on the third. A roll starts at 1 at the least, so a slot of weight 0
    // can't end the walk.
    Count roll = rng::countBetween(1, total);
    for (std::size_t slot = 0; slot < slots().size(); ++slot) {
        roll -= weightOf(slot);
        if (roll <= 0) return slot;
    }
    return std::nullopt;
}

std::optional<std::size_t> drawDeluxe(Call& call) {
    std::vector<std::size_t> open;
    for (std::size_t entry = 0; entry < design()["roulette"]["deluxe"].size(); ++entry)
        if (deluxeLeft(call, entry) > 0) open.push_back(entry);
    // The chance is in hundredths: at 5, rolls of 1 to 5 open the box. An empty box is ruled out
    // before the roll, and the spin then goes to the ordinary slots. The pick among open entries
    // is given only their positions, so how many each has left plays no part.
    if (open.empty() || rng::between(1, 100) > design()["roulette"]["deluxeChance"].integer()) return std::nullopt;
    return rng::pick(open);
}

// ---- The notices of everyone: the spinners are the others of the world, each of his own area

/// The spins of the round that holds now, oldest first: each round's notices are its own. The others spin on the
/// world's clock, one every ten minutes from the round's first moment, each told once its moment has come, however long
/// nobody looked; the player's own spins come between theirs at their own moments.
Json& notices(Call& call) {
    constexpr Count othersSpinEvery = 600;
    // Each round has a list of its own, whose `othersAt` starts at the round's first moment and
    // later holds the moment of the last spin told for the others.
    const Count now = call.world.now(), round = calendar::roundOf(calendar::battlePass, now).begin;
    Json& told = call.sharedOfRound("battlePassNotices", round, {{"notices", Json::array()}, {"othersAt", round}});
    Json &all = told.edit("notices"), &othersAt = told.edit("othersAt");
    const std::vector<Me> spinners = othersOfTheWorld(call);
    // `othersAt` stays where it was, so spins that fell due meanwhile are told once there is
    // somebody to have made them.
    if (spinners.empty()) return all;
    // Catches up on all that fell due since the last look. For a round begun at 0 and first looked
    // at in second 1900, it tells the spins of 600, 1200 and 1800 and leaves `othersAt` at 1800,
    // so the next comes at 2400.
    for (Count at = othersAt.count() + othersSpinEvery; at <= now; at += othersSpinEvery) {
        // Numbered by the clock and not by the length of the list, so the player's own notices do
        // not shift who spins next or what he wins.
        const Count id = (at - round) / othersSpinEvery;
        const Me& spinner = spinners[static_cast<std::size_t>(id) % spinners.size()];
        all.push({{"noticeId", all.size() + 1},
                  {"name", spinner.name},
                  {"award", Json::array({slots()[id % slots().size()]["award"]})},
                  {"areaId", spinner.areaId},
                  {"spinType", id % 3 == 0 ? 2 : 1},
                  {"time", inServersZone(at, "%Y-%m-%d %H:%M")}});
        // Writes through the reference into the shared record; without it the next look would tell
        // the same spins again.
        othersAt = at;
    }
    return all;
}

void addNotice(Call& call, const std::string& name, const Json& awards, int spinType) {
    // Fetching the list first tells the others' spins that are already due, so his own lands after
    // them and the list stays in order of time.
    Json& all = notices(call);
    all.push({{"noticeId", all.size() + 1},
              {"name", name},
              {"award", awards},
              {"areaId", me(call).areaId},
              {"spinType", spinType},
              {"time", inServersZone(call.world.now(), "%Y-%m-%d %H:%M")}});
}

Json enterReply(Call& call) {
    // The seconds until the round ends. They are set on a copy of the activity, as the design is
    // shared by all calls.
    const Count left = calendar::roundOf(calendar::battlePass, call.world.now()).end - call.world.now();
    return ok({{"activity", Json(design()["activity"]).set("deadLineCountDown", left)},
               {"myLevel", myLevel(call)},
               {"levelList", levelList(call)},
               {"fightTaskList", tasks(call)},
               {"heightLevels", design()["heightLevels"]},
               {"shopInfo", design()["collector"]},
               {"isOwn", pass(call)["isOwn"]},
               {"taskRedPoint", taskRedPoint(call)},
               {"awardRedPoint", awardRedPoint(call)}});
}

// Records the claim and only then adds the rewards, so a level that was already taken adds
// nothing. It checks neither that the level is reached nor that the track is his, and it grants
// nothing: the caller checks before and grants the gathered list after.
Json claimLevel(Call& call, int level, bool isPay, Json& rewards) {
    if (!claims::take(call, trackOf(isPay), passRound(call), std::to_string(level))) return rewards;
    for (const Json& award : isPay ? payRewards(level) : freeRewards(level)) rewards.push(award);
    return rewards;
}

const Feature battlePassFeature([] {
    on("Boisterous.Enter", enterReply);

    for (const Json& task : design()["tasks"]) {
        // Only a list names commands to follow. "login" and "packs" are plain words that
        // `progressOf` answers by itself.
        if (!task["counts"].isArray()) continue;
        for (const Json& cmd : task["counts"]) {
            // The id is captured by value, because the handler runs long after this loop is over.
            // Commands of the same task add to one counter, whichever of them succeeds.
            extend(cmd.string(), [id = task["taskId"].string()](Call& call, Json&) {
                // Taken through `ofRound` and not `pass`, as counting needs no begun pass. The
                // count falls to the round that holds when the command succeeds.
                Json& done = battlePass::ofRound(call).edit("done");
                done.set(id, done[id].count() + 1);
            });
        }
    }

    on("Boisterous.Complete", [](Call& call) {
        const auto found = std::ranges::find_if(design()["tasks"].items(), [&call](const Json& task) {
            return task["taskId"].string() == call["taskId"].string();
        });
        if (found == design()["tasks"].items().end()) return refuse("任务不存在");
        // The order matters: the claim is recorded only once the task proves claimable, so asking
        // too early does not use it up.
        if (taskRecord(call, *found)["state"].integer() != claimable ||
            !claims::take(call, taskClaim, passRound(call), (*found)["taskId"].string()))
            return refuse("任务尚未完成");
        // Runs before the reply is built, so the level and the list sent back already show the
        // rise.
        gainExp(call, (*found)["exp"].count());
        return ok({{"myLevel", myLevel(call)},
                   {"levelList", levelList(call)},
                   {"task", taskRecord(call, *found)},
                   {"taskRedPoint", taskRedPoint(call)}});
    });

    on("Boisterous.Buy", [](Call& call) {
        const int level = pass(call)["level"].integer();
        // A missing, broken or out of range number becomes 0 and is refused by the next check.
        const int num = static_cast<int>(wholeWithin(call["num"], 1, maxLevel()).value_or(0));
        // With a top level of 30, a player at 28 may buy 2 levels but not 3. This stands before
        // the payment, so a refusal costs no diamonds.
        if (num < 1 || level + num > maxLevel()) return refuse("购买等级超出上限");
        if (!pay(call, diamonds(design()["levelPrice"].count() * num))) return refuse("钻石不足");
        // Bought levels leave the experience he has gathered towards the next one in place, except
        // at the top, where none is kept.
        pass(call).set("level", level + num).set("exp", level + num >= maxLevel() ? 0 : pass(call)["exp"].count());
        return ok({{"myLevel", myLevel(call)}, {"levelList", levelList(call)}, {"awardRedPoint", awardRedPoint(call)}});
    });

    on("Boisterous.Exchange", [](Call& call) {
        // The range lets 0 through, since it lies between `allLevels` and the first level; the
        // check for a single level turns it away further down.
        const std::optional<Count> asked = wholeWithin(call["level"], allLevels, maxLevel());
        if (!asked) return refuse("奖励不存在");
        const int level = static_cast<int>(*asked);
        const bool isOwn = pass(call)["isOwn"].boolean();
        Json rewards = Json::array();
        if (level == allLevels) {
            for (int each = 1; each <= maxLevel(); ++each) {
                // Passes over levels that are locked or already claimed, so claiming everything
                // never fails for the sake of one level.
                if (trackState(call, each, freeTrack) == claimable) claimLevel(call, each, false, rewards);
                if (isOwn && trackState(call, each, payTrack) == claimable) claimLevel(call, each, true, rewards);
            }
            if (rewards.empty()) return refuse("暂无可领取的奖励");
        } else {
            const bool isPay = call["isPay"].boolean();
            if (level < 1 || level > maxLevel()) return refuse("奖励不存在");
            // Needed because `trackState` calls a reached level of this track claimable whether or
            // not he owns it.
            if (isPay && !isOwn) return refuse("典藏战令尚未解锁");
            if (trackState(call, level, trackOf(isPay)) != claimable) return refuse("奖励不可领取");
            claimLevel(call, level, isPay, rewards);
        }
        // All claims are recorded by now, and the rewards of however many levels are granted in
        // one go.
        return ok({{"rewards", grant(call, rewards)},
                   {"levelList", levelList(call)},
                   {"awardRedPoint", awardRedPoint(call)}});
    });

    on("Boisterous.Preview", [](Call&) { return ok({{"awardList", design()["previews"]}}); });

    on("Boisterous.EnterRoulette", [](Call& call) {
        const Json& roulette = design()["roulette"];
        return ok({{"list",
                    {{"mainList",
                      {{"awardList", slotList()},
                       {"spin",
                        {{"oneNeedPropNum", roulette["oneNeedPropNum"]},
                         {"tenNeedPropNum", roulette["tenNeedPropNum"]},
                         {"curPropNum", owned(call, ticket(0))}}}}},
                     {"subList", deluxeContents(call)}}},
                   {"isDeluxeEmpty", isDeluxeEmpty(call)}});
    });

    on("Boisterous.Wager", [](Call& call) {
        const std::optional<Count> asked = wholeWithin(call["spinType"], singleSpin, tenSpins);
        if (!asked) return refuse(wrongFigure);
        const int spinType = static_cast<int>(*asked);
        const Json& roulette = design()["roulette"];
        const Count cost = (spinType == singleSpin ? roulette["oneNeedPropNum"] : roulette["tenNeedPropNum"]).count();
        Json& mine = pass(call);
        // Only the ordinary slots are counted. Any spin may miss the deluxe box, so ten spins need
        // ten awards here even though the box might take some of them: with 9 left, ten spins are
        // refused and a single one is not.
        Count held = 0;
        for (std::size_t slot = 0; slot < slots().size(); ++slot) held += slotLeft(call, slot);
        if (held < (spinType == singleSpin ? 1 : 10)) return refuse("奖池已空");
        // Comes after the check of the pool, so an empty pool costs no tickets.
        if (!pay(call, ticket(cost))) return refuse("道具数量不足");
        Json awardList = Json::array();
        Json won = Json::array();
        Json deluxeReward = Json::array();
        Json deluxeIndex = Json::array();
        for (int spin = 0; spin < (spinType == singleSpin ? 1 : 10); ++spin) {
            // Each spin tries the deluxe box first and turns to the ordinary slots only when that
            // gives nothing.
            if (const std::optional<std::size_t> entry = drawDeluxe(call)) {
                const Json& prize = roulette["deluxe"][static_cast<Count>(*entry)];
                // Only the first deluxe win of a request fills these. The contents are taken
                // before the win is subtracted, so an entry with 1 left that is won here is still
                // listed with 1.
                if (deluxeReward.empty()) {
                    deluxeReward = deluxeContents(call);
                    deluxeIndex.push(*entry + 1);
                }
                // Subtracted at once, so later spins of the same request draw from what is really
                // left and can't win an entry beyond its number.
                mine.edit("deluxeLeft").set(std::to_string(*entry + 1), deluxeLeft(call, *entry) - 1);
                awardList.push({{"award", prize["award"]}, {"index", 1}, {"isDeluxe", 1}});
                won.push(prize["award"]);
                // A deluxe win takes nothing from the ordinary slots.
                continue;
            }
            // The pool holds an award for every spin, as was checked before he paid.
            const std::size_t slot = drawSlot(call).value_or(0);
            // Lowers the figure that the next turn of the loop weighs, so a slot emptied by one
            // spin is out of the draw for the next.
            mine.edit("slotsLeft").set(std::to_string(slot + 2), slotLeft(call, slot) - 1);
            const Json& award = slots()[static_cast<Count>(slot)]["award"];
            awardList.push({{"award", award}, {"index", slot + 2}, {"isDeluxe", 0}});
            won.push(award);
        }
        // The awards of all spins are granted together, whether they came from the box or the
        // slots.
        grant(call, won);
        mine.edit("log").push(
            {{"spinType", spinType}, {"awardList", won}, {"time", inServersZone(call.world.now(), "%Y-%m-%d %H:%M")}});
        addNotice(call, me(call).name, won, spinType);
        return ok({{"awardList", awardList},
                   {"deluxeReward", deluxeReward},
                   {"deluxeIndex", deluxeIndex.empty() ? Json::array({1}) : deluxeIndex},
                   {"isDeluxeEmpty", isDeluxeEmpty(call)}});
    });

    on("Boisterous.NewNotice", [](Call& call) {
        // Reading the notices also tells the others' spins that fell due since the last look, so
        // asking again is what makes new ones appear.
        const std::optional<Json> fresh = noticesAfter(call, notices(call));
        return fresh ? ok({{"messageList", *fresh}}) : refuse(wrongFigure);
    });

    on("Boisterous.Notice", [](Call& call) {
        const Json& all = notices(call);
        const Count total = static_cast<Count>(all.size());
        // Rounded up, and at least one page: 21 notices make 3 pages, and an empty list still has
        // page 1.
        const Count pages = std::max<Count>(1, (total + noticesPerPage - 1) / noticesPerPage);
        const std::optional<Count> asked = askedPage(call["page"], pages, pages);
        if (!asked) return refuse(wrongFigure);
        const Count page = *asked;
        Json rows = Json::array();
        // Page 3 of 21 notices starts at position 20 and stops at the total, giving one row. Rows
        // keep the list's order, so the newest are on the last page.
        for (Count index = (page - 1) * noticesPerPage; index < std::min(page * noticesPerPage, total); ++index)
            rows.push(all[index]);
        return ok({{"total", Json::array({total})}, {"current", page}, {"totalPage", pages}, {"rows", rows}});
    });

    on("Boisterous.GetWagerLog", [](Call& call) {
        const Json& log = pass(call)["log"];
        Json rows = Json::array();
        // The log is written oldest first and shown newest first. A row stands for one wager, so
        // ten spins made together count once in `lotteryTimes`.
        for (auto row = log.items().rbegin(); row != log.items().rend(); ++row) rows.push(*row);
        return ok({{"lotteryTimes", log.size()}, {"page", {{"rows", rows}}}});
    });

    on("Boisterous.Overview", [](Call& call) {
        Json roulettePool = Json::array();
        // The box stands in the first pool as a single entry with the chance of opening it, and
        // remains as 1 until everything in it is won. Its contents make up the second pool.
        roulettePool.push({{"award", {1, 127, 0, 1}},
                           {"ability", text::cat(design()["roulette"]["deluxeChance"].integer(), "%")},
                           {"isDeluxe", 1},
                           {"remain", isDeluxeEmpty(call) ? 0 : 1}});
        for (std::size_t slot = 0; slot < slots().size(); ++slot) {
            const Json& each = slots()[static_cast<Count>(slot)];
            roulettePool.push({{"award", each["award"]},
                               {"ability", each["ability"]},
                               {"quality", each["quality"]},
                               {"remain", slotLeft(call, slot)}});
        }
        Json deluxePool = Json::array();
        const Json& deluxe = design()["roulette"]["deluxe"];
        for (std::size_t entry = 0; entry < deluxe.size(); ++entry)
            deluxePool.push({{"award", deluxe[static_cast<Count>(entry)]["award"]},
                             {"ability", deluxe[static_cast<Count>(entry)]["ability"]},
                             {"quality", 4},
                             {"remain", deluxeLeft(call, entry)}});
        return ok(Json::array(
            {{{"poolType", 1}, {"awardList", roulettePool}}, {{"poolType", 2}, {"awardList", deluxePool}}}));
    });

    on("Boisterous.Shopping", [](Call& call) {
        Json giftList = Json::array();
        Count id = 1;
        for (const Json& pack : design()["packs"]) {
            // A copy, since the fields set below belong to this player's view and not to the
            // design.
            Json gift = pack;
            // Ids follow the order of the packs in the design, so moving a pack there changes its
            // id. What he has bought is counted according to the pack's own kind of limit.
            gift.set("id", id++)
                .set("curPurchaseNum", packsDelivered(call, pack["productId"].string(), pack["limitType"].integer()))
                .set("state", 1);
            giftList.push(gift);
        }
        return ok(Json::array({{{"Tag", design()["packTag"]}, {"giftList", giftList}}}));
    });
});

}
}
