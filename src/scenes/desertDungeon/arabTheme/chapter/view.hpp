// The chapter map: 14 flags a page on a map turned page by page, the reset button at the reset node, the power
// plate and the buttons of the rank and the achievements.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::arabChapter {

struct LoadData {
    std::vector<ChapterData> chapterDataList;
    int curChapterId = 0;
    double myPower = 0;
    int maxPage = 999;
    int curPage = 0;
};

/// Where flag k (from 1) of a page stands, in page units.
Point flagSlot(int k);

class ChapterView : public ActivityView<Action> {
public:
    static constexpr int eachPageCount = chaptersPerPage;

    ChapterView(Group parent, Delegate<Action> delegate);

    void load(const LoadData& data);
    void loadPageTurn(bool isUp, int isReset, const std::vector<ChapterData>& chapterDataList,
                      Fn<void()> onTurned = {});
    /// After a reset: the button's new state, the player's chapter, and the first page from its bottom.
    void afterReset(ResetStatus status, int curChapterId, const std::vector<ChapterData>& chapterDataList, int curPage,
                    int maxPage);
    Group createFriendListView(const std::vector<ChapterFriend>& curChapterFriends, Point listPos,
                               Fn<void(const Json& roleId)> checkFriendListener);
    void updateAchievementRedPoint(bool isShown);
    bool isTurning() const;

private:
    void createContent(Group content);
    void addResetButton(Group content, int slot);
    void pressReset();
    void createResetBox();

    Widget<gameUiMod::Board> gView;
    Ref<component::PageMap> pageMap;
    Text powerText;
    Widget<myWidget::Button> btnAchievement;
    Widget<myWidget::Button> resetButton;
    int curChapterId = 0;
    std::vector<ChapterData> curPageChapterDataList;
};

}
