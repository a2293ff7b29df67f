// The battlefield: sorties against the enemy's ministers, challenges, buffs and spirit stones.
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {

// Runs a player's sortie on state kept in his round record from cycle(). ChooseLineUp puts a
// minister in "fightId" and a "fighter" on the field that battle() builds when none is stored;
// Fight, QuicklyFight and OneKeyFight then go through duel(), which takes blood, counts the win
// and brings up the next enemy. A loss or a cleared field leads to endSortie(), which books the
// score and erases both the chosen minister and the field. GoToFight can turn the field into a
// challenge, while buffs and refreshes change it between duels. Replies are mostly built by
// battlefield(), so they show the state after the change.
constexpr Count refreshGold = 2, killScore = 30, allKillScore = 120, stonesPerWin = 2;

/// The `serial`th minister whom the enemy sends on, from the first: the masters of his line-up in turn, each as he
/// always stands, so that a general shows his own five on every screen.
Json enemyMinister(const std::vector<Count>& masters, Count serial) {
    // Places run from 1 and wrap round: with five masters, serial 5 gives place 5 and serial 6
    // gives place 1 again. Level, nobility and strongTimes depend on the place alone, so the same
    // master comes back unchanged. With no masters the place is 0 and the id falls back to 1.
    const Count place = masters.empty() ? 0 : (serial - 1) % std::ssize(masters) + 1;
    return {{"id", masters.empty() ? Count{1} : masters[std::size_t(place - 1)]},
            {"lv", 100 + place},
            {"changeMinister", 0},
            {"nobility", place % 4 == 0 ? 1 : 0},
            {"strongTimes", place % 5}};
}

/// The sortie's or the challenge's field: the general whom it is fought against and his ministers on show. A challenge
/// is fought against the player challenged; otherwise against the line-up of the enemy's best general when it began.
Json& battle(Call& call) {
    // The field is built at the first call that finds none and kept until it is erased, so the
    // general stays the same through a sortie even if another overtakes him. Of five enemies three
    // are shown at once: "left" starts at 5 and counts the shown ones too, while "serial" starts
    // at 3, the last one already brought out.
    Json& state = cycle(call);
    if (!state.has("battle")) {
        const std::string general = state["challengeState"].integer() == 1 ? state["challenged"]["name"].string()
                                                                           : enemyGeneral(call, call.world.now(), 0);
        const std::vector<Count> masters = ministersOf(general, lineUpSize);
        Json shown = Json::array();
        for (Count serial = 1; serial <= onShow; ++serial) shown.push(enemyMinister(masters, serial));
        state.set("battle", {{"general", general},
                             {"left", enemyMinistersInAll},
                             {"serial", onShow},
                             {"shown", shown},
                             {"winTimes", 0},
                             {"killNum", 0}});
    }
    return state.edit("battle");
}

/// The next of the field's general's ministers to take the field.
Json nextEnemy(Json& field) {
    // The serial moves on before it is read: a new field stands at 3, so the first call brings out
    // the fourth master. The change is stored in the field, so a second call gives the one after
    // him.
    field.set("serial", field["serial"].count() + 1);
    return enemyMinister(ministersOf(field["general"].string(), lineUpSize), field["serial"].count());
}

/// The player's spirit stones: earned in duels and spent on buffs, they stay his from one sortie to the next.
Count spiritStones(Call& call) {
    // The first look in a round's record stores the opening 6, so a reader and a later change
    // start from the same sum. Neither endSortie nor a new field touches it.
    constexpr Count firstStones = 6;
    Json& state = cycle(call);
    if (!state.has("lingshi")) state.set("lingshi", firstStones);
    return state["lingshi"].count();
}

// A negative number spends stones. Nothing here stops the sum from going below zero, so a caller
// that spends must compare with spiritStones first, as BuyTemporaryBuff does.
void addSpiritStones(Call& call, Count num) { cycle(call).set("lingshi", spiritStones(call) + num); }

// The offer is made afresh at each call, and only "buyLimit" changes with the field. The first
// buff costs gold, given as an award list, and the other two a bare number of spirit stones;
// BuyTemporaryBuff tells the two prices apart by that shape.
Json buffs(Call& call) {
    const Json& bought = battle(call)["bought"];
    // Gives 0 for all three while nothing is bought. After buff 2 is bought, it gives 1 for buff 2
    // and -1 for buffs 1 and 3.
    const auto limit = [&](int index) { return bought.exists() ? (bought.integer() == index ? 1 : -1) : 0; };
    return {{{"index", 1},
             {"id", 1},
             {"lv", 1},
             {"value", 0.2},
             {"effectStr", "攻击加成"},
             {"title", "攻击鼓舞"},
             {"consume", gold(20)},
             {"buyLimit", limit(1)}},
            {{"index", 2},
             {"id", 2},
             {"lv", 2},
             {"value", 0.1},
             {"effectStr", "暴击率加成"},
             {"title", "技能鼓舞"},
             {"consume", 3},
             {"buyLimit", limit(2)}},
            {{"index", 3},
             {"id", 3},
             {"lv", 3},
             {"value", 0.5},
             {"effectStr", "回复血量"},
             {"title", "血量回复"},
             {"consume", 5},
             {"buyLimit", limit(3)}}};
}

// The pointer leads into the stored line-up, so what is set through it is kept; endSortie marks a
// rested minister this way. It is null when no slot has that master, and vices are not looked at.
Json* lineUpEntry(Call& call, int masterId) {
    for (Json& row : lineUp(call).editItems())
        if (row["masterId"].integer() == masterId) return &row;
    return nullptr;
}

// Joins two records: combat and full blood come from the line-up slot, while present blood and the
// buffs come from the field's fighter. The result is empty while no minister is chosen or when his
// slot is gone from the line-up.
Json fightMinister(Call& call) {
    Json& state = cycle(call);
    if (!state.has("fightId")) return {};
    const Json* row = lineUpEntry(call, state["fightId"].integer());
    if (!row) return {};
    const Json& fighter = battle(call)["fighter"];
    return {{"id", state["fightId"]},
            {"combat", (*row)["combat"]},
            {"currentBlood", fighter["currentBlood"]},
            {"maxBlood", (*row)["maxBlood"]},
            {"combatAddValue", fighter["combatAddValue"].number()},
            {"critHurtAddValue", fighter["critHurtAddValue"].number()}};
}

/// What a general of the enemy's area has scored in the battle by now, as its rankings list him.
Count scoreOfEnemy(Call& call, const std::string& name) {
    // A general who has not fought yet is not in this list and scores 0. That is the case when
    // enemyGeneral had to name one from the cast because none had fought.
    const std::vector<Played> enemies = generalsOf(call, false);
    const auto found = std::ranges::find(enemies, name, [](const Played& one) { return one.who.name; });
    return found == enemies.end() ? 0 : found->score;
}

/// Each side of the field stands at its own score: the player at what he has scored, the general whom he fights at
/// his; the areas' sums are the hub's.
Json battlefield(Call& call) {
    // Asking for the field builds one if none is stored. After endSortie has erased the old field,
    // the same reply therefore already shows the next one, with a full count of enemies.
    Json& state = cycle(call);
    Json& field = battle(call);
    Json body = {{"my",
                  {{"name", me(call).name},
                   {"score", state["personalScore"].count()},
                   {"areaStr", areaName(myAreaId(call))},
                   {"ministers", lineUp(call)}}},
                 {"enemy",
                  {{"name", field["general"]},
                   {"score", scoreOfEnemy(call, field["general"].string())},
                   {"areaStr", areaName(enemyAreaId)},
                   {"maxMinister", enemyMinistersInAll},
                   {"currentMinister", field["left"]},
                   {"ministers", field["shown"]}}},
                 {"tempAttr", buffs(call)},
                 {"lingshi", spiritStones(call)},
                 {"updateGold", refreshGold},
                 {"quickLv", 1},
                 {"quickStrength", 1000},
                 {"onekeyLv", 1}};
    // The key is left out between sorties, when no minister is chosen.
    if (state.has("fightId")) body.set("fightMinister", fightMinister(call));
    return body;
}

/// The sortie is over: the minister rests, the score counts, and the grade may rise.
Json endSortie(Call& call, bool isAllKill) {
    Json& state = cycle(call);
    Json& field = battle(call);
    // Taken before the field is erased below, since the score, the win and the awards all rest on
    // it.
    const Count kills = field["killNum"].count();
    // State 1 bars him from another sortie, because ChooseLineUp takes only a slot in state 0.
    // This must run before "fightId" is erased.
    if (Json* row = lineUpEntry(call, state["fightId"].integer())) row->set("state", 1);
    // Three kills and then a defeat score 3 * 30 = 90; a sweep of all five scores 5 * 30 + 120 =
    // 270.
    const Count scored = kills * killScore + (isAllKill ? allKillScore : 0);
    // What he scores is his area's too: its score is the sum of its people's.
    state.set("personalScore", state["personalScore"].count() + scored);
    // What the personal achievements count.
    state.set("ministersBeaten", state["ministersBeaten"].count() + kills);
    // Counts full sweeps only; a sortie won by three kills does not add to it.
    if (isAllKill) state.set("sortiesSwept", state["sortiesSwept"].count() + 1);
    state.erase("fightId");
    // With the challenge cleared, the next field is drawn from the enemy's best general again, and
    // GoToFight will accept a new challenge.
    state.set("fightState", 0).set("challengeState", 0);
    state.erase("challenged");
    // A defeated minister still wins the sortie if he beat at least three enemies first.
    const bool isWin = isAllKill || kills >= onShow;
    if (isWin)
        state.set("gradeInfo", {{"strCurrent", "远征校尉"},
                                {"strBefore", "远征士卒"},
                                {"strTip", "段位越高，奖励越丰厚"},
                                {"changeType", 1}});
    Json result = {{"killNum", kills},
                   {"isAllKill", isAllKill ? 1 : 0},
                   {"killScore", kills * killScore},
                   {"allKillScore", isAllKill ? allKillScore : 0},
                   {"lostScore", isWin ? 0 : -10},
                   {"isWin", isWin ? 1 : 0},
                   {"awards", Json::array({gold(kills * 5)})}};
    grant(call, result["awards"]);
    // Erased last, as "field" refers into it. The next call of battle() then starts with fresh
    // counts, enemies and buffs.
    state.erase("battle");
    return result;
}

/// One duel. The minister loses a share of his blood, less with an attack buff; he wins while he has blood.
Json duel(Call& call, Count enemyId) {
    // Every refusal comes before the first change, so a refused duel costs no blood and keeps the
    // bought buff.
    Json& state = cycle(call);
    if (!state.has("fightId")) return refuse("请先选择出战大臣");
    // A sortie that began before the battle's end fights no more after it: the battle stands as it ended.
    if (isAwardPeriod(call)) return refuse(battleIsOver);
    Json& field = battle(call);
    Json& shown = field.edit("shown");
    auto& enemies = shown.editItems();
    const auto target =
        std::ranges::find_if(enemies, [enemyId](const Json& row) { return row["id"].count() == enemyId; });
    // Only an enemy now on show can be fought. The id 0, which the handlers pass for an unusable
    // figure, ends here too.
    if (target == enemies.end()) return refuse("该大臣已被击败");
    const Json* row = lineUpEntry(call, state["fightId"].integer());
    const double maxBlood = (*row)["maxBlood"].number();
    Json& fighter = field.edit("fighter");
    // With 1000 full blood a duel costs 300, or 1000 * 0.3 / 1.2 = 250 with one attack buff.
    // Unbuffed and unhealed, he goes 700, 400, 100 and falls in the fourth duel. The loss follows
    // his full blood, not what he has left, and is the same against any enemy.
    const double loss = maxBlood * 0.3 / (1 + fighter["combatAddValue"].number());
    const double blood = fighter["currentBlood"].number() - loss;
    fighter.set("currentBlood", std::max(0.0, blood));
    // Buying is allowed once per duel, so fighting one opens the offer again. The strength already
    // gained stays in the fighter until the sortie ends.
    field.erase("bought");
    Json body = Json::object();
    // Falling to exactly zero is a defeat as well. The enemy stays unbeaten and no kill is
    // counted, so endSortie settles on the earlier wins alone.
    if (blood <= 0) {
        body.set("fightSettlement", {{"isWin", 0}, {"winTimes", 0}, {"lingshi", 0}});
        body.set("resultSettlement", endSortie(call, false));
        return ok(body.merge(battlefield(call)));
    }
    const Count winTimes = field["winTimes"].count() + 1;
    field.set("winTimes", winTimes).set("killNum", field["killNum"].count() + 1);
    field.set("left", field["left"].count() - 1);
    addSpiritStones(call, stonesPerWin);
    // The beaten one goes before another is added, because adding to the list could make the found
    // position invalid.
    enemies.erase(target);
    // Tops the show up to three while enough remain. From 5 left, the first win leaves 4 and
    // brings the fourth master, the second leaves 3 and brings the fifth; the third leaves 2 and
    // brings nobody, so the show shrinks to 2, 1 and 0.
    if (field["left"].count() >= onShow) enemies.push_back(nextEnemy(field));
    // Wins count from 0 on each new field, so with five enemies the streak award falls at the
    // third win. "lastWinTimes" tells the wins still needed for the next one: 2 after the first
    // win, and 3 again after the third.
    const bool isStreak = winTimes % 3 == 0;
    // Paid to the fighting minister, so it has to come before endSortie, which erases "fightId".
    const Json duelAwards = grant(call, Json::array({{4, state["fightId"].integer(), meritAttribute, 5}}));
    Json streak = isStreak ? Json::array({gold(30), item(82, 1)}) : Json::array();
    grant(call, streak);
    body.set("fightSettlement", {{"isWin", 1},
                                 {"winTimes", winTimes},
                                 {"lastWinTimes", 3 - winTimes % 3},
                                 {"lingshi", stonesPerWin},
                                 {"fightAwards", duelAwards},
                                 {"awards", streak}});
    // The sweep is settled after the duel's own awards, and nothing may use "field" beyond this
    // point because endSortie erases it.
    if (field["left"].count() <= 0) body.set("resultSettlement", endSortie(call, true));
    return ok(body.merge(battlefield(call)));
}

}

