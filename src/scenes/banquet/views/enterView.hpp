// The first screen of the banquet: the three kinds on their boards, the buttons to the other screens, the sprint's
// countdown and the banquet chat. Holding a banquet and the lists of banquets are built in its content, so that a
// reload removes them.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace banquet {

class EnterView : public ActivityView<Action> {
public:
    /// The background alone, until the enter reply is there.
    EnterView(Group parent, Delegate<Action> delegate);

    /// From the model, at the first entry and at every re-entry.
    void load();

    // Holding a banquet.
    void selectBanquestType(int type);
    void invateListView(const BanquetCfg& cfg, Group selection);
    void holdBanquetPop(const BanquetCfg& cfg, std::vector<Group> toRemove);
    struct Enough {
        bool isEnough = true;
        std::string names;  ///< the short ones, each in 【】
    };
    static Enough isEnough(const Awards& materials);

    // The lists.
    void joinBanquestList(const std::vector<Banquet>& rows);
    void createMyBanquetList(const MyBanquets& lists);
    void addGrandPager(Group page, const std::vector<Banquet>& list, Fn<void(const Banquet&)> enterRow);

    bool isSprint = false;
    Count sprintLeftTime = 0;

private:
    void createBg();
    void createTopTips();
    void createBtns();
    void createEndPop();
    void timerListener();
    void updateApplyBtnVisible();
    void showMyBanquetBtnRed();
    void onClose();
    /// The refusals that every hold button shares; true when holding may go on.
    bool passesHoldCheck() const;

    void addFamilyCards(Group selection, const std::vector<BanquetCfg>& list);
    void addNightCards(Group selection, const std::vector<BanquetCfg>& list);
    void addGrandCards(Group selection, const std::vector<BanquetCfg>& list);
    void addMaterials(Group card, const Awards& materials, Point first, double pitch);

    Group group;
    /// "Banquet.MainUpdate", without waiting for the last reply.
    static constexpr Millis pollEvery = 1000;
    Poll updateTimer{Pace::overlapping, pollEvery};
    Timer tmrBanguet;
    bool isInvited = false;
    Count endNum = 0;
    Widget<myWidget::Button> applyBtn;
    Widget<myWidget::Button> myBanquetBtn;
};

}
