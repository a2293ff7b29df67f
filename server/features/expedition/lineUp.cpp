// The line-up that the player sends onto the battlefield, and the attacks that it has stood there.
#include "engine/core/dataModules.hpp"
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {

Json ministerList(Call& call) {
    Json list = Json::object();
    for (const Json& minister : call.player()["ministers"].items()) {
        const Count lv = std::max<Count>(minister["lv"].count(), 1);
        list.set(std::to_string(minister["id"].integer()), {{"id", minister["id"]},
                                                            {"baseBlood", lv * 500},
                                                            {"baseCombat", lv * 300},
                                                            {"critStrength", 1.5},
                                                            {"skillStrength", lv * 10},
                                                            {"specialTalentStrength", 1.2}});
    }
    return list;
}

/// The server's own values of a slot: a fifth of a vice, and a tenth more for every master after the first five.
Json valued(Call& call, int masterId, std::optional<int> viceId, std::size_t masters) {
    const Json list = ministerList(call);
    const Json& master = list[std::to_string(masterId)];
    const Json& vice = viceId ? list[std::to_string(*viceId)] : Json();
    const double bonus = 0.1 * static_cast<double>(masters > 5 ? masters - 5 : 0);
    const Count blood =
        static_cast<Count>((master["baseBlood"].number() + vice["baseBlood"].number() * 0.2) * (1 + bonus));
    const Count combat =
        static_cast<Count>((master["baseCombat"].number() + vice["baseCombat"].number() * 0.2) * (1 + bonus));
    Json slot = {{"masterId", masterId},
                 {"currentBlood", blood},
                 {"maxBlood", blood},
                 {"combat", combat},
                 {"tough", blood * combat / 100000},
                 {"state", 0}};
    if (viceId) slot.set("viceId", *viceId);
    return slot;
}

Json lineUpReply(Call& call) {
    Count total = 0;
    for (const Json& slot : lineUp(call).items()) total += slot["tough"].count();
    return {{"totalTough", total}, {"lineUpInfo", lineUp(call)}};
}

}

namespace {

/// Until the battle begins; a player who has never signed up may still do so.
bool canChangeLineUp(Call& call) {
    return call.world.now() < cycle(call)["start"].count() || !cycle(call)["signedUp"].boolean();
}

}

int gradeOf(Count score) { return 1 + static_cast<int>(std::min<Count>(3, score / 800)); }

/// The challenge board's players in its current round: five of the enemy's generals who have fought in the battle by
/// now, each with his score in it; a fresh list offers the next five of them.
Json challengeList(Call& call) {
    constexpr std::size_t offered = 5;
    const std::vector<Played> enemies = generalsOf(call, false);
    const Count round = cycle(call)["challengeRound"].count();
    Json list = Json::array();
    for (std::size_t i = 0; i < std::min(offered, enemies.size()); ++i) {
        const Played& one = enemies[(std::size_t(round) * offered + i) % enemies.size()];
        list.push({{"id", one.who.userId},
                   {"headId", one.who.headId},
                   {"name", one.who.name},
                   {"gradeId", gradeOf(one.score)},
                   {"grade", "甲"},
                   {"score", one.score}});
    }
    return list;
}

/// The line-up: five masters, each with a vice, from the player's own ministers.
Json& lineUp(Call& call) {
    Json& state = cycle(call);
    if (!state.has("lineUp")) {
        Json rows = Json::array();
        const Json& ministers = call.player()["ministers"];
        for (int i = 0; i < lineUpSize && static_cast<std::size_t>(i) < ministers.size(); ++i) {
            const Json& master = ministers[i];
            const Count lv = std::max<Count>(master["lv"].count(), 1);
            Json row = {{"masterId", master["id"]},  {"combat", lv * 1000},
                        {"currentBlood", lv * 5000}, {"tough", lv * 1000 * lv * 5000 / 100000},
                        {"maxBlood", lv * 5000},     {"state", 0}};
            if (static_cast<std::size_t>(i + lineUpSize) < ministers.size())
                row.set("viceId", ministers[i + lineUpSize]["id"]);
            rows.push(row);
        }
        state.set("lineUp", rows);
    }
    return state.edit("lineUp");
}

