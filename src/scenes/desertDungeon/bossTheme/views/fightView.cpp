/*
 * Plays the fight against a desert boss as a queue of heads that fly at it in turn, above a panel
 * for sending and reviving ministers. A poll brings records: `refresh` settles the count and the
 * end of polling, `merge` sorts new entries into shown and waiting ones, and `checkPlay` plays the
 * leading entries marked `isExit` in batches. Each attack lands in `hit`, and the player's own
 * ministers then return to the panel as revivable. The shared `state` remembers how far play and
 * requests have come. `load` must come first, as it builds the groups and lists the rest relies
 * on.
 */
#include "scenes/desertDungeon/bossTheme/views/fightView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::boss {
namespace {

// Up to six heads start 50 ms apart, so the last begins 250 ms after the first. With the 530 ms of
// one attack, a full batch takes 780 ms.
constexpr int batchSize = 6;
constexpr Millis headDelay = 50;
constexpr double headRise = 300;
constexpr int headsInRow = 3;
constexpr double headSpacingX = 170, headSpacingY = 130, queueTop = 660;
constexpr double bossY = 330, bloodWidth = 540, bloodHeight = 30;
constexpr double strikeY = 240;
constexpr double panelHeight = 330, queueBandHeight = 50;
constexpr double itemSpacing = 190, itemWidth = 170;
constexpr const char* headFolder = "assets/scene/loulan_landmark/";
constexpr const char* revivePromptKey = "DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP";

double panelTop() { return screenH() - panelHeight; }

/// As many heads as the rows above the dispatch panel show, and one row more that the panel covers.
std::size_t mostHeads() {
    // On a screen 1280 high with no top inset, the panel begins at 950, so (950 - 660) / 130 is
    // rounded up to 3 rows. With the covered row that makes 4 rows, or 12 heads.
    const double rowsInSight = std::ceil((panelTop() - queueTop - EX_T()) / headSpacingY);
    // The lower bound of one row also keeps a negative number, on a very short screen, from being
    // converted to an unsigned one.
    return static_cast<std::size_t>(std::max(1.0, rowsInSight + 1)) * headsInRow;
}

// Places run from left to right, then down. Place 4 is column 1 of row 1: the middle of the
// screen, 130 below the first row.
Point headPlace(std::size_t k) {
    const double column = static_cast<double>(k % headsInRow);
    const double row = static_cast<double>(k / headsInRow);
    return {screenMW() + (column - 1) * headSpacingX, queueTop + EX_T() + row * headSpacingY};
}

}

Ref<FightView> FightView::init(Group parent, Delegate<Action> delegate, std::shared_ptr<FightState> state) {
    return makeView<FightView>(parent, delegate, std::move(state));
}

// Inside the body the name `state` means the parameter, which has already been moved from. Code
// that needs the state here must write `this->state`.
FightView::FightView(Group parent, Delegate<Action> delegate, std::shared_ptr<FightState> state)
    : ActivityView(parent, delegate), state(std::move(state)) {
    imgMod::newBackdrop(root, fightBackground);
    gContent = display::newGroup(root);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close.png", .onRelease = action(&Action::goBack)})
        ->root.at(screenW() - 50, 50 + EX_T());
}

// The order matters twice. Things are drawn in the order they are created, so the band and the
// panel cover the lower heads. And `refresh` comes last because it writes to `queueText` and may
// start an attack at once.
void FightView::load(const FightRecord& record) {
    // Set before `refresh`, which may start the poll with this interval.
    state->requestInterval = record.requestInterval;
    addBoss(record);
    queueGroup = display::newGroup(gContent);
    // The count stands on a band of its own over the last row of heads that the panel leaves in sight.
    display::newRect(gContent, screenW(), queueBandHeight)
        .at(screenMW(), panelTop() - queueBandHeight / 2)
        .setFillColor({0, 0, 0, 0.6});
    queueText = uiMod::newText(gContent, {"", 26, "newColor1"})
                    .anchor(0.5, 0.5)
                    .at(screenMW(), panelTop() - queueBandHeight / 2);
    ministerList = record.ministerList;
    // `ministerAt` and `shownOrder` both hold positions in `ministerList`. After this the list
    // must not be reordered or resized; only the fields of its ministers change. If an id came
    // twice, the first position would count.
    for (std::size_t at = 0; at < ministerList.size(); ++at) ministerAt.try_emplace(ministerList[at].ministerId, at);
    reviveCosts = record.ministerReviveGoldCfg;
    // The panel has to exist before `fullSort`, which fills its scroll view and shows or hides its
    // tip.
    addPanel();
    fullSort();
    refresh(record);
}

