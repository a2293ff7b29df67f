// All that the chapter map, its details dialog and the rank and achievement views may ask of their scene.
#pragma once

#include "scenes/desertDungeon/arabTheme/chapter/model.hpp"

namespace desertDungeon::arabChapter {

struct Action {
    virtual void goMain() = 0;
    /// True: the next page, above.
    virtual void switchPage(bool isUp) = 0;
    virtual void showChapterDetails(const ChapterData& chapter) = 0;
    virtual void startExplore() = 0;
    virtual void checkFriend(const std::vector<ChapterFriend>& curChapterFriends, Group gChapterFlag) = 0;
    virtual void createRoleList(Group gChapterFlag, const std::vector<ChapterFriend>& curChapterFriends) = 0;
    virtual void createRoleInfo(const Json& roleId) = 0;
    virtual ResetStatus checkResetBtnStatus() = 0;
    virtual int getMaxChapter() = 0;
    virtual void resetChapter(Fn<void()> funcCallBack) = 0;
    virtual void enterRank() = 0;
    virtual void enterAchievement() = 0;
    virtual void getAchievement(int id, Count progress, const Awards& rewards, Fn<void()> listener) = 0;
};

}