const Feature expeditionLineUp([] {
    on("Anabasis.GetLineUps", [](Call& call) {
        return ok(lineUpReply(call).merge({{"isUpdate", canChangeLineUp(call) ? 1 : 0},
                                           {"vicPercent", 0.2},
                                           {"oneHeartPercent", Json::array({0, 0, 0, 0, 0, 0.1, 0.2, 0.3, 0.4, 0.5})},
                                           {"defendFlag", defendFlag(call)},
                                           {"forecastRank", 20},
                                           {"ministerList", ministerList(call)}}));
    });

    on("Anabasis.SetLineUps", [](Call& call) {
        if (!canChangeLineUp(call)) return refuse("报名已结束，阵容无法修改");
        Json& state = cycle(call);
        Json slots = Json::array();
        const std::optional<Count> postType = wholeWithinOr(call["postType"], 0, 0);
        if (!postType) return refuse(wrongFigure);
        if (*postType == 1) {
            // The strongest twenty lead, each with one of the next twenty beside him.
            std::vector<std::pair<Count, int>> byStrength;
            const Json ministers = ministerList(call);
            for (const auto& [key, minister] : ministers.members())
                byStrength.push_back(
                    {minister["baseBlood"].count() * minister["baseCombat"].count(), minister["id"].integer()});
            std::ranges::stable_sort(byStrength, std::greater<>(), &std::pair<Count, int>::first);
            const std::size_t masters = std::min<std::size_t>(lineUpSize * 4, (byStrength.size() + 1) / 2);
            for (std::size_t i = 0; i < masters; ++i) {
                const std::optional<int> vice =
                    masters + i < byStrength.size() ? std::optional(byStrength[masters + i].second) : std::nullopt;
                slots.push(valued(call, byStrength[i].second, vice, masters));
            }
        } else {
            const Json& sent = call["lineUpInfo"];
            if (sent.size() < lineUpSize) return refuse("至少需要五名主将");
            if (sent.size() > mostSlots) return refuse(wrongFigure);
            for (const Json& slot : sent.items()) {
                const std::optional<Count> masterId = wholeWithin(slot["masterId"], 1, anyId);
                const std::optional<Count> viceId = wholeWithinOr(slot["viceId"], 0, 0, anyId);
                if (!masterId || !viceId) return refuse(wrongFigure);
                const std::optional<int> vice =
                    slot["viceId"].exists() ? std::optional(static_cast<int>(*viceId)) : std::nullopt;
                slots.push(valued(call, static_cast<int>(*masterId), vice, sent.size()));
            }
        }
        state.set("lineUp", slots);
        const bool isSignUp = !state["signedUp"].boolean();
        if (isSignUp && state["isEnter"].integer() == 0) state.set("signedUpAt", call.world.now());
        state.set("signedUp", true);
        return ok(lineUpReply(call).merge({{"state", isSignUp ? 1 : 0}}));
    });

    on("Anabasis.GetDefendList", [](Call& call) {
        constexpr Count perPage = 6;
        Json& state = cycle(call);
        const Count inAll = defenceRecords(call);
        const Count pages = (inAll + perPage - 1) / perPage;
        const std::optional<Count> asked = askedPage(call["pageIndex"], 1, pages);
        if (!asked) return refuse(wrongFigure);
        state.set("defenceSeen", inAll);
        if (pages == 0) return ok({{"totalPage", 0}, {"currentPage", 0}, {"defendList", Json::array()}});
        const Count page = *asked;
        const Count since = onTheFieldSince(call);
        Json records = Json::array();
        // The newest first; each attack keeps its own moment and its own enemy, a general of the enemy's area who had
        // fought by then.
        for (Count serial = (page - 1) * perPage + 1; serial <= std::min(page * perPage, inAll); ++serial) {
            const Count attack = inAll - serial + 1;
            const Count moment = since + attack * calendar::hour;
            // He sends one of the masters of his own line-up.
            const std::string attacker = enemyGeneral(call, moment, std::size_t(attack));
            const std::vector<Count> masters = ministersOf(attacker, lineUpSize);
            const Count minister = masters.empty() ? 0 : masters[std::size_t(attack) % masters.size()];
            records.push(
                {{"strArea", areaName(enemyAreaId)},
                 {"name", attacker},
                 {"grade", "甲"},
                 {"strTime", inServersZone(moment, "%Y-%m-%d %H:%M")},
                 {"ministerName", dataModule("settings/minister")["minister"][std::to_string(minister)]["name"]},
                 {"ministerId", minister},
                 {"defendTimes", attack % 4},
                 {"score", attack % 3 == 0 ? 5 : -3 * attack},
                 {"isAllKill", attack % 5 == 0 ? 1 : 0},
                 {"defendType", attack % 2 + 1}});
        }
        return ok({{"totalPage", pages}, {"currentPage", page}, {"defendList", records}});
    });
});

}