// ---- The boss

void FightView::addBoss(const FightRecord& record) {
    bossTotalBlood = record.bossTotalBlood;
    bossCurBlood = record.bossCurBlood;
    // The picture has a group of its own, so that `hit` shakes the boss but not its name or blood
    // bar.
    bossImage = display::newGroup(gContent).at(screenMW(), bossY + EX_T());
    imgMod::newImage(bossImage, text::cat(bossFolder, "boss_icon", record.bossIconId, ".png")).setScale(0.75);
    const double nameY = bossY + EX_T() + 190;
    ui::newSprite9Image({.group = gContent, .path = "assets/unpack/box_new/name_box.png", .width = 260, .height = 50})
        ->root.at(screenMW(), nameY);
    uiMod::newText(gContent, {bossName(record.bossIconId), 28, "newColor1"}).anchor(0.5, 0.5).at(screenMW(), nameY);
    if (record.isCrossBoss)
        imgMod::newImage(gContent, text::cat(bossFolder, "cross_boss_flag.png")).at(screenMW() - 170, nameY);
    bloodBar = gameUiMod::createProgressBarNew(gContent, {.color = "orange",
                                                          .width = bloodWidth,
                                                          .height = bloodHeight,
                                                          .curValue = bossCurBlood,
                                                          .maxValue = bossTotalBlood});
    bloodBar->root.at(screenMW(), nameY + 50);
    // A total of 0 would mean a division by zero, so the bar is then drawn empty.
    bloodBar->setBarScale(bossTotalBlood > 0 ? bossCurBlood / bossTotalBlood : 0);
    bloodBar->setText(text::cat("血量 : ", numlib::formatYiWanNZ(bossCurBlood)));
}

// Runs when an attack reaches the boss. Blood and count are lowered here on the client, without
// waiting for the next reply; `refresh` corrects the count but does not touch the blood.
void FightView::hit(const QueueEntry& entry) {
    // With 50 blood left and a strength of 80, the result is 0 and not -30.
    bossCurBlood = std::max(0.0, bossCurBlood - entry.fightValue);
    if (bloodBar) {
        bloodBar->setBarScale(bossTotalBlood > 0 ? bossCurBlood / bossTotalBlood : 0);
        bloodBar->setText(text::cat("血量 : ", numlib::formatYiWanNZ(bossCurBlood)));
    }
    // The next request sends this id, and `refresh` uses it to work out how many attacks have
    // already been shown.
    state->clientLastAniQueueId = entry.queueId;
    state->clientQueueMinisterNum = std::max<Count>(0, state->clientQueueMinisterNum - 1);
    showQueueCount();
    // Hits of one batch come 50 ms apart while a shake lasts 140 ms. A second shake would take the
    // displaced position for the resting one, and the boss would wander off. Hits during a shake
    // are silent as well.
    if (isShaking) return;
    isShaking = true;
    musicMod::playMusic("desertDungeon", "attack_boss");
    const double x = bossImage.x(), y = bossImage.y();
    tween::chain(bossImage, {{.time = 70, .x = x + 10, .y = y - 10}, {.time = 70, .x = x, .y = y}},
                 guard([this] { isShaking = false; }));
}

// ---- The queue

