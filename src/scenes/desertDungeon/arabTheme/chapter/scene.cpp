/*
 * Stands between the chapter map and the model: taps arrive through `Action`, are tested against
 * the model's state, and either end in a prompt or become a request. When a reply comes, the model
 * has already been updated, and the callback passes its fields on to the view. `create` fills the
 * model and builds the map, and `willShow` then loads the map from the model, so the two must run
 * in that order.
 */
#include "scenes/desertDungeon/arabTheme/chapter/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/views/achievementView.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/views/chapterDetailsView.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/views/rankView.hpp"
#include "store/role.hpp"

namespace desertDungeon::arabChapter {

void ChapterScene::create() {
    // The first page comes with the scene's parameters, in the layout of an enter reply, so no
    // request is sent on opening.
    model->init(hostFields(params()));
    chapterView = makeView<ChapterView>(view(), this);
}

void ChapterScene::willShow() {
    chapterView->load({.chapterDataList = model->chapterDataList,
                       .curChapterId = model->curChapterId,
                       .myPower = model->myPower,
                       .maxPage = model->maxPage,
                       .curPage = model->curPage.value_or(0)});
    chapterView->updateAchievementRedPoint(model->achievementRedPoint);
}

void ChapterScene::goMain() { convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON); }

void ChapterScene::switchPage(bool isUp) {
    // A turn asked for while the map slides would leave the model a page away from the screen.
    if (chapterView->isTurning()) return;
    // Pages count from 1. On page 1 a turn down gives 0 and is refused; with a `maxPage` of 3, a
    // turn up from page 3 gives 4 and is refused too.
    const int page = model->curPage.value_or(0) + (isUp ? 1 : -1);
    if (page <= 0) return void(func::prompt("前面无关卡"));
    if (page > model->maxPage) return void(func::prompt("已无后续关卡"));
    // The map turns after the reply, once the model's chapter list holds the new page. A failed
    // request therefore leaves the old page in place.
    model->requestEnterDesert(page,
                              {guard([this, isUp] { chapterView->loadPageTurn(isUp, 0, model->chapterDataList); })});
}

void ChapterScene::showChapterDetails(const ChapterData& chapter) {
    // The king level is tested first, so its prompt wins over the two below. After that just the
    // current chapter gets through: with `curChapterId` 5, ids 0 to 4 are passed and 6 onwards are
    // locked.
    if (gConfigure::kingLv() < chapter.needKinglv)
        return void(func::prompt(text::cat("君王等级", chapter.needKinglv, "级解锁")));
    if (chapter.id < model->curChapterId) return void(func::prompt("已通关"));
    if (chapter.id > model->curChapterId) return void(func::prompt("未解锁"));
    // The name is copied into the callback, since the reference to the chapter need not last until
    // the reply.
    model->requestChapterDetails(chapter.id, {guard([this, title = chapter.name](const ChapterDetails& details) {
                                     // Takes away the dialog of an earlier reply, so that two
                                     // quick taps do not leave two dialogs on top of each other.
                                     detailsView.remove();
                                     detailsView = makeView<ChapterDetailsView>(view(), this, title, details).root();
                                 })});
}

void ChapterScene::startExplore() {
    // Works out the window again for the current day, as the scene may have been open since before
    // midnight.
    model->resetArabStamp();
    if (!model->isInWindow(timeMod::getTime())) return void(func::prompt("副本未开启"));
    model->requestStartExplore(
        {[](const Json& enter) { sceneManager::gotoScene(desertArabGamePath, {.params = HostParams{enter}}); }});
}

void ChapterScene::checkFriend(const std::vector<ChapterFriend>& friends, Group gChapterFlag) {
    // The map calls this when its scroll to the flag has ended, which is some time after the tap,
    // so the view is tested again here.
    if (!view() || friends.empty()) return;
    if (friends.size() == 1) return createRoleInfo(friends.front().roleId);
    createRoleList(gChapterFlag, friends);
}

void ChapterScene::createRoleList(Group gChapterFlag, const std::vector<ChapterFriend>& friends) {
    // The flag sits inside the scrolled map and the bubble does not, so its position goes through
    // content coordinates into those of the scene's view.
    const Point at = view().contentToLocal(gChapterFlag.localToContent());
    chapterView->createFriendListView(friends, at, guard([this](const Json& roleId) { createRoleInfo(roleId); }));
}

void ChapterScene::createRoleInfo(const Json& roleId) {
    view().insert(commonLayer::createRoleInfoLayerNew({.roleId = roleId}));
}

// Two requests in a row: the reset itself, then an enter request that fetches the new chapter,
// page and list. The map is changed and `funcCallBack` is called after the second has succeeded,
// never between the two.
void ChapterScene::resetChapter(Fn<void()> funcCallBack) {
    model->requestResetChapter({guard([this, funcCallBack] {
        model->requestResetEnterDesert({guard([this, funcCallBack] {
            chapterView->afterReset(model->checkResetBtnStatus(), model->curChapterId, model->chapterDataList,
                                    model->curPage.value_or(0), model->maxPage);
            if (funcCallBack) funcCallBack();
        })});
    })});
}

void ChapterScene::enterRank() {
    model->requestEnterRank({guard([this] { makeView<RankView>(view(), this)->load(model->rankData); })});
}

void ChapterScene::enterAchievement() {
    model->requestEnterAchievement({guard([this] {
        // Without achievement data the dialog is loaded with an empty list.
        makeView<AchievementView>(view(), this)->load(model->achievementData.value_or(AchievementData{}));
        chapterView->updateAchievementRedPoint(model->achievementRedPoint);
    })});
}

void ChapterScene::getAchievement(int id, Count progress, const Awards& rewards, Fn<void()> listener) {
    // The red point is brought up to date before `listener` runs; if the request fails, neither
    // happens.
    model->requestGetAchievement(id, progress, rewards, {guard([this, listener] {
                                     chapterView->updateAchievementRedPoint(model->achievementRedPoint);
                                     if (listener) listener();
                                 })});
}

}
