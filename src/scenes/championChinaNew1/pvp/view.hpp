// The occupation screen of one tripod: the start, occupying and settlement panels with the protection mirror and
// the seven stars, the fight queues, the charge bars and ranking, the attack state and the dispatch view. One
// state for the whole screen; its parts are built in the files of this folder.
#pragma once

#include <unordered_set>

#include <map>

#include "engine/core/timer.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/ui/arrowView.hpp"
#include "scenes/championChinaNew1/pvp/action.hpp"
#include "scenes/championChinaNew1/pvp/heads.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::pvp {

class PvpView : public ActivityView<Action> {
public:
    /// Builds the empty screen (`init`).
    PvpView(Group parent, Delegate<Action> delegate, int tripodId);

    /// Builds every panel from the enter reply.
    void load();
    /// After every applied poll, and after the enter that follows an occupy.
    void update();
    void destroy();
    /// The start count-down; nothing until the start panel stands.
    void updateStartPvpCd();

private:
    // ---- Frame
    void configUI();
    Group createTopActivityCountDown();
    void cancelTmr(const std::string& key);
    /// Cancels the timer of that name and starts the new one in its place.
    void startTmr(const std::string& key, Timer timer);
    Count chargeMax() const;
    double chargeShare(Count charge) const;

    // ---- Start, occupying and settlement panels
    Group createOccupyBtn();
    Group createOccuping();
    Group createSettlementInfo();
    void createExchangeInfoFly();
    void useMirrorFlyWords();
    void showProtectAni(int kind);
    void cleanProtectAni(Count seconds);
    void showStartAni(int stars);
    void updateProtectCd(bool isUseItem, Count seconds);
    void selectShowIcon();
    void isShowMirror(bool isUseItem);
    void pressMirror();

    // ---- Heads and numbers
    Head createMinisterHead(Group parent, int camp, const Fighter& entry);
    void die(const Head& head, Millis delay = 750, Fn<void()> onComplete = {});
    void bump(const Head& head, Point aimPos, Millis delay = 500, bool isDie = false);
    void floatHead(const Head& head);
    void backOff(const Head& head, Millis delay = 650, bool isDie = false);
    Point homeOf(const Head& head) const;
    void createCenterFlyNums(int nums, double posY, Millis delay = 0);
    void createAddFlyNums(Count nums, double posY, Millis delay = 0);

    // ---- Fight animation
    Group createPvpFightAni();
    void updatePvpAni();
    void addHeads(int camp, const std::vector<Fighter>& sequence);
    void campPass(int camp, const std::vector<Head>& fallenAttackers, const std::vector<Head>& fallenDefenders, int dir,
                  Millis delay);
    void fadeQueue(std::vector<Head>& queue, Millis delay);

    // ---- Charge bar and ranking
    Group createMyUnionProgresss();
    Group createUnionProgress();
    void expandOrPackUpInfo(int curIsPack, Millis time = 150);
    void updateRoleProgress();
    struct RankRow;
    void updateRankInfo(const RankRow& row, const ProgressEntry& entry);
    Widget<gameUiMod::ProgressBar> createChargeBar(Group parent, Size size, std::string_view color);
    void setCharge(const Widget<gameUiMod::ProgressBar>& bar, Count charge) const;

    // ---- Occupation panel and attack state
    Group createOccupy();
    void updateOccupy();
    Group createAttackerOrDefender();
    void updateAttackState();

    // ---- Dispatch view
    Group createDispatchView();
    void updateMinisterList();
    void updateGoldNum();
    void updateItemNum();
    void updateBaGuaJing();
    void refreshMinisterList();
    void sortMinisterList();
    void refreshMinisterView();
    void refreshMinisterData();
    Group createMinisterItem(std::size_t position);
    void updateState(std::size_t position);
    /// Makes the items whose places have come near the strip's window.
    void makeItemsInReach();
    void updateTipImage();
    void oneKeyDispatch();
    void revive(int ministerId);

    const int tripodId;
    std::map<std::string, Timer> tTimer;
    std::map<std::string, Fn<void()>> updateFuncTable;
    Group cdG, contentG, starAniG, protectAniG, occupyG, fightAniG, campG, myUnionProgressG, dispatchG, roleProgressG;
    Group gRoleProgress;
    std::optional<int> oldIsUseBaguaMirror;
    bool isUseBaGuaItem = false;
    bool isShowMirrorFlyWord = false;
    std::string oldName;
    int oldStars = 0;

    // Start panel.
    Group startPanel;
    Widget<myWidget::Button> btnOccupy;
    Group startCdBox;
    Text startCdText;
    // Occupying panel.
    Group occupingG;
    Text occupierName;
    Group sideIcon;
    Widget<gameUiMod::ProgressBar> occupierBar;
    Group protectG;
    Group protectTitle;
    Group protectNum;
    Text occupingText;
    Widget<myWidget::Button> btnMirror;
    Fn<void(Count)> cleanProtect;
    Count protectLeft = 0;  ///< Of the running protection, as its last tick saw it.
    // Occupation panel.
    Group occupyPanel;
    std::optional<int> occupyStateOld;
    // Attack state.
    Group attackState;
    Text attackerCount, defenderCount;
    Image attackerMark, defenderMark;
    // Fight animation.
    Group fightG, attackerG, defenderG;
    std::vector<Head> tAttacker, tDefender;  ///< From the front of the queue to its back.
    bool isInit = false;
    int attackerIndex = 0, defenderIndex = 0;
    std::optional<Count> lastAttackerDispatchs, lastDefenderDispatchs;
    // Charge bars.
    Widget<gameUiMod::ProgressBar> myUnionProgress;
    Widget<gameUiMod::ProgressBar> rankOccupingUnionProgress;
    struct RankRow {
        Group group;
        Text title;
        Widget<gameUiMod::ProgressBar> bar;
    };
    std::vector<RankRow> tItem;
    int isPackUp = 0;
    Image progressBack, progressArrow;
    double progressTitleY = 0;
    // Dispatch view.
    Group dispatchBox;
    Image audienceImg;
    Text goldText, itemText, baGuaText;
    Text remainText, reviveText;
    Image allDispatchTip;
    Ref<ui::ArrowView> strip;
    Group stripContent;
    MinisterList ministerList;
    std::vector<std::size_t> tShowMinisterIdx;
    std::size_t rearCanReviveIdx = 0;
    struct MinisterItem {
        Group group;
        Group head;
        Object glow;
        Group band;
        Text bandBusy, bandMax;
        Widget<myWidget::Button> btnRevive;
        Text revivesText;
    };
    /// The items made so far, by their minister's position in the list: only those that came near the window.
    std::map<std::size_t, MinisterItem> t_gItem;
};

}