void FightView::refresh(const FightRecord& record) {
    if (!gContent) return;
    // Drained means that no attack waits at the front of the reply. Polling goes on after the boss
    // fight has ended for as long as the first entry is still marked `isExit`.
    const bool drained = record.ministerQueue.empty() || !record.ministerQueue.front().isExit;
    state->isRequestServer = !(record.isBossFightEnd && drained);
    // The fight record begins the poll; each of its replies then says, through `isRequestServer`, whether it asks
    // again.
    if (!state->isRequestServer) {
        tmrRefresh.stop();
    } else if (!tmrRefresh) {
        // Reached only while no poll exists; a running one is continued by the value its handler
        // returns.
        schedulePoll();
    }
    // The server's count may still include attacks already shown here, so these are taken off.
    // With 101 at the front, 103 landed last and a count of 10, three have landed and 7 remain. If
    // the front is already past the last landed id, the difference is below zero and nothing is
    // taken off. Before the first request that carries an id, the count is used as it comes.
    if (state->lastRequestServerSubmitQueueId && !record.ministerQueue.empty()) {
        const Count landed =
            state->clientLastAniQueueId ? *state->clientLastAniQueueId - record.ministerQueue.front().queueId + 1 : 0;
        state->clientQueueMinisterNum = std::max<Count>(0, record.curQueueMinisterNum - std::max<Count>(0, landed));
    } else {
        state->clientQueueMinisterNum = record.curQueueMinisterNum;
    }
    showQueueCount();
    // Comes last because `merge` ends in `checkPlay`, which reads the `isRequestServer` set above.
    merge(record.ministerQueue);
}

void FightView::schedulePoll() {
    // The first request waits one interval, since the record that started the poll has only just
    // been applied.
    tmrRefresh.start(
        gContent, state->requestInterval,
        [this] {
            // Notes the id this request carries. As long as it is empty, `refresh` takes the
            // server's count unchanged.
            state->lastRequestServerSubmitQueueId = state->clientLastAniQueueId;
            const Outcome<FightRecord> turn = tmrRefresh.turn<FightRecord>([this](const FightRecord& record) {
                refresh(record);
                return state->isRequestServer ? Poll::again : Poll::rest;
            });
            callAction(&Action::refreshFight, state->clientLastAniQueueId, turn);
        },
        Poll::First::afterPeriod);
}

void FightView::showQueueCount() { queueText.setText(text::cat("队列人数 : ", state->clientQueueMinisterNum)); }

void FightView::merge(const std::vector<QueueEntry>& queue) {
    // Each reply repeats the queue from the last attack on: the entries already known are looked up by their id.
    std::unordered_map<Count, QueueEntry*> known;
    // The map points at the entries themselves. Shown heads are held by shared pointers and do not
    // move; `waitingQueue` must be a container whose `push_back` leaves references valid, as a
    // deque does and a vector does not.
    for (const auto& head : shownQueue) known.try_emplace(head->entry.queueId, &head->entry);
    for (QueueEntry& waiting : waitingQueue) known.try_emplace(waiting.queueId, &waiting);
    for (const QueueEntry& entry : queue) {
        // Ids up to this one have begun their attack and left `shownQueue`. Without the check, a
        // reply that still lists them would bring their heads back.
        if (state->clientLastInitPlayQueueId && entry.queueId <= *state->clientLastInitPlayQueueId) continue;
        // A known entry is overwritten where it stands. This is how `isExit` reaches a head that
        // is already on screen and makes it ready to attack.
        if (const auto found = known.find(entry.queueId); found != known.end()) {
            *found->second = entry;
            continue;
        }
        // A newcomer may be shown directly only when nobody is waiting, or it would overtake the
        // entries in `waitingQueue`.
        if (waitingQueue.empty() && shownQueue.size() < mostHeads()) {
            showHead(entry);
            known.try_emplace(entry.queueId, &shownQueue.back()->entry);
        } else {
            waitingQueue.push_back(entry);
            known.try_emplace(entry.queueId, &waitingQueue.back());
        }
    }
    checkPlay();
}

void FightView::showHead(const QueueEntry& entry) {
    auto head = std::make_shared<Head>(Head{.entry = entry});
    head->group = createHead(entry);
    // The size before the head is added is its place: the first head gets place 0.
    head->group.at(headPlace(shownQueue.size()));
    // The head owns its group and the group holds the touch handler. A strong pointer in the
    // handler would close that circle and keep the head alive.
    const std::weak_ptr<Head> weak = head;
    uiMod::touchDelegate(head->group, guard([this, weak] {
                             if (auto kept = weak.lock()) toggleBubble(kept);
                         }));
    shownQueue.push_back(std::move(head));
}

