/*
 * Runs a visit to the desert boss, opening the views and passing their wishes on to the model. A
 * visit starts with the fight, or with the ranking poll if the fight has ended; the polled record
 * then decides between the box screen and the rankings. Views call the scene through its action
 * methods, and the model sends the requests. The scene keeps handles to the views that run timers,
 * because destroy must stop them.
 */
#include "scenes/desertDungeon/bossTheme/scene.hpp"

#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/desertDungeon/bossTheme/views/activityAwardView.hpp"
#include "scenes/desertDungeon/bossTheme/views/fightView.hpp"
#include "scenes/desertDungeon/bossTheme/views/rankView.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/frame/outcomes.hpp"

// A failed Enter or Refresh leaves for the hub once its pop-up is confirmed; other failures change nothing.
namespace desertDungeon::boss {

// Read anew at each call, so requests follow the switch as it stands, while create stores the
// answer once in isCurrentBoxView for the box screens.
bool BossScene::isKillerCave() { return logicMod::getKgState("desertBossKillerCave") == 1; }

// The flags and fightState must be in place before the last two steps: newBoxView reads
// isCurrentBoxView, and enterFight hands fightState to the view.
void BossScene::create() {
    const Json& fields = hostFields(params());
    model->isCrossBoss = mappings::readFlag(fields["isCrossBoss"]);
    model->isOpenCrossBoss = mappings::readFlag(fields["isOpenCrossBossFunction"]);
    isCurrentBoxView = isKillerCave();
    fightState = std::make_shared<FightState>();
    musicMod::playMusic("common", "fight");
    if (mappings::readFlag(fields["isBossFightEnd"])) return showRankOrCrossBox({});
    enterFight();
}

// boxViews also holds the placeholders removed after a poll, hence the null test before each
// destroy.
void BossScene::destroy() {
    model->myBossResult.endVisit();
    if (fightView) fightView->destroy();
    for (const Ref<CrossBoxScreen>& box : boxViews) {
        if (box) box->destroy();
    }
    if (rankView) rankView->stopCountdown();
}

void BossScene::resumeScene() {
    model->serverStartFoughtQueueId.reset();
    if (fightView) fightView->resumeFight();
}

void BossScene::goBack() {
    convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON);
    musicMod::stopMusic(true);
}

void BossScene::enterFight() {
    fightView = FightView::init(view(), this, fightState);
    model->request_fight(std::nullopt,
                         {guard([this](const FightRecord& record) {
                              if (!record.isBossFightEnd) {
                                  if (fightView) fightView->load(record);
                                  return;
                              }
                              // The blood left tells the outcome: an ended cross-server fight with
                              // bossCurBlood 1 reads as escaped, with 0 as defeated. A local boss
                              // ends without a prompt.
                              if (record.isCrossBoss)
                                  func::prompt(record.bossCurBlood > 0 ? "跨服首领已逃跑" : "跨服首领已被击败");
                              showRankOrCrossBox({});
                          }),
                          guard([this] { goBack(); })});
}

// Starts over for the cross-server boss: the flag is set and the old queue id cleared before
// enterFight sends its request, the old view is stopped before its root goes, and a new FightState
// keeps the local fight's data out.
void BossScene::enterCrossFight() {
    model->isCrossBoss = true;
    model->serverStartFoughtQueueId.reset();
    if (fightView) {
        fightView->destroy();
        fightView->root.remove();
    }
    fightState = std::make_shared<FightState>();
    enterFight();
}

// The caller's onFail is kept and chained ahead of goBack, so the view can react before the scene
// is left.
void BossScene::refreshFight(std::optional<Count> clientFoughtQueueId, Outcome<FightRecord> outcome) {
    outcome.onFail = inTurn(std::move(outcome.onFail), guard([this] { goBack(); }));
    model->request_refresh(clientFoughtQueueId, true, std::move(outcome));
}

void BossScene::dispatchMinister(const DispatchOptions& options, Fn<void()> funcCallBack) {
    model->request_dispatchMinister(options, {funcCallBack});
}

void BossScene::reviveMinister(int ministerId, Fn<void()> funcCallBack) {
    model->request_reviveMinister(ministerId, {funcCallBack});
}

