/*
 * Connects the pillar fight's views with its model: views call the scene through a delegate, the
 * scene sends the request and passes the outcome back. The first entry reply fills the area view
 * and starts the poll, which from then on refreshes the area and sends the count to an open fight
 * view. When the entry, a refresh or the poll fails, the scene returns to the main catastrophe
 * scene. Callbacks that must work without the scene hold the model itself by shared pointer.
 */
#include "scenes/catastrophe/buyAndFight/scene.hpp"

#include <algorithm>

#include "host/kit/gameUiMod.hpp"
#include "lib/func/events.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/catastrophe/buyAndFight/view.hpp"
#include "scenes/catastrophe/main/rankView.hpp"
#include "scenes/catastrophe/main/rewardView.hpp"
#include "scenes/frame/outcomes.hpp"
#include "scenes/frame/polls.hpp"

namespace catastrophe {

void FightScene::create() {
    model = std::make_shared<FightModel>();
    // The model takes over the given record itself, not a copy, so kills, repairs and stones
    // counted here also show for its other holders. This comes before the first request, whose
    // reply writes into the record. Without one the model keeps its own empty record.
    if (const auto* given = params().find<FightParams>(); given && given->activeData)
        model->activeData = given->activeData;
    areaView = makeView<AreaView>(view(), this);
    enter();
    musicMod::playMusic("catastrophe", "bgm");
}

void FightScene::destroy() { poll.stop(); }

void FightScene::goBack() { convertMod::gotoScene(Scene::SCENE_CATASTROPHE); }

// The poll starts only after a successful first entry, since that reply sets the interval it runs
// at.
void FightScene::enter() {
    model->request_enter({.onSuccess = guard([this] {
                              areaView->load();
                              loopEnter();
                          }),
                          .onFail = guard([this] { goBack(); })});
}

void FightScene::loopEnter() {
    // The period is the first entry reply's; a tick that finds the last poll still out sends nothing.
    poll.keepGateIn(model->loopIsBack);
    poll.start(*this, model->requestInterval, [this] {
        model->request_loopEnter(poll.turn<>(
            [this] {
                if (areaView) areaView->updateArea();
                // Empty while there is no area view or no fight open; the poll then ends its turn
                // after updating the area.
                const Ref<FightView>& open = areaView ? areaView->fightBox : Ref<FightView>{};
                if (!open) return Poll::rest;
                const auto& goblins = model->enterData.goblinInfo;
                const auto shown = std::ranges::find(goblins, open->goblinId, &Goblin::id);
                // The beast is looked up by id, so the order of the list doesn't matter. If its
                // grade is missing from the reply, no event goes out and the fight view keeps its
                // count.
                if (shown != goblins.end()) func::dispatchEvent(events::catastropheMonsterNum, shown->remainNums);
                return Poll::rest;
            },
            [this] {
                goBack();
                return Poll::rest;
            }));
    });
}

// Fetches the same data as enter() but starts no poll, because the one from the first entry is
// still running. The columns are redrawn too, which the poll doesn't do.
void FightScene::refresh() {
    model->request_enter({.onSuccess = guard([this] {
                              if (!areaView) return;
                              areaView->updateColumns(model->activeData->columnInfo);
                              areaView->updateArea();
                          }),
                          .onFail = guard([this] { goBack(); })});
}

// Returns copies put together from the record and the entry data. A view that needs later changes
// has to call this again.
FightData FightScene::getData() {
    const ActiveData& record = *model->activeData;
    return {.activityTime = record.activityTime,
            .killMonsterCount = record.killMonsterCount,
            .rewardRedPoint = record.rewardRedPoint,
            .columnInfo = record.columnInfo,
            .repairStoneItem = record.repairStoneItem,
            .goblinInfo = model->enterData.goblinInfo};
}

void FightScene::enterRank() {
    model->request_enterRank(
        {.onSuccess = guard([this](const RankRecord& record) { makeView<RankView>(view(), record); })});
}

void FightScene::enterReward() {
    model->request_enterReward({.onSuccess = guard([this](const RewardRecord& reply) {
                                    // The reply is const, so a copy is made to carry the close
                                    // listener.
                                    RewardRecord record = reply;
                                    // Holds the model and not the scene. The new entry also brings
                                    // the reward red point up to date before the view is removed.
                                    record.closeListener = [keptAlive = model](Fn<void()> remove) {
                                        // The view closes at the entry's end, whatever its outcome.
                                        keptAlive->request_enter({.onEnd = remove});
                                    };
                                    makeView<RewardView>(view(), Delegate<RewardAction>(this), record);
                                })});
}

// Makes the callback shared by both kinds of reward: it shows what was received and then runs the
// caller's own callback, if there is one.
Fn<void(const Awards&)> FightScene::showClaimed(Fn<void()> funcCallBack) {
    return guard([this, funcCallBack](const Awards& rewards) {
        gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
        func::tryCall(funcCallBack);
    });
}

void FightScene::getReward(Fn<void()> funcCallBack) {
    model->request_getReward({.onSuccess = showClaimed(funcCallBack)});
}

void FightScene::getAchievementReward(int id, Fn<void()> funcCallBack) {
    model->request_getAchievementReward(id, {.onSuccess = showClaimed(funcCallBack)});
}

void FightScene::enterFight(int id, Fn<void(const FightEntry&)> onSuccess, Fn<void()> onFail) {
    model->request_enterFight(
        id, {.onSuccess = guard([onSuccess](const FightEntry& entry) { func::tryCall(onSuccess, entry); }),
             .onFail = onFail});
}

// The list isn't passed to the callback; the caller gets it in order from sortMinisterList().
void FightScene::selectMinister(int id, Fn<void()> onSuccess) {
    model->request_ministers(id, {.onSuccess = onSuccess});
}

void FightScene::reviveMinister(int ministerId, Fn<void()> onSuccess) {
    model->request_reviveMinister(ministerId, {.onSuccess = onSuccess});
}

void FightScene::attack(int id, int ministerId, Fn<void(const AttackResult&)> onSuccess, Fn<void()> onFail) {
    // A fight that brought no result, a reply without `Body` or a quiet refusal too, frees the fight button.
    model->request_attack(id, ministerId, failingAtEnd<AttackResult>(std::move(onSuccess), std::move(onFail)));
}

// The callback keeps the model alive and isn't guarded by the scene, so a repair the server has
// accepted is recorded even if the scene has closed meanwhile.
void FightScene::repair(Fn<void(const Awards&)> onSuccess) {
    model->request_useRepairItem({.onSuccess = [keptAlive = model, onSuccess](const Awards& rewards) {
        auto& columns = keptAlive->activeData->columnInfo;
        // Pillars are marked in list order: with the first two of four repaired, the third is
        // next. When none is left, nothing is marked and onSuccess still runs.
        const auto next = std::ranges::find(columns, false, &Column::isMyRepair);
        if (next != columns.end()) next->isMyRepair = true;
        func::tryCall(onSuccess, rewards);
    }});
}

}