Group FightView::createHead(const QueueEntry& entry) {
    const Group group = display::newGroup(queueGroup);
    // `playAttack` finds this picture and the portrait by the names given here, to fade them out.
    // A name changed here has to be changed there too.
    imgMod::newImage(group, text::cat(headFolder, entry.isMyMinister ? "head_bg_my" : "head_bg_enemy", ".png"))
        .setName("headBg");
    headMod::newMinisterCircleHead(group, {.ministerId = entry.ministerId, .skinId = entry.skinId, .width = 100})
        .setName("portrait");
    return group;
}

// A second tap closes the bubble. The handle is reset as well, because it is what tells open from
// closed.
void FightView::toggleBubble(const std::shared_ptr<Head>& head) {
    if (head->bubble) {
        head->bubble.remove();
        head->bubble = {};
        return;
    }
    const QueueEntry& entry = head->entry;
    head->bubble = display::newGroup(head->group).at(0, -110);
    display::newRect(head->bubble, 320, 110).setFillColor({0, 0, 0, 0.75});
    // A square turned by 45 degrees, centred on the lower edge of the 110 high box. Its lower half
    // sticks out as the tip that points at the head.
    display::newRect(head->bubble, 16, 16).setRotation(45).at(0, 55).setFillColor({0, 0, 0, 0.75});
    const std::string owner = text::cat(entry.userName, "【", func::createAreaTxt(entry.areaId), "】");
    uiMod::newText(head->bubble, {owner, 22, "newColor1"}).anchor(0.5, 0.5).at(0, -22);
    const std::string minister =
        text::cat(ministerMod::getMinisterName({.id = entry.ministerId, .isMe = entry.isMyMinister}), " : ",
                  numlib::formatYiWanNZ(entry.fightValue));
    uiMod::newText(head->bubble, {minister, 22, "newColor1"}).anchor(0.5, 0.5).at(0, 18);
}

// Sends the remaining heads to the places that match their new index, after others have left the
// front.
void FightView::placeHeads() {
    for (std::size_t k = 0; k < shownQueue.size(); ++k)
        tween::to(shownQueue[k]->group, {.time = 200, .x = headPlace(k).x, .y = headPlace(k).y});
}

// Starts one batch at a time. It is called after each merge and again by the last head of a batch,
// so attacks that became ready in between are picked up without a timer of their own.
void FightView::checkPlay() {
    if (!queueGroup || isPlaying) return;
    if (!shownQueue.empty() && shownQueue.front()->entry.isExit) {
        std::vector<std::shared_ptr<Head>> batch;
        // Stops at the first entry that may not attack yet, even if later ones may, so the attacks
        // keep the order of the queue.
        while (!shownQueue.empty() && shownQueue.front()->entry.isExit && std::ssize(batch) < batchSize) {
            batch.push_back(shownQueue.front());
            shownQueue.pop_front();
        }
        // The remaining heads move up first. Heads taken from `waitingQueue` are then created
        // directly at their final places and need no movement.
        placeHeads();
        while (shownQueue.size() < mostHeads() && !waitingQueue.empty()) {
            showHead(waitingQueue.front());
            waitingQueue.pop_front();
        }
        isPlaying = true;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const std::shared_ptr<Head>& head = batch[i];
            // Noted when the attack is scheduled, not when it lands. A reply that arrives in the
            // middle of the batch then already skips these entries.
            state->clientLastInitPlayQueueId = head->entry.queueId;
            head->group.moveBy(0, -headRise);
            const bool isLast = i + 1 == batch.size();
            timer::after(head->group, static_cast<Millis>(headDelay * static_cast<Millis>(i)),
                         [this, head, i, isLast] { playAttack(head, static_cast<int>(i) + 1, isLast); });
        }
        return;
    }
    // Reached when nothing is ready to attack. While polling continues, the next reply calls this
    // method again; once it has ended, the next screen is requested and this one is removed when
    // that request calls back.
    if (!state->isRequestServer) callAction(&Action::showRankOrCrossBox, guard([this] { root.remove(); }));
}

