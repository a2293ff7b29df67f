/*
 * Connects the dungeon's views to its model. create rebuilds the state from the enter reply passed
 * as a scene parameter, joins it with the configuration entry and opens the main view. The views
 * then call back through Action, and each call becomes a request, a further view or a change of
 * scene.
 */
#include "scenes/commonDungeon/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "scenes/commonDungeon/config.hpp"
#include "scenes/commonDungeon/views/mainView.hpp"
#include "scenes/commonDungeon/views/rankView.hpp"
#include "scenes/commonDungeon/views/rewardView.hpp"

// A refused or failed request changes nothing: the pipeline's pop-up is the only report.
namespace commonDungeon {

void DungeonScene::create() {
    Json data = hostFields(params())["data"];
    if (!data.isObject()) data = Json::object();
    configDetail = commonDungeon::configDetail(data["dungeonType"].integer());
    // The enter reply carries no command names from here on, so they are put in from the
    // configuration before init reads them.
    data.set("cmd", configDetail["cmd"]);
    model->init(data);
    mainView = makeView<MainView>(view(), this, model, configDetail);
    mainView->reload();
}

void DungeonScene::goBack() { convertMod::gotoScene(static_cast<Scene>(configDetail["backSceneId"].integer(89))); }

void DungeonScene::goRank() {
    // The guard ties the callback to this scene, which may be gone when the reply comes.
    model->request_rank({guard([this](const std::vector<RankRow>& rankList) {
        makeView<DungeonRankView>(view(), rankList, configDetail["txtName"].string());
    })});
}

// The listener goes on as it is; the main view wraps it in its own guard.
void DungeonScene::goFight(Fn<void(const FightResult&)> listener) { model->request_fight({listener}); }

void DungeonScene::goAward(Fn<void()> refreshRedListener) {
    model->request_awardList({guard([this, refreshRedListener](const AwardListData& data) {
        makeView<RewardView>(view(), this, data, configDetail, refreshRedListener);
    })});
}

void DungeonScene::award(int awardType, Count progress, Fn<void(const Awards&)> onSuccess) {
    model->request_award(awardType, progress, {onSuccess});
}

void DungeonScene::oneKeyAward(int awardType, Fn<void(const Awards&)> onSuccess) {
    model->request_oneKeyAward(awardType, {onSuccess});
}

// The main view holds the same model, so its badge callback reads this value.
void DungeonScene::setAchievementRed(int achievementRed) { model->achievementRed = achievementRed; }

}
