// The fairyland's main view: the lake and its lotus, the period, the two draws with their ticket counters, the grand
// prizes, the strip of draw-count stages, the buttons of the shop, the pool and the history, and the notice ticker.
#pragma once

#include "engine/motion/skeleton.hpp"
#include "host/kit/myWidget.hpp"
#include "old_scenes/fairyland/action.hpp"
#include "old_scenes/fairyland/component.hpp"
#include "scenes/frame/activityView.hpp"

namespace fairyland {

class StageStrip;

class MainView : public ActivityView<Action> {
public:
    /// The frame and the animations, which show until the server has answered.
    MainView(Group parent, Delegate<Action> delegate, int themeId);

    void load();
    void enterAwardStage();
    /// Blocks the screen for the lotus's dance, then calls back unless the screen is gone.
    void showLotteryEffect(int isTen, Fn<void()> funcCallBack);
    void addNoticeData(const std::vector<Notice>& rows);
    /// The newest notices that the ticker can show of one batch.
    std::size_t noticeRoom() const;
    void createLotteryNoticeView(const NoticePage& page);
    /// The tickets held against each draw's cost.
    void refreshCounters();

private:
    void addButtons();
    void addDrawArea();
    void addBalls();
    void draw(int isTen);
    void showResult(int isTen, const Awards& reward);
    void showShopDot();

    int themeId = 1;
    Group gView;
    Group gContent;
    Group gCounters;
    Text txtTime;
    Skeleton lotus;
    Object touchLayer;
    Widget<myWidget::Button> shopButton;
    Ref<StageStrip> gAchievement;
    Ref<NoticeTip> gNoticeTip;
    Rect area;
    AwardTuple itemTicket;
};

}