// The times count from the start of this head: it squashes until 300, flies from 150 to 320, hits
// at 270, fades from 430 and is removed at 530. A change to one of these has to be matched in the
// others.
void FightView::playAttack(const std::shared_ptr<Head>& head, int index, bool isLast) {
    if (head->bubble) head->bubble.setVisible(false);
    const Group group = head->group;
    const QueueEntry entry = head->entry;
    tween::chain(group, {{.time = 150, .xScale = 0.95, .yScale = 0.92, .easing = Easing::inSine},
                         {.time = 150, .xScale = 1, .yScale = 1}});
    // Spreads neighbours around the middle: indexes 1, 2 and 3 aim at -30, 0 and 30, and index 4
    // starts again at -30.
    const double targetX = screenMW() - 60 + 30 * ((index - 1) % 3 + 1);
    tween::to(group, {.time = 170, .delay = 150, .x = targetX, .y = strikeY + EX_T(), .easing = Easing::inCirc});
    timer::after(group, 270, guard([this, group, entry] {
                     spriteMod::createSprite(group, {.sprName = "desert_boss_fight_light"}).setBlend(Blend::add);
                     hit(entry);
                 }));
    // The two parts fade one by one, not the whole group, so the light added at the hit stays
    // visible until the group is removed.
    for (const char* part : {"headBg", "portrait"}) {
        for (Object child : group.children()) {
            if (child.name() == part) tween::to(child, {.time = 100, .delay = 430, .alpha = 0});
        }
    }
    timer::after(queueGroup, 530, guard([this, group, entry, isLast] {
                     // The player's own minister returns to the panel only now, after its attack
                     // has been seen.
                     if (entry.isMyMinister && panel) onMinisterFought(entry.ministerId);
                     group.remove();
                     // The heads start in order and take equally long, so the last one started
                     // ends the batch. Only it may clear `isPlaying`; an earlier head would let
                     // two batches overlap.
                     if (!isLast) return;
                     isPlaying = false;
                     checkPlay();
                 }));
}

void FightView::destroy() {
    state->isRequestServer = false;
    tmrRefresh.stop();
    if (gContent) gContent.remove();
}

// Reopens a fight that is still polling and returns true; otherwise it changes nothing and returns
// false. The flag must be tested before `destroy`, which clears it.
bool FightView::resumeFight() {
    if (!root || !state->isRequestServer) return false;
    destroy();
    root.remove();
    callAction(&Action::enterFight);
    return true;
}

// ---- The dispatch panel

void FightView::addPanel() {
    panel = display::newGroup(gContent);
    const Image box = imgMod::newImageRect(panel, "assets/scene/union_acmewar/dispatch_box.png", screenW(), panelHeight)
                          .anchor(0.5, 0)
                          .at(screenMW(), panelTop());
    // The panel lies over a row of heads that react to touches. Without this, a tap on its
    // background could open a bubble underneath.
    box.swallowTouches();
    imgMod::newImage(panel, "assets/unpack/icon/icon_gold.png").setScale(0.6).at(screenMW() - 40, panelTop() + 40);
    goldText = uiMod::newText(panel, {"", 24, "newColor1"}).anchor(0, 0.5).at(screenMW() - 15, panelTop() + 40);
    showGold();
    myWidget::newButton(
        panel, {.normal = 17, .label = {"一键派遣"}, .width = 160, .onRelease = guard([this] { oneKeyDispatch(); })})
        ->root.at(110, panelTop() + 40);
    myWidget::newButton(panel, {.defaultFile = "assets/unpack/button/btn_minister_sort_default.png",
                                .overFile = "assets/unpack/button/btn_minister_sort_over.png",
                                .onRelease = guard([this] { fullSort(); })})
        ->root.at(screenW() - 110, panelTop() + 40);
    panelScroll = makeView<ScrollView>(panel, ScrollView::Options{.left = 10,
                                                                  .top = panelTop() + 80,
                                                                  .width = screenW() - 20,
                                                                  .height = panelHeight - 90,
                                                                  .verticalScrollDisabled = true});
    scrollContent = panelScroll->getView();
    // Items are made as they come near the visible part, so a long list is not built in one go.
    panelScroll->setSightListener(guard([this] { makeItemsInReach(); }));
    allDispatchTip = imgMod::newImage(panel, "assets/scene/union_acmewar/minister_all_dispatch_tip.png")
                         .at(screenMW(), panelTop() + 200);
}

