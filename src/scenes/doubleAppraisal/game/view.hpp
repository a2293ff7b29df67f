// The appraisal board: the chapter panel, the grid of boxes, the free keys or the payment choice, the team strip,
// and the effects of a reveal.
#pragma once

#include <map>

#include "host/kit/gameUi/board.hpp"
#include "scenes/doubleAppraisal/game/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace gameUiMod {
class CheckBox;
class ProgressBar;
}

namespace doubleAppraisal::game {

class BoardView : public ActivityView<Action> {
public:
    /// It reads the model for every drawing; it writes nothing into it.
    BoardView(Group parent, Delegate<Action> delegate, const BoardModel& model);

    void createChapterMap(bool isEffect);
    void updateChapterMap();
    void updateProgress(Count curProgress, Count maxProgress);
    void updateBaseInfo();
    void updateDifficulty(int difficulty, Count chapterId);
    void updateVipCard(bool hasCard);
    void updateTeamList();
    void showFlyAppraisalValue(int posX, int posY, const ItemData& itemData, Fn<void()> onComplete);
    void onFlyVipCardEffect(Position vipCardPos, Fn<void()> listener);
    /// The keys that the teammate gave arrive one by one in front of the row.
    void updateAppraisalInfo(Object awardsKey, Object animMaskLayer);

    /// After a reveal: everything but the progress bar.
    void showRevealed();
    /// A new chapter: the grid drops in, and the panels follow the model.
    void showChapter();

    void createPassRewardView(const ChapterRewards& chapterRewards, Fn<void()> listener);
    void createAppraisalPreviewView(const Preview& preview);
    void createBuyAppraisalView(int posX, int posY);
    void createCheckBoxView();

private:
    struct Cell {
        Group group;
        Object closed;
        Group gem;
        std::optional<int> type;
    };

    void addChapterInfo();
    void addBaseInfo();
    void addTeamStrip();
    void showExitPrompt();
    void drawCell(Cell& cell, const Box& box, bool isBuilding);
    Point cellPoint(int posX, int posY) const;
    void choosePayment(bool isKey, bool isSelected);

    const BoardModel& model;
    Widget<gameUiMod::Board> gView;
    Group gMapLayer, gChapterMap, gRows;
    Group gChapterInfo, gBaseInfo, gTeamList;
    Widget<gameUiMod::ProgressBar> progress;
    std::optional<Count> shownProgress;
    Widget<myWidget::Button> imgVipCard;
    Shape maskLayer;
    Text txtKeysNum, txtGoldNum, txtStage;
    Group stars, keyRow, payment;
    Widget<gameUiMod::CheckBox> keyBox, goldBox;
    Text keyPrice, goldPrice;
    std::map<int, std::map<int, Cell>> cells;
    struct Seat {
        Group head;
        Widget<myWidget::Button> teamButton;
        Text name;
        Text appraised;
        Text score;
    };
    std::vector<Seat> seats;
};

}