Ref<CrossBoxScreen> BossScene::newBoxView() {
    Ref<CrossBoxScreen> box = isCurrentBoxView ? createCrossBoxView(view(), this) : createCrossBoxViewOld(view(), this);
    boxViews.push_back(box);
    return box;
}

// An unloaded box screen covers the view during the poll and is taken away when the record
// arrives. cleanFightView runs at that moment too, not at the call, so the fight stays underneath
// until there is something to replace it.
void BossScene::showRankOrCrossBox(Fn<void()> cleanFightView) {
    const Ref<CrossBoxScreen> placeholder = newBoxView();
    const auto onRank = guard([this, placeholder, cleanFightView](const RankRecord& record) {
        func::tryCall(cleanFightView);
        if (placeholder) {
            placeholder->destroy();
            placeholder->root.remove();
        }
        // The callback holds its own share of the model instead of the scene, so paying the
        // rewards does not need the scene to be alive.
        component::showMyLastAttackBossResult(
            record.myBossRewardData, [model = model](const Awards& rewards) { model->myBossResult.pay(rewards); });
        if (isShowCrossBoxView(record.localBossData, record.crossBossData)) return showCrossBox(record);
        showRank(record);
    });
    const auto onOvertime = guard([this] {
        popupMod::createPromptBox({.parent = mainPopupGroup(),
                                   .style = 4,
                                   .label = {"提  示"},
                                   .container = {.text = "请求超时,请稍后重试!", .color = "newColor4"},
                                   .buttonType = popupMod::Buttons::confirm,
                                   .okListener = guard([this] { goBack(); }),
                                   .closeListener = guard([this] { goBack(); })});
    });
    if (isKillerCave()) return model->request_rank(onOvertime, {onRank});
    model->request_rankOld(onOvertime, {onRank});
}

void BossScene::showRank(const RankRecord& record) {
    rankView = RankView::init(view(), this);
    rankView->load(record);
}

// After a poll the placeholder is already gone, so the record gets a screen of its own.
void BossScene::showCrossBox(const RankRecord& record) {
    const Ref<CrossBoxScreen> box = newBoxView();
    box->load(record);
}

// Both commands deliver Json, so one method serves both screens; opening a box gives differing
// result types and therefore has a method for each.
void BossScene::refreshWatchCrossBox(Fn<void(const Json& boxes)> funcCallBack) {
    if (isKillerCave()) return model->request_refreshWatchCrossBox({funcCallBack});
    model->request_refreshWatchCrossBoxOld({funcCallBack});
}

void BossScene::openCrossBox(int boxId, Fn<void(const OpenBoxResult&)> funcCallBack) {
    model->request_openCrossBox(boxId, {funcCallBack});
}

void BossScene::openCrossBoxOld(Fn<void(const OpenBoxOldResult&)> funcCallBack) {
    model->request_openCrossBoxOld({funcCallBack});
}

// A submitted cave game that brought no boxes, a reply without `Body` or a quiet refusal too, closes the cave.
void BossScene::killerOpenCrossBox(Count score, Fn<void(const KillerResult&)> funcCallBack, Fn<void()> errorAfter) {
    model->request_killerOpenCrossBox(score,
                                      failingAtEnd<KillerResult>(std::move(funcCallBack), std::move(errorAfter)));
}

void BossScene::killerOpenCrossBoxOld(Count score, Fn<void(const Json& box)> funcCallBack, Fn<void()> errorAfter) {
    model->request_killerOpenCrossBoxOld(score, failingAtEnd<Json>(std::move(funcCallBack), std::move(errorAfter)));
}

void BossScene::getScoreCfg(Fn<void(const std::vector<ScoreThreshold>&)> funcCallBack) {
    model->request_scoreCfg({funcCallBack});
}

// The view opens empty and is filled by the reply if it is still there. Its delegate stays empty
// because the view makes no calls through it.
void BossScene::showActivityAward() {
    const Ref<BossAwardView> awardView = BossAwardView::init(view(), Delegate<desertDungeon::Action>{});
    const auto onRewards = guard([awardView](const RewardRecord& rewards) {
        if (awardView) awardView->load({rewards.isShowCrossTab, rewards.localReward, rewards.crossReward});
    });
    if (isKillerCave()) return model->request_award({onRewards});
    model->request_awardOld({onRewards});
}

}