void FightView::showGold() { goldText.setText(numlib::formatYiWanNZ(static_cast<double>(roleRtUtils::getGoldNum()))); }

// Returns a pointer into `ministerList`, or null for an unknown id. Callbacks keep the id and look
// it up again when they run.
DispatchMinister* FightView::findMinister(int ministerId) {
    const auto found = ministerAt.find(ministerId);
    return found == ministerAt.end() ? nullptr : &ministerList[found->second];
}

// The cost depends on the revivals already made. With costs 10, 20 and 50, one earlier revival
// makes the next cost 20; after three the index is past the end and the result is 0.
Count FightView::reviveCost(const DispatchMinister& minister) const {
    const Count index = minister.reviveTimes;
    return index >= 0 && index < std::ssize(reviveCosts) ? reviveCosts[static_cast<std::size_t>(index)] : 0;
}

// Builds the order anew: free ministers first, then revivable ones, then those at their limit,
// each group in list order. Busy ones are left out.
void FightView::fullSort() {
    shownOrder.clear();
    for (MINISTER_STATE wanted : {MINISTER_STATE::FREE, MINISTER_STATE::CAN_REVIVE, MINISTER_STATE::REVIVE_MAX}) {
        for (std::size_t i = 0; i < ministerList.size(); ++i) {
            if (ministerList[i].state == wanted) shownOrder.push_back(i);
        }
        // Marks how many places at the front belong to free and revivable ministers.
        // `incrementalUpdate` inserts there.
        if (wanted == MINISTER_STATE::CAN_REVIVE) revivableEnd = shownOrder.size();
    }
    rebuildItems();
}

// Brings the order up to date after a change of state without moving the ministers that stay. One
// just revived therefore keeps its place until the next `fullSort`.
void FightView::incrementalUpdate() {
    const auto isBusy = [this](std::size_t i) { return ministerList[i].state == MINISTER_STATE::BUSY; };
    // The boundary is recounted before the busy ones are erased, while the old positions still
    // hold. If the order is 4, 0, 2, 7 with the boundary at 3 and minister 0 is now busy, the
    // boundary becomes 2 and the order 4, 2, 7.
    revivableEnd = static_cast<std::size_t>(std::count_if(
        shownOrder.begin(), shownOrder.begin() + static_cast<std::ptrdiff_t>(std::min(revivableEnd, shownOrder.size())),
        [&isBusy](std::size_t i) { return !isBusy(i); }));
    std::erase_if(shownOrder, isBusy);
    std::vector<bool> isShown(ministerList.size(), false);
    for (const std::size_t i : shownOrder) isShown[i] = true;
    // The revivable ones join, in list order, where the free and revivable ones end.
    std::vector<std::size_t> revivable;
    for (std::size_t i = 0; i < ministerList.size(); ++i) {
        if (ministerList[i].state != MINISTER_STATE::CAN_REVIVE || isShown[i]) continue;
        revivable.push_back(i);
        isShown[i] = true;
    }
    // Continuing that example, minister 5 coming back as revivable gives 4, 2, 5, 7, and the
    // boundary moves to 3.
    shownOrder.insert(shownOrder.begin() + static_cast<std::ptrdiff_t>(revivableEnd), revivable.begin(),
                      revivable.end());
    revivableEnd += revivable.size();
    for (std::size_t i = 0; i < ministerList.size(); ++i) {
        if (ministerList[i].state == MINISTER_STATE::REVIVE_MAX && !isShown[i]) shownOrder.push_back(i);
    }
    rebuildItems();
}

// Items are stored by their place in `shownOrder`. A change of order gives places to other
// ministers, so the old items are thrown away and those in reach are drawn again.
void FightView::rebuildItems() {
    for (auto& [place, item] : items) item.group.remove();
    items.clear();
    if (panelScroll) panelScroll->setScrollWidth(itemSpacing * static_cast<double>(shownOrder.size()));
    makeItemsInReach();
    allDispatchTip.setVisible(shownOrder.empty());
}

