// The single-player chapters: the chapter map, the details of the current chapter, the resets, the rank and the
// achievements, and the way into the game.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/view.hpp"

namespace desertDungeon::arabChapter {

class ChapterScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    /// An app resume changes nothing here.
    void resumeScene() override {}

    void goMain() override;
    void switchPage(bool isUp) override;
    void showChapterDetails(const ChapterData& chapter) override;
    void startExplore() override;
    void checkFriend(const std::vector<ChapterFriend>& curChapterFriends, Group gChapterFlag) override;
    void createRoleList(Group gChapterFlag, const std::vector<ChapterFriend>& curChapterFriends) override;
    void createRoleInfo(const Json& roleId) override;
    ResetStatus checkResetBtnStatus() override { return model->checkResetBtnStatus(); }
    int getMaxChapter() override { return model->resetLevelNode; }
    void resetChapter(Fn<void()> funcCallBack) override;
    void enterRank() override;
    void enterAchievement() override;
    void getAchievement(int id, Count progress, const Awards& rewards, Fn<void()> listener) override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    Ref<ChapterView> chapterView;
    Group detailsView;
};

}