const Feature expeditionBattle([] {
    on("Anabasis.GetChallenges", [](Call& call) {
        Json& state = cycle(call);
        Json reply = Json::object();
        // A missing flag counts as 0 and merely shows the present list; a figure other than 0 or 1
        // is refused.
        const std::optional<Count> isUpdate = wholeWithinOr(call["isUpdate"], 0, 0, 1);
        if (!isUpdate) return refuse(wrongFigure);
        if (*isUpdate == 1) {
            if (!pay(call, gold(2))) return refuse("元宝不足");
            // Moves on only once the gold is paid. challengeList steps five generals per round and
            // wraps: with 12 of them, round 2 offers the eleventh and twelfth, then the first
            // three.
            state.set("challengeRound", state["challengeRound"].count() + 1);
            reply.set("consume", gold(2));
        }
        return ok(reply.merge(
            {{"updateGold", 2}, {"challengeBookNum", owned(call, item(82, 1))}, {"fightList", challengeList(call)}}));
    });

    // Without an id this just shows the field. An id sent while a challenge is already running
    // does the same, so a repeated request takes no second book.
    on("Anabasis.GoToFight", [](Call& call) {
        if (!takesPart(call)) return refuse(notTakingPart);
        if (isAwardPeriod(call)) return refuse(battleIsOver);
        Json& state = cycle(call);
        // A challenge costs one book; the challenger's ministers take the field.
        if (call["id"].exists() && state["challengeState"].integer() != 1) {
            const std::optional<Count> id = wholeWithin(call["id"], 1, anyId);
            const Json opponents = challengeList(call);
            // An id out of range is an empty value that equals no row, so it is refused like an
            // opponent who has left the list. The search comes before the payment, so neither
            // costs a book.
            const auto opponent =
                std::ranges::find_if(opponents.items(), [&](const Json& row) { return id == row["id"].count(); });
            if (opponent == opponents.items().end()) return refuse("该玩家已不在挑战列表中");
            if (!pay(call, item(82, 1))) return refuse("挑战书不足");
            state.set("challengeState", 1).set("challenged", *opponent);
            // The stored field belongs to the former general. Erasing it after the challenge is
            // set makes battlefield() build a new one from the challenged player's ministers.
            state.erase("battle");
            return ok(battlefield(call).merge({{"consume", item(82, 1)}}));
        }
        return ok(battlefield(call));
    });

    on("Anabasis.ChooseLineUp", [](Call& call) {
        if (!takesPart(call)) return refuse(notTakingPart);
        if (isAwardPeriod(call)) return refuse(battleIsOver);
        Json& state = cycle(call);
        const std::optional<Count> id = wholeWithin(call["id"], 1, anyId);
        // The cast to int keeps the value, as wholeWithin has already held the id to anyId, the
        // largest int.
        Json* row = id ? lineUpEntry(call, static_cast<int>(*id)) : nullptr;
        if (!row || (*row)["state"].integer() != 0) return refuse("该大臣无法出战");
        // Checked after the minister himself, so an unusable choice spends no turn.
        if (state["freeNum"].count() <= 0) return refuse("没有可出战次数");
        // Both counters fall by one, but "fightNum" stops at 0.
        state.set("freeNum", state["freeNum"].count() - 1)
            .set("fightNum", std::max<Count>(state["fightNum"].count() - 1, 0));
        state.set("fightId", *id).set("fightState", 1);
        // He enters with the blood of his line-up slot and no buffs. The fighter is a copy: wounds
        // and healing change the field and leave the line-up slot as it was.
        battle(call).set("fighter",
                         {{"currentBlood", (*row)["currentBlood"]}, {"combatAddValue", 0}, {"critHurtAddValue", 0}});
        return ok({{"fightMinister", fightMinister(call)}});
    });

    on("Anabasis.BuyTemporaryBuff", [](Call& call) {
        Json& field = battle(call);
        // "bought" is set below and cleared by the next duel, which makes the limit one buff
        // between two duels.
        if (field["bought"].exists()) return refuse("每场战斗只能购买一次");
        const Json offer = buffs(call);
        // The upper bound is taken from the offer itself, so it follows when a buff is added or
        // removed there.
        const std::optional<Count> asked = wholeWithin(call["serverIndex"], 1, std::ssize(offer.items()));
        if (!asked) return refuse("加成不存在");
        const int index = static_cast<int>(*asked);
        const auto found =
            std::ranges::find_if(offer.items(), [index](const Json& row) { return row["index"].integer() == index; });
        if (found == offer.items().end()) return refuse("加成不存在");
        const Json& consume = (*found)["consume"];
        // A list is a gold price and goes through pay(); a bare number is spirit stones, which
        // must be compared first. With the opening 6 stones, a healing for 5 leaves 1.
        if (consume.isArray()) {
            if (!pay(call, consume)) return refuse("元宝不足");
        } else {
            if (spiritStones(call) < consume.count()) return refuse("灵石数量不足");
            addSpiritStones(call, -consume.count());
        }
        Json& fighter = field.edit("fighter");
        const double value = (*found)["value"].number();
        // Attack and critical bonuses add to what the fighter already has, so buying the attack
        // buff before two duels gives 0.4.
        switch ((*found)["id"].integer()) {
            case 1: fighter.set("combatAddValue", fighter["combatAddValue"].number() + value); break;
            case 2: fighter.set("critHurtAddValue", fighter["critHurtAddValue"].number() + value); break;
            default: {
                const double maxBlood = fightMinister(call)["maxBlood"].number();
                // Heals half of the full blood but never beyond it: with 1000 full, 300 becomes
                // 800, and 700 becomes 1000 rather than 1200.
                fighter.set("currentBlood", std::min(maxBlood, fighter["currentBlood"].number() + maxBlood * value));
            }
        }
        // Set before the reply is built, so the "buyLimit" values in it already show the purchase.
        field.set("bought", index);
        return ok({{"consume", consume},
                   {"fightMinister", fightMinister(call)},
                   {"tempAttr", buffs(call)},
                   {"lingshi", spiritStones(call)}});
    });

    on("Anabasis.RefreshMinisters", [](Call& call) {
        if (!pay(call, gold(refreshGold))) return refuse("元宝不足");
        Json& field = battle(call);
        Json shown = Json::array();
        // Replaces as many as are on show: from serial 3, three new ones are serials 4, 5 and 6,
        // which are the fourth, fifth and first masters. The enemies left and the wins stay as
        // they were. nextEnemy changes only the serial, so the size read by the loop holds still.
        for (std::size_t i = 0; i < field["shown"].size(); ++i) shown.push(nextEnemy(field));
        field.set("shown", shown);
        return ok({{"consume", gold(refreshGold)}, {"enemy", battlefield(call)["enemy"]}});
    });

    // An enemy of no whole number is none of those shown.
    on("Anabasis.Fight", [](Call& call) { return duel(call, wholeWithin(call["id"], 1, anyId).value_or(0)); });
    // The same duel as Anabasis.Fight; only the name of the request's field differs.
    on("Anabasis.QuicklyFight",
       [](Call& call) { return duel(call, wholeWithin(call["enemyMinisterId"], 1, anyId).value_or(0)); });

    on("Anabasis.OneKeyFight", [](Call& call) {
        // These two checks repeat those of duel() and must come before the loop: a refused duel
        // beats nobody and settles nothing, so the loop would have no end to reach.
        if (!cycle(call).has("fightId")) return refuse("请先选择出战大臣");
        if (isAwardPeriod(call)) return refuse(battleIsOver);
        Count lingshi = 0;
        Json fightAwards = Json::array(), streak = Json::array();
        Json result;
        // Fights whoever stands first on show until a duel brings the sortie's settlement. Each
        // win lowers the enemies left and a defeat settles at once, so a sortie takes at most five
        // duels.
        while (!result.exists()) {
            const Json shown = battle(call)["shown"];
            if (shown.empty()) break;
            const Json reply = duel(call, shown[0]["id"].integer());
            const Json& body = reply["Body"];
            // duel() has already granted all this; the loop only adds it up for the reply and must
            // not grant it again. A defeat adds 0, so three wins and a loss report 6 stones.
            lingshi += body["fightSettlement"]["lingshi"].count();
            for (const Json& award : body["fightSettlement"]["fightAwards"]) fightAwards.push(award);
            for (const Json& award : body["fightSettlement"]["awards"]) streak.push(award);
            result = body["resultSettlement"];
        }
        // What the sortie's end paid stands with the streaks' awards: the reply names all that the fights gave.
        for (const Json& award : result["awards"]) streak.push(award);
        Json summary = result;
        // Replaces the settlement's own "awards", which have just been copied into the streak list
        // and so are not lost.
        summary.set("fightAwards", fightAwards).set("awards", streak).set("lingshi", lingshi);
        return ok(Json{{"oneKeySettlement", summary}}.merge(battlefield(call)));
    });
});

}