void FightView::makeItemsInReach() {
    if (!panelScroll || !scrollContent) return;
    const Rect sight = panelScroll->visibleArea();
    const double reach = ui::reachInLengths * sight.width;
    // Clamped at 0 before the conversion, since the reach may extend left of the first item. A
    // stretch from 400 to 1000 gives places 2 to 5: 400 / 190 rounded down is 2, and 1000 / 190
    // rounded up is 6, which is excluded.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor((sight.left() - reach) / itemSpacing)));
    const auto last = static_cast<std::size_t>(std::max(0.0, std::ceil((sight.right() + reach) / itemSpacing)));
    for (std::size_t k = first; k < std::min(last, shownOrder.size()); ++k) {
        // Items already made are kept, also when they scroll out of reach; `rebuildItems` is what
        // removes them.
        if (items.contains(k)) continue;
        Item item{
            .group = display::newGroup(scrollContent).at(itemSpacing / 2 + itemSpacing * static_cast<double>(k), 100),
            .ministerId = ministerList[shownOrder[k]].ministerId};
        drawItem(item);
        items.emplace(k, item);
    }
}

// Draws the state as it is now. Later changes show up because the updates of the order rebuild the
// items.
void FightView::drawItem(Item& item) {
    const DispatchMinister* minister = findMinister(item.ministerId);
    if (!minister) return;
    const Group group = item.group;
    const int id = minister->ministerId;
    const Group portrait = headMod::newMinisterSquareHead(group, {.ministerId = id,
                                                                  .width = itemWidth,
                                                                  .isNotChangeMinister = true,
                                                                  .isNotNobility = true,
                                                                  .isNotStrongTimes = true});
    const std::string counter = text::cat(minister->reviveTimes, "/", reviveCosts.size());
    uiMod::newText(group, {counter, 22, "newColor1"}).anchor(0, 0.5).at(-itemWidth / 2 + 8, -itemWidth / 2 + 16);
    ui::newSprite9Image(
        {.group = group, .path = "assets/unpack/box_new/strength_box.png", .width = itemWidth, .height = 34})
        ->root.at(0, itemWidth / 2 + 18);
    uiMod::newText(group, {numlib::formatYiWanNZ(minister->fightValue), 22, "newColor1"})
        .anchor(0.5, 0.5)
        .at(0, itemWidth / 2 + 18);
    switch (minister->state) {
        case MINISTER_STATE::FREE: {
            const Widget<ui::Sprite9Image> glow = ui::newSprite9Image(
                {.group = group, .path = "assets/unpack/light/light19.png", .width = 176, .height = 176});
            // It blinks until the minister is dispatched, as its design has it; the rest check knows.
            animations::apply18({.target = glow->root, .hideAlpha = 0.1});
            // The glow is the touch target, so only a free minister can be dispatched by a tap.
            uiMod::touchDelegate(glow->root, guard([this, id] { dispatchOne(id); }));
            break;
        }
        case MINISTER_STATE::CAN_REVIVE:
            func::fillGrey(portrait);
            myWidget::newButton(group, {.normal = 18,
                                        .label = {text::cat(reviveCost(*minister))},
                                        .iconPath = "assets/unpack/icon/icon_gold.png",
                                        .width = 150,
                                        .height = 50,
                                        .onRelease = guard([this, id] { askRevive(id); })})
                ->root.at(0, 40);
            break;
        case MINISTER_STATE::REVIVE_MAX:
            func::fillGrey(portrait);
            display::newRect(group, itemWidth, 44).setFillColor({0, 0, 0, 0.6});
            uiMod::newText(group, {"已达复活上限", 22, "newColor1"}).anchor(0.5, 0.5);
            break;
        // Both methods that build the order leave busy ministers out, so there is nothing to draw.
        case MINISTER_STATE::BUSY: break;
    }
}

