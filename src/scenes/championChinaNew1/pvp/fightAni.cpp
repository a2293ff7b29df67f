// The fight for the tripod as two queues of heads: each poll's snapshot becomes one step of motion.
#include <algorithm>
#include <unordered_set>

#include "engine/core/rng.hpp"
#include "launch/screen.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"

namespace championChinaNew1::pvp {
namespace {

// Slots wrap after this many columns, so slot 0 and slot 7 share one place.
constexpr int maxCol = 7;
/// The front head and two rounds of the waiting slots: those behind them would only stack on the same places, so a
/// queue takes its heads from this many entries at the front of its sequence and the rest join as these fall.
constexpr std::size_t mostHeads = 1 + 2 * maxCol;
constexpr double firstSlotX = 150, slotPitch = 75;
// Two of these mirror the strike times in heads.cpp: `laterFade` equals the 150 out plus 100 back
// of a bump, and `recoilAfter` equals the 150 it takes to land. With a delay of 350 the striker
// lands at 500, which is when a recoil starts, and is home at 600, which is when the other fallen
// begin to fade. Changing one side alone pulls these moments apart.
constexpr Millis changeDelay = 150, stepDelay = 350, laterFade = 250, recoilAfter = 150;

// Slot 9 gives 9 % 7 = 2, so x is 150 + 75 * 2 = 300.
double slotX(int slot) { return firstSlotX + slotPitch * (slot % maxCol); }

// The span points into `sequence`, so the vector has to outlive it. A sequence shorter than
// `mostHeads` is taken whole, and an empty one gives an empty span.
std::span<const Fighter> frontOf(const std::vector<Fighter>& sequence) {
    return std::span(sequence).first(std::min(sequence.size(), mostHeads));
}

// Copies the shared pointers in queue order, so the fallen heads can still be animated after
// `takeOut` has dropped them from the queue.
std::vector<Head> fallenOf(const std::vector<Head>& queue, const HeadKeys& alive) {
    std::vector<Head> fallen;
    for (const Head& head : queue)
        if (isFallen(head, alive)) fallen.push_back(head);
    return fallen;
}

// Heads are compared by pointer, not by minister and owner, so just the very heads in `fallen`
// leave. The rest keep their order, and the next one standing becomes the front.
void takeOut(std::vector<Head>& queue, const std::vector<Head>& fallen) {
    const std::unordered_set<Head> gone(fallen.begin(), fallen.end());
    std::erase_if(queue, [&gone](const Head& head) { return gone.contains(head); });
}

}

Group PvpView::createPvpFightAni() {
    fightG = display::newGroup(fightAniG);
    updateFuncTable["updatePvpAni"] = [this] { updatePvpAni(); };
    return fightG;
}

// Clearing at once is fine although the fades are still to run, because `die` keeps its own hold
// on each group. The emptied queue can take new heads in the next step.
void PvpView::fadeQueue(std::vector<Head>& queue, Millis delay) {
    for (const Head& head : queue) die(head, delay);
    queue.clear();
}

// Entries are matched by key and not by state, so one that is no longer living still gets a head
// here. `fallenOf` then picks it up in the same step, unless another row holds the same key alive.
void PvpView::addHeads(int camp, const std::vector<Fighter>& sequence) {
    std::vector<Head>& queue = camp == DEFENDER ? tDefender : tAttacker;
    int& added = camp == DEFENDER ? defenderIndex : attackerIndex;
    const Group side = camp == DEFENDER ? defenderG : attackerG;
    const std::vector<Fighter> entries = getAddMinister(queue, frontOf(sequence));
    for (const Fighter& entry : entries) {
        // Has to be asked anew for each entry: after the first push the queue is no longer empty,
        // so just one head of a batch can start in the centre.
        const bool isFirst = queue.empty();
        const Head head = createMinisterHead(side, camp, entry);
        const int jitter = camp == DEFENDER ? rng::between(-15, 5) : rng::between(-5, 15);
        head->group.at(isFirst ? screenMW() : slotX(added), rowYOf(camp) + jitter).toBack();
        floatHead(head);
        queue.push_back(head);
        // Counts on through the whole fight and is not lowered when heads fall, so newcomers keep
        // moving along the slots instead of piling on the place last used.
        ++added;
    }
    if (!entries.empty() && !queue.empty()) queue.front()->group.at(screenMW(), queue.front()->group.y());
}

void PvpView::updatePvpAni() {
    if (!root || !fightG) return;
    const EnterData data = callAction(&Action::getEnterData);
    // Outside the occupying state the animation is torn down without fades. Resetting `isInit`
    // makes the next fight build both queues from its own sequences and start the slot counters
    // again.
    if (data.occupyState != OCCUPYING) {
        fightAniG.setVisible(false);
        for (const Head& head : tAttacker) head->group.remove();
        for (const Head& head : tDefender) head->group.remove();
        tAttacker.clear();
        tDefender.clear();
        isInit = false;
        return;
    }
    fightAniG.setVisible(true);
    if (!attackerG) attackerG = display::newGroup(fightG);
    if (!defenderG) defenderG = display::newGroup(fightG);

    const std::vector<Fighter> attackers = callAction(&Action::getFightSequence, int(ATTACKER));
    const std::vector<Fighter> defenders = callAction(&Action::getFightSequence, int(DEFENDER));
    // Asked once and handed to both passes, because a tie in losses is settled at random. Two
    // separate calls could disagree, and then both camps or neither would strike.
    const int dir = callAction(&Action::getBumpDir);
    const OccupyInfo info = callAction(&Action::getOccupyInfo);

    if (!isInit) {
        isInit = true;
        for (const int camp : {int(DEFENDER), int(ATTACKER)}) {
            const std::span<const Fighter> sequence = frontOf(camp == DEFENDER ? defenders : attackers);
            std::vector<Head>& queue = camp == DEFENDER ? tDefender : tAttacker;
            const Group side = camp == DEFENDER ? defenderG : attackerG;
            for (std::size_t k = 0; k < sequence.size(); ++k) {
                const Head head = createMinisterHead(side, camp, sequence[k]);
                // The first entry stands in the centre, so the slots lag one behind: entry 1 takes
                // slot 0 at x 150, and entry 8 takes slot 7, which is x 150 again.
                const double x = k == 0 ? screenMW() : slotX(static_cast<int>(k) - 1);
                head->group.at(x, rowYOf(camp) + rng::between(-5, 5));
                floatHead(head);
                queue.push_back(head);
            }
            if (!queue.empty()) queue.front()->group.toFront();
            (camp == DEFENDER ? defenderIndex : attackerIndex) = static_cast<int>(queue.size());
        }
    }
    addHeads(DEFENDER, defenders);
    addHeads(ATTACKER, attackers);

    // Both lists are taken before either pass runs, since a pass removes its own fallen from the
    // queue and the second pass still needs to know who fell on the other side.
    const std::vector<Head> fallenAttackers = fallenOf(tAttacker, callAction(&Action::getAliveKeys, int(ATTACKER)));
    const std::vector<Head> fallenDefenders = fallenOf(tDefender, callAction(&Action::getAliveKeys, int(DEFENDER)));
    const bool isChange = data.masterIsChange == 1;
    const Millis delay = isChange ? changeDelay : stepDelay;
    // The head behind a fallen front still stands in its slot. It has to reach the centre before
    // the passes, because `homeOf` reads its x as the place to return to after a strike.
    for (const std::vector<Head>* queue : {&tAttacker, &tDefender})
        if (!queue->empty()) queue->front()->group.at(screenMW(), queue->front()->group.y()).toFront();

    // The attackers go first, so the defenders' pass sees the attackers' queue with its fallen
    // already gone, or empty if it was faded.
    campPass(ATTACKER, fallenAttackers, fallenDefenders, dir, delay);
    campPass(DEFENDER, fallenAttackers, fallenDefenders, dir, delay);

    // The first poll has no earlier totals and shows nothing. After that the growth flies up: from
    // 12 to 15 shows +3, while a total that dropped is cut to 0 and shows nothing.
    if (lastAttackerDispatchs && lastDefenderDispatchs) {
        createAddFlyNums(std::max<Count>(info.attackerDispatchs - *lastAttackerDispatchs, 0), dividingLineY() - 190);
        createAddFlyNums(std::max<Count>(info.defenderDispatchs - *lastDefenderDispatchs, 0), dividingLineY() - 275);
    }
    lastAttackerDispatchs = info.attackerDispatchs;
    lastDefenderDispatchs = info.defenderDispatchs;
}

/// One camp's part of a step: its fallen heads bump the other camp's front (when the step's `dir` is its own), die in
/// place or fall back; when none of its own fell, its front bumps the other camp's fallen.
void PvpView::campPass(int camp, const std::vector<Head>& fallenAttackers, const std::vector<Head>& fallenDefenders,
                       int dir, Millis delay) {
    const int other = camp == ATTACKER ? DEFENDER : ATTACKER;
    std::vector<Head>& queue = camp == ATTACKER ? tAttacker : tDefender;
    const std::vector<Head>& otherQueue = camp == ATTACKER ? tDefender : tAttacker;
    const std::vector<Head>& fallen = camp == ATTACKER ? fallenAttackers : fallenDefenders;
    const std::vector<Head>& otherFallen = camp == ATTACKER ? fallenDefenders : fallenAttackers;
    const bool isChange = callAction(&Action::getEnterData).masterIsChange == 1;
    const Point otherFront{screenMW(), rowYOf(other)};
    if (!fallen.empty()) {
        // Tests the newest head of the other queue: if it shows the same minister of the same
        // owner as one of the fallen, all of them fade at once, with no blow and no number.
        const bool isOwn = !otherQueue.empty() && judgeIsOwnBumpOwn(fallen, otherQueue.back());
        bool isFirst = true;
        for (const Head& head : fallen) {
            if (isOwn) {
                die(head, 0);
            } else if (dir == camp) {
                if (isFirst) {
                    bump(head, otherFront, delay, true);
                    createCenterFlyNums(callAction(&Action::getDieNums, other), otherFront.y, delay);
                } else {
                    die(head, delay + laterFade);
                }
            } else {
                backOff(head, delay + recoilAfter, true);
            }
            isFirst = false;
        }
        // A new occupier takes the whole queue along with its back head, unless that head itself fell.
        const bool isBackAlive = !queue.empty() && std::ranges::find(fallen, queue.back()) == fallen.end();
        takeOut(queue, fallen);
        if (isBackAlive && isChange) fadeQueue(queue, delay + laterFade);
        return;
    }
    // With nobody fallen on either side this returns before the fade below, so the queue stays
    // even when the occupier changed.
    if (otherFallen.empty() || queue.empty()) return;
    const Head front = queue.front();
    if (!judgeIsOwnBumpOwn(otherFallen, front)) {
        bump(front, otherFront, delay, isChange);
        createCenterFlyNums(callAction(&Action::getDieNums, other), otherFront.y, delay);
    }
    if (isChange) fadeQueue(queue, delay + laterFade);
}

}
