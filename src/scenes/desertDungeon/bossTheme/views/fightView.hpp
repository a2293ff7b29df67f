// The fight with one desert boss: the boss and its blood, the shared attack queue replayed in batches, and the
// player's dispatch panel with its revives.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/bossTheme/action.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::boss {

/// What outlives one fight view: a resume builds a new view on the same bookkeeping, so that no attack that has
/// started plays twice. The scene starts it afresh for each boss.
struct FightState {
    bool isRequestServer = false;
    Millis requestInterval = 1000;
    std::optional<Count> clientLastInitPlayQueueId;
    std::optional<Count> clientLastAniQueueId;
    std::optional<Count> lastRequestServerSubmitQueueId;
    Count clientQueueMinisterNum = 0;
};

class FightView : public ActivityView<Action> {
public:
    static Ref<FightView> init(Group parent, Delegate<Action> delegate, std::shared_ptr<FightState> state);
    FightView(Group parent, Delegate<Action> delegate, std::shared_ptr<FightState> state);

    void load(const FightRecord& record);
    void refresh(const FightRecord& record);
    void destroy();
    /// Only while polling: tears the view down and enters the fight again. Tells whether it did.
    bool resumeFight();

private:
    struct Head {
        Group group;
        QueueEntry entry;
        Group bubble;
    };
    struct Item {
        Group group;
        int ministerId = 0;
    };

    void addBoss(const FightRecord& record);
    void addPanel();
    void schedulePoll();
    void showQueueCount();
    void merge(const std::vector<QueueEntry>& queue);
    /// Gives the entry a head at the back of the shown queue.
    void showHead(const QueueEntry& entry);
    Group createHead(const QueueEntry& entry);
    void placeHeads();
    void checkPlay();
    void playAttack(const std::shared_ptr<Head>& head, int index, bool isLast);
    void hit(const QueueEntry& entry);
    void toggleBubble(const std::shared_ptr<Head>& head);

    // The dispatch panel.
    DispatchMinister* findMinister(int ministerId);
    void fullSort();
    void incrementalUpdate();
    void rebuildItems();
    /// Makes the items whose places have come near the panel's window.
    void makeItemsInReach();
    void drawItem(Item& item);
    void onMinisterFought(int ministerId);
    void dispatchOne(int ministerId);
    void oneKeyDispatch();
    void sendOneKey(bool isAscendingDispatch);
    void askRevive(int ministerId);
    void revive(int ministerId);
    Count reviveCost(const DispatchMinister& minister) const;
    void showGold();

    std::shared_ptr<FightState> state;
    Group gContent;
    /// The queue poll, `requestInterval` after the record that armed it, and only while `isRequestServer`; it ends
    /// with the content group.
    Poll tmrRefresh{Pace::afterReply};
    Group queueGroup;
    Group bossImage;
    Widget<gameUiMod::ProgressBar> bloodBar;
    Text queueText;
    Text goldText;
    double bossTotalBlood = 1;
    double bossCurBlood = 0;
    bool isShaking = false;
    std::deque<std::shared_ptr<Head>> shownQueue;
    /// The entries behind the heads that the queue's rows can show, in their order: each gets its head when the
    /// heads before it have played.
    std::deque<QueueEntry> waitingQueue;
    bool isPlaying = false;

    Group panel;
    Ref<ScrollView> panelScroll;
    Group scrollContent;
    Image allDispatchTip;
    std::vector<DispatchMinister> ministerList;
    /// Where each minister id first stands in `ministerList`, which keeps its order.
    std::unordered_map<int, std::size_t> ministerAt;
    std::vector<Count> reviveCosts;
    std::vector<std::size_t> shownOrder;
    std::size_t revivableEnd = 0;
    /// The items made so far, by their place in `shownOrder`: only those that came near the window.
    std::map<std::size_t, Item> items;
};

}
