// The minister heads of the fight queues, their moves, and the numbers that fly when a side loses or dispatches.
#include "scenes/championChinaNew1/pvp/heads.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/calls.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"

namespace championChinaNew1::pvp {
namespace {

// The portrait is built 120 wide and then scaled, so it shows about 84 wide.
constexpr double headScale = 0.7, headWidth = 120;
// A strike out and back takes 250 in all. The delays in fightAni.cpp are set against these values.
constexpr Millis dieFade = 150, strikeOut = 150, strikeBack = 100;
constexpr double recoilSide = 5, recoilLowest = 5, recoilHighest = 10;
constexpr double flyRise = 50;
constexpr Millis flyTime = 600;

}

// Measured from the bottom of the screen. On a screen 1280 high the line is at 880, the defenders'
// row at 530 and the attackers' row at 780.
double dividingLineY() { return screenH() - 400; }
double rowYOf(int camp) { return dividingLineY() - (camp == DEFENDER ? 350 : 100); }

// For an ordinary minister the monster id is dropped from the key, so an id in the row cannot keep
// it from matching. A monster needs both.
std::optional<HeadKey> keyOf(int ministerId, const std::string& userId, std::optional<int> monsterId) {
    // A monster without its own id matches nothing, not even another such monster.
    if (ministerId != monsterMinisterId) return HeadKey{ministerId, userId, std::nullopt};
    // Having no key makes such a monster both new and fallen in the eyes of the two judges below,
    // so its entry gets a fresh head at each step and loses it in that same step.
    if (!monsterId) return std::nullopt;
    return HeadKey{ministerId, userId, monsterId};
}

// A missing monster id hashes like id 0. That is allowed: equal keys must hash alike, and a clash
// between different keys is settled by comparing them.
std::size_t HeadKeyHash::operator()(const HeadKey& key) const {
    const std::size_t owner = std::hash<std::string>()(key.userId);
    return owner ^ (std::hash<int>()(key.ministerId) * 31 + std::hash<int>()(key.monsterId.value_or(0)) + 0x9e37);
}

HeadKeys aliveIn(const std::vector<Fighter>& list) {
    HeadKeys alive;
    for (const Fighter& entry : list) {
        // State 1 marks a living entry; the rest leave no key, which is what makes their heads
        // count as fallen.
        if (entry.state != 1) continue;
        if (auto key = keyOf(entry.ministerId, entry.userId, entry.monsterId)) alive.insert(std::move(*key));
    }
    return alive;
}

// Judged by the keys of the new list; the `state` stored in the head is not consulted.
bool isFallen(const Head& head, const HeadKeys& alive) {
    return judgeMinisterIsDie(head->ministerId, head->userId, alive, head->monsterId);
}

// A list and the heads are looked up by their keys, so that a long queue against a long list takes no more than both.

bool judgeMinisterIsDie(int ministerId, const std::string& userId, const HeadKeys& alive,
                        std::optional<int> monsterId) {
    const std::optional<HeadKey> key = keyOf(ministerId, userId, monsterId);
    return !key || !alive.contains(*key);
}

bool judgeMinisterIsAdd(int ministerId, const std::string& userId, const HeadKeys& shown,
                        std::optional<int> monsterId) {
    const std::optional<HeadKey> key = keyOf(ministerId, userId, monsterId);
    return !key || !shown.contains(*key);
}

// `shown` holds the keys of the existing heads and does not grow during the loop, so an entry
// listed twice in one new list is returned twice.
std::vector<Fighter> getAddMinister(const std::vector<Head>& heads, std::span<const Fighter> list) {
    HeadKeys shown;
    for (const Head& head : heads)
        if (auto key = keyOf(head->ministerId, head->userId, head->monsterId)) shown.insert(std::move(*key));
    std::vector<Fighter> added;
    for (const Fighter& entry : list)
        if (judgeMinisterIsAdd(entry.ministerId, entry.userId, shown, entry.monsterId)) added.push_back(entry);
    return added;
}

bool judgeIsOwnBumpOwn(const std::vector<Head>& dead, const Head& head) {
    // An empty owner or minister 0 identifies nobody, so two such heads are not taken for the same
    // one. The loop applies the same test to the fallen.
    if (!head || head->userId.empty() || head->ministerId == 0) return false;
    for (const Head& fallen : dead)
        if (!fallen->userId.empty() && fallen->ministerId != 0 && fallen->userId == head->userId &&
            fallen->ministerId == head->ministerId)
            return true;
    return false;
}

// Two nested groups keep two motions apart: the outer one is moved by strikes and recoils, while
// `floatHead` animates the portrait inside. The portrait must stay the first child, because
// `floatHead` finds it as child 0.
Head PvpView::createMinisterHead(Group parent, int camp, const Fighter& entry) {
    const Group group = display::newGroup(parent);
    const Group portrait = display::newGroup(group);
    headMod::newMinisterCircleHead(portrait,
                                   {.ministerId = entry.ministerId,
                                    .width = headWidth,
                                    .framePath = entry.isMyUnion == 1 ? "assets/unpack/other_new/gold_head_box.png"
                                                                      : "assets/unpack/box/minister_circle_box/1.png",
                                    .isShowOwnMinister = true,
                                    .isNpc = entry.ministerId == monsterMinisterId})
        .setScale(headScale);
    return std::make_shared<MinisterHead>(MinisterHead{.group = group,
                                                       .camp = camp,
                                                       .ministerId = entry.ministerId,
                                                       .userId = entry.userId,
                                                       .monsterId = entry.monsterId,
                                                       .state = entry.state});
}

// Takes x from where the head stands now and y from the bare row, so a head placed 12 above its
// row by the jitter comes back to the row itself. Callers read it before starting a tween, or x
// would be a point on the way.
Point PvpView::homeOf(const Head& head) const { return {head->group.x(), rowYOf(head->camp)}; }

// When the view or the group is gone this returns early and `onComplete` is not called, so nothing
// that must happen should hang on it.
void PvpView::die(const Head& head, Millis delay, Fn<void()> onComplete) {
    if (!root || !head->group) return;
    tween::to(head->group,
              {.time = dieFade, .delay = delay, .alpha = 0, .onComplete = guard([group = head->group, onComplete] {
                                                                group.remove();
                                                                func::tryCall(onComplete);
                                                            })});
}

// Two tweens on one group, joined by their delays alone: with a delay of 350 the head goes out
// from 350 to 500 and back from 500 to 600. With `isDie` the fade follows from 600 to 750.
void PvpView::bump(const Head& head, Point aimPos, Millis delay, bool isDie) {
    if (!root || !head->group) return;
    const Point home = homeOf(head);
    tween::to(head->group,
              {.time = strikeOut, .delay = delay, .x = aimPos.x, .y = aimPos.y, .easing = Easing::outBounce});
    // The delay has to be the first tween's delay plus its full time; a smaller one would have
    // both tweens pulling at x and y together.
    tween::to(head->group, {.time = strikeBack,
                            .delay = delay + strikeOut,
                            .x = home.x,
                            .y = home.y,
                            .easing = Easing::outBounce,
                            .onComplete = guard([this, head, isDie] {
                                if (isDie) die(head, 0);
                            })});
}

void PvpView::floatHead(const Head& head) {
    if (!root || !head->group) return;
    if (const Object portrait = head->group.child(0)) animations::flatFly({.target = portrait});
}

// A small recoil and return, up to 5 to either side and 5 to 10 upwards, since y is subtracted.
// With `isDie` the fade waits until the head is back in its row.
void PvpView::backOff(const Head& head, Millis delay, bool isDie) {
    if (!root || !head->group) return;
    const Point home = homeOf(head);
    const double x = home.x + rng::between(-recoilSide, recoilSide);
    const double y = home.y - rng::between(recoilLowest, recoilHighest);
    tween::to(head->group, {.time = strikeOut, .delay = delay, .x = x, .y = y});
    tween::to(head->group, {.time = strikeBack,
                            .delay = delay + strikeOut,
                            .x = home.x,
                            .y = home.y,
                            .onComplete = guard([this, head, isDie] {
                                // Dying from the completion of the way back keeps the fade from
                                // starting while the head is still moving.
                                if (isDie) die(head, 0);
                            })});
}

// A count of zero shows nothing, so callers may pass the losses unchecked. With a delay of 350 the
// number stays nearly invisible until then, rises 50 while growing to 1.5, and is removed at 950.
void PvpView::createCenterFlyNums(int nums, double posY, Millis delay) {
    if (!root || nums <= 0) return;
    // The number hangs on `root` and not on a head, so it outlives the head whose blow set it off.
    const Group number = uiMod::createNumImage(root, {.str = text::cat("-", nums), .color = "yellow1"});
    number.at(screenMW(), posY).setAlpha(0.01);
    tween::to(number, {.time = flyTime,
                       .delay = delay,
                       .y = posY - flyRise,
                       .scale = 1.5,
                       .alpha = 1,
                       .easing = Easing::outElastic,
                       .onComplete = [number] { number.remove(); }});
}

// `nums` is the growth since the last poll, and zero draws nothing. The number rises near the
// right edge, 145 in from it.
void PvpView::createAddFlyNums(Count nums, double posY, Millis delay) {
    if (!root || nums <= 0) return;
    const Group number = display::newGroup(root).at(screenW() - 145, posY);
    uiMod::createNumImage(number, {.str = text::cat("+", nums), .color = "green1", .increateX = 25});
    number.setScale(0.8).setAlpha(0.01);
    tween::to(number, {.time = flyTime,
                       .delay = delay,
                       .y = posY - flyRise,
                       .alpha = 1,
                       .easing = Easing::outElastic,
                       .onComplete = [number] { number.remove(); }});
}

}
