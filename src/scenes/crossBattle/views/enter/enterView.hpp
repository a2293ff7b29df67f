// The hub's screen: the own area on the left, the enemy on the right, the phase line, the billboard and the buttons.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/crossBattle/animation.hpp"
#include "scenes/crossBattle/views/enter/action.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace crossBattle::enter {

class SortieButton;

struct LoadOptions {
    HubRecord data{};
    std::optional<int> dialogType{};
    std::optional<int> ministerId{};
};

class EnterView : public ActivityView<Action> {
public:
    EnterView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model,
              std::shared_ptr<Animation> animation, bool isEnterAni);

    void load(const LoadOptions& options);
    /// The scores and the cycle's result, as a refresh brings them.
    void updateView(const HubRecord& record);
    void updateActivityView(const HubRecord& record);
    /// The march to a sortie takes the billboard away.
    void removeBill();

private:
    struct Side {
        double x = 0;
        Group areaG, flagG, scoreG;
        Object flag;
        Timer counting;
    };

    void addFrame();
    void addBattleLine(Group parent, bool isSettling);
    void addFightEntryObjects();
    void playEntrance();
    void addPhaseLine(const HubRecord& record);
    void startCountdown(const HubRecord& record);
    void addButtons(const HubRecord& record);
    void addAreas(const HubRecord& record);
    void addBill(const HubRecord& record);
    void addFlags();
    void addVersus();
    void showScore(Side& side, Count score, Count& remembered, bool isEnemy);
    void showTaunt();
    void showSettling();
    void showMvp(const MvpInfo& mvp);
    void showEndView();
    void showDialog(int dialogType, int ministerId);
    void showGrade(int titleType);

    Group noticeRow(const Notice& notice, std::optional<int> number);
    void expandBill(Group page, Size size);
    void addNoticeView(const NoticePage& page);

    std::shared_ptr<const Model> model;
    std::shared_ptr<Animation> animation;
    bool isEnterAni = false;
    HubRecord record;

    Widget<gameUiMod::Board> board;
    Image backdrop;
    Group gBack, gMiddle, gTop, gContent, gResult, gDialog, gGrade, gRandBox;
    Shape mask;
    Widget<gameUiMod::Billboard> gBill;
    Ref<ui::PagedList> noticeList;
    std::vector<Notice> tNotice;
    Group phaseLine, phaseText;
    Side own, enemy;
    Widget<myWidget::Button> btnBattleInfo, btnChallenge;
    Ref<SortieButton> btnSortie;
    Timer boxTimer, cdTimer;
    /// The hub record, every 6 s without waiting for the last reply; it ends with the content group that it began
    /// with.
    static constexpr Millis pollEvery = 6000;
    Poll updateTimer{Pace::overlapping, pollEvery};
    Count remaining = 0;
};

}
