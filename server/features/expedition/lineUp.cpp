// The line-up that the player sends onto the battlefield, and the attacks that it has stood there.
#include <algorithm>
#include <cmath>

#include "engine/core/dataModules.hpp"
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {

Json ministerList(Call& call) {
    Json list = Json::object();
    for (const Json& minister : call.player()["ministers"].items()) {
        const Count lv = std::max<Count>(minister["lv"].count(), 1);
        list.set(std::to_string(minister["id"].integer()), {{"id", minister["id"]},
                                                            {"baseBlood", lv * 5000},
                                                            {"baseCombat", lv * 1000},
                                                            {"critStrength", 1.5},
                                                            {"skillStrength", lv * 10},
                                                            {"specialTalentStrength", 1.2}});
    }
    return list;
}

/// A vice adds this share of his blood and combat to his slot.
constexpr double vicPercent = 0.2;

/// The unity bonus of a line-up of n masters, at entry n: nothing up to five, then a tenth more for each master.
Json oneHeartPercent() {
    Json table = Json::array();
    for (std::size_t masters = 1; masters <= mostSlots; ++masters)
        table.push(0.1 * static_cast<double>(masters > lineUpSize ? masters - lineUpSize : 0));
    return table;
}

/// A minister's own toughness, by which the choice orders them.
Count toughOf(const Json& minister) { return minister["baseBlood"].count() * minister["baseCombat"].count() / 100000; }

/// A slot's values, as the line-up screen reckons them: the master's and a share of the vice's, raised by the bonus
/// of the line-up's number of masters.
Json valued(const Json& ministers, Count masterId, std::optional<Count> viceId, std::size_t masters) {
    const Json& master = ministers[std::to_string(masterId)];
    const Json& vice = viceId ? ministers[std::to_string(*viceId)] : Json();
    const double bonus = oneHeartPercent()[Count(std::clamp<std::size_t>(masters, 1, mostSlots) - 1)].number();
    const auto value = [&](const char* field) {
        return static_cast<Count>(
            std::floor((master[field].number() + vice[field].number() * vicPercent) * (1 + bonus)));
    };
    const Count blood = value("baseBlood"), combat = value("baseCombat");
    Json slot = {{"masterId", masterId},
                 {"currentBlood", blood},
                 {"maxBlood", blood},
                 {"combat", combat},
                 {"tough", blood * combat / 100000},
                 {"state", 0}};
    if (viceId) slot.set("viceId", *viceId);
    return slot;
}

/// The line-up that the server chooses: the strongest ministers lead, twenty at most; any beyond stand beside them as
/// vices, the strongest of those beside the strongest master.
Json strongestFirst(const Json& ministers) {
    std::vector<std::pair<Count, Count>> byStrength;
    for (const auto& [key, minister] : ministers.members())
        byStrength.push_back({toughOf(minister), minister["id"].count()});
    std::ranges::stable_sort(byStrength, std::greater<>(), &std::pair<Count, Count>::first);
    const std::size_t masters = std::min(mostSlots, byStrength.size());
    Json slots = Json::array();
    for (std::size_t i = 0; i < masters; ++i) {
        const std::size_t vice = masters + i;
        slots.push(valued(ministers, byStrength[i].second,
                          vice < byStrength.size() ? std::optional(byStrength[vice].second) : std::nullopt, masters));
    }
    return slots;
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

/// The line-up: five masters, each with a vice, from the player's own ministers, valued as every saved one is.
Json& lineUp(Call& call) {
    Json& state = cycle(call);
    if (!state.has("lineUp")) {
        const Json ministers = ministerList(call);
        const Json& own = call.player()["ministers"];
        const std::size_t masters = std::min<std::size_t>(lineUpSize, own.size());
        Json rows = Json::array();
        for (std::size_t i = 0; i < masters; ++i) {
            const std::size_t vice = i + lineUpSize;
            rows.push(valued(ministers, own[Count(i)]["id"].count(),
                             vice < own.size() ? std::optional(own[Count(vice)]["id"].count()) : std::nullopt,
                             masters));
        }
        state.set("lineUp", rows);
    }
    return state.edit("lineUp");
}

const Feature expeditionLineUp([] {
    on("Anabasis.GetLineUps", [](Call& call) {
        return ok(lineUpReply(call).merge({{"isUpdate", canChangeLineUp(call) ? 1 : 0},
                                           {"vicPercent", vicPercent},
                                           {"oneHeartPercent", oneHeartPercent()},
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
        const Json ministers = ministerList(call);
        if (*postType == 1) {
            slots = strongestFirst(ministers);
        } else {
            const Json& sent = call["lineUpInfo"];
            if (sent.size() < lineUpSize) return refuse("至少需要五名主将");
            if (sent.size() > mostSlots) return refuse(wrongFigure);
            for (const Json& slot : sent.items()) {
                const std::optional<Count> masterId = wholeWithin(slot["masterId"], 1, anyId);
                const std::optional<Count> viceId = wholeWithinOr(slot["viceId"], 0, 0, anyId);
                if (!masterId || !viceId) return refuse(wrongFigure);
                const std::optional<Count> vice = slot["viceId"].exists() ? viceId : std::nullopt;
                slots.push(valued(ministers, *masterId, vice, sent.size()));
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
