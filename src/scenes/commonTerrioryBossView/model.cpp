/*
 * Reads each turn of `roundList` against both line-ups, giving the pair that fights and the
 * ministers who still wait behind each of them. The rounds are kept in one module-level sequence,
 * which `initFightSequence` replaces as a whole. The getters read that sequence, so a new report
 * has to go through `initFightSequence` before its rounds are asked for.
 */
#include "scenes/commonTerrioryBossView/model.hpp"

#include "engine/core/moduleState.hpp"
#include "lib/common/debugLog.hpp"

namespace commonTerrioryBossView {
namespace {

ModuleState<std::optional<std::vector<bossView::Round>>> sequence{"scenes.commonTerrioryBossView.model",
                                                                  Until::restart};

/// A minister who is listed twice has the skin and blood of his later entry; one who is not listed has 0.
bossView::Fighter readFighter(const Json& turn, const Json& lineUp) {
    bossView::Fighter fighter{.id = turn["ministerId"].integer(),
                              .beforeBlood = turn["beforeBlood"].number(),
                              .afterBlood = turn["afterBlood"].number()};
    for (const Json& member : lineUp) {
        if (member["ministerId"].integer() != fighter.id) continue;
        fighter.skinId = member["skinId"].integer();
        fighter.maxBlood = member["maxBlood"].number();
    }
    return fighter;
}

// The flag is raised after the test, so the minister himself stays out of the queue: with the
// line-up 5, 8, 9, id 8 gives just 9. An id that is not in the line-up gives an empty queue.
std::vector<bossView::Waiting> queueBehind(int ministerId, const Json& lineUp) {
    std::vector<bossView::Waiting> queue;
    bool isPassed = false;
    for (const Json& member : lineUp) {
        if (isPassed) queue.push_back({member["ministerId"].integer(), member["skinId"].integer()});
        isPassed = isPassed || member["ministerId"].integer() == ministerId;
    }
    return queue;
}

bossView::Round readRound(const Json& turns, const Json& attackers, const Json& defenders) {
    bossView::Round round{{readFighter(turns["attacker"], attackers), readFighter(turns["defender"], defenders)}};
    round.attackQueue = queueBehind(round.fightContent.attacker.id, attackers);
    round.defendQueue = queueBehind(round.fightContent.defender.id, defenders);
    // The one who fights counts too, so two waiting give 3 and the last of a side gives 1.
    round.attackNum = static_cast<int>(round.attackQueue.size()) + 1;
    round.defendNum = static_cast<int>(round.defendQueue.size()) + 1;
    return round;
}

}

void initFightSequence(const Json& fightInfo) {
    DLog(fightInfo);
    *sequence = fightInfo["roundList"].list(
        [&](const Json& turns) { return readRound(turns, fightInfo["attackers"], fightInfo["defenders"]); });
}

// Refers to the stored sequence itself, so the next `initFightSequence` changes what a kept
// reference shows.
const std::optional<std::vector<bossView::Round>>& getFightSequence() { return *sequence; }

std::optional<bossView::Round> getFightSequence(int index) {
    const bossView::Round* round = sequence->has_value() ? nth(sequence->value(), index) : nullptr;
    return round ? std::optional(*round) : std::nullopt;
}

}
