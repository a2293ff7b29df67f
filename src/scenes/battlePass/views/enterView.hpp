// The battle pass's main screen: the banner with its countdown and the roulette's door, the level bar with the
// purchase of levels, and two tabs: the level strip of both tracks, and the tasks.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "scenes/battlePass/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace myWidget {
class Button;
}
namespace gameUiMod {
class ProgressBar;
}

namespace battlePass {

class EnterView : public ActivityView<Action> {
public:
    /// The base background and the close group, which stand until the first reply.
    EnterView(Group parent, Delegate<Action> delegate);

    void load(EnterData data);

private:
    enum class Tab { reward, task };

    /// One level's column of the strip, as built.
    struct Column {
        Group group;
        int level = 0;
    };

    // The banner and the level bar (enterView.cpp).
    void addBanner();
    void addFigures(Group banner);
    void addCountdown(Group banner);
    void showCountdown();
    void addLevelBar();
    void updateLevelBar(const MyLevel& myLevel);
    void addTabPanel();
    void showTab(Tab tab);
    void setRedPoint(Tab tab, bool isShown);

    // The level purchase (levelPurchase.cpp).
    void openLevelPurchase();

    // The reward tab (rewardTab.cpp).
    void addRewardTab();
    void addTrackTitles();
    void addLevelStrip();
    void drawColumnsInReach();
    void drawColumn(const Column& column, const LevelRecord& record);
    void refreshColumns();
    void addMilestone();
    void showMilestone(std::size_t choice);
    void onStripScrolled();
    void addUnlock();
    void addOneKey();
    void updateOneKey();
    void claim(int level, bool isPay);
    void onClaimed(const ExchangeReply& reply);
    void openUnlock();
    void onUnlocked(Group popup);

    // The task tab (taskTab.cpp).
    void addTaskTab();
    Object drawTaskRow(int index);
    void onTaskClaimed(const Json& taskId, Count exp, const CompleteReply& reply);
    void openPreview(const std::vector<PreviewEntry>& entries);

    EnterData data;
    /// When the activity ends, in milliseconds of the server's clock.
    Millis endTime = 0;

    Group content;
    Group closeGroup;
    Text countdownText;
    Timer countdownTimer;
    Group levelBar;
    Group panel;
    Group tabContent;
    std::map<Tab, Group> tabButtons;
    std::map<Tab, Image> redPoints;
    std::optional<Tab> shownTab;

    // The reward tab, while it is shown.
    Group trackTitles;
    Ref<ScrollView> strip;
    std::vector<Column> columns;
    Group milestone;
    std::optional<std::size_t> milestoneChoice;
    Group unlockPlace;
    Widget<myWidget::Button> oneKeyButton;
};

}