void FightView::onMinisterFought(int ministerId) {
    DispatchMinister* minister = findMinister(ministerId);
    if (!minister) return void(func::prompt("刷新大臣列表出错"));
    // With three costs, a minister revived three times has reached the limit, while one revived
    // twice can come back once more.
    minister->state =
        minister->reviveTimes >= std::ssize(reviveCosts) ? MINISTER_STATE::REVIVE_MAX : MINISTER_STATE::CAN_REVIVE;
    incrementalUpdate();
}

void FightView::dispatchOne(int ministerId) {
    callAction(&Action::dispatchMinister, DispatchOptions{.isOneKey = false, .ministerId = ministerId},
               guard([this, ministerId] {
                   // The state changes only in this callback, so until then the minister stays in
                   // the panel as free.
                   DispatchMinister* minister = findMinister(ministerId);
                   if (!minister) return;
                   minister->state = MINISTER_STATE::BUSY;
                   incrementalUpdate();
               }));
}

// Both buttons dispatch: confirming sends the strongest first, and the cancel button sends the
// weakest first.
void FightView::oneKeyDispatch() {
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提  示"},
                               .container = {.text = "请圣上选择一键派遣顺序", .color = "newColor4"},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .confirmLabel = {.text = "强臣先行"},
                               .cancelLabel = {.text = "弱臣先行"},
                               .okListener = guard([this] { sendOneKey(false); }),
                               .cancelListener = guard([this] { sendOneKey(true); })});
}

void FightView::sendOneKey(bool isAscendingDispatch) {
    // With nobody free, a prompt is shown and no request is sent.
    if (std::ranges::none_of(ministerList, [](const auto& m) { return m.state == MINISTER_STATE::FREE; }))
        return void(func::prompt("无可出战大臣"));
    callAction(&Action::dispatchMinister, DispatchOptions{.isOneKey = true, .isAscendingDispatch = isAscendingDispatch},
               guard([this] {
                   // The callback names no ministers, so all that are free at this moment are
                   // marked busy.
                   for (DispatchMinister& minister : ministerList) {
                       if (minister.state == MINISTER_STATE::FREE) minister.state = MINISTER_STATE::BUSY;
                   }
                   fullSort();
               }));
}

void FightView::askRevive(int ministerId) {
    const DispatchMinister* minister = findMinister(ministerId);
    if (!minister) return;
    // When this returns true, the revival goes ahead without asking; the price box is for the
    // other case.
    if (logicMod::isShowDesertDungeonBossGoldTip()) return revive(ministerId);
    const auto box = popupMod::createCostGoldBox({.parent = root,
                                                  .style = 4,
                                                  .sTitle = "恢  复",
                                                  .sContent = "复活？",
                                                  .needGold = reviveCost(*minister),
                                                  .offsetY = -30,
                                                  .okListener = guard([this, ministerId] { revive(ministerId); })});
    const Group row = display::newGroup(box->content).at(0, 60);
    gameUiMod::createCheckBox(row, {.label = {"今日不再提醒", 24, "newColor4"},
                                    .onCheck =
                                        [](bool isChecked) {
                                            // Takes effect as soon as the box is ticked, whether
                                            // or not the revival is then confirmed. Unticking does
                                            // not undo this call; it only saves the flag as false.
                                            if (isChecked) logicMod::setDesertDungeonBossGoldTipTime();
                                            oneKeyRecordMod::requestSaveCheckBox(
                                                {.name = revivePromptKey, .flag = isChecked, .netErrorCallBack = [] {
                                                     func::prompt("复活元宝消耗提醒设置保存失败，请重试");
                                                 }});
                                        }})
        ->root.at(-80, 0);
}

void FightView::revive(int ministerId) {
    callAction(&Action::reviveMinister, ministerId, guard([this, ministerId] {
        DispatchMinister* minister = findMinister(ministerId);
        if (!minister) return;
        // Moves on to the next entry of `reviveCosts`, so the price is a different one after the
        // next fight, or the limit is reached.
        ++minister->reviveTimes;
        minister->state = MINISTER_STATE::FREE;
        incrementalUpdate();
        // Apart from building the panel, this is the one place where the gold shown is redrawn.
        showGold();
    }));
}

}
