// The hub's frame: the four theme cards with their hours, countdowns and progress, the watch button, the reward and
// shop buttons, and the box in which a treasure map is chosen.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/desertDungeon/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon {

/// "10:00-22:00" from two minute counts, the hours without a leading zero.
std::string timeRange(int beginMinutes, int endMinutes);

class HubView : public ActivityView<Action> {
public:
    /// Builds the frame, which shows until the first reply.
    HubView(Group parent, Delegate<Action> delegate);

    /// Rebuilds the whole content from the records.
    void load(const std::optional<BossData>& bossData, const ArabData& arabData, const GobiData& gobiData);
    /// The countdowns and the progress texts, against the server's clock.
    void update();
    /// The large layout while "desertNewContent" is on, else the standard one.
    void createUseTreasureMapView(const std::vector<TreasureMap>& maps);
    void updateButtonObserveDisplay(int display);

private:
    struct Layout;
    struct BossCard {
        Group group;
        Image localImg, crossImg, localName, crossName, crossFlag, title;
        Text openTime, openCountdown, endedText;
        Group endCountdown;
        Text endCountdownText;
    };

    void addTreasureMapCard();
    void addBossCard();
    void addGobiCard();
    void addArabCard();
    Widget<myWidget::Button> createButtonObserve();
    void addAwardButtons();
    /// The card picture, its label on a tip box and its progress text; a card whose switch is off takes no taps and
    /// shows neither.
    Text addThemeCard(const std::string& picture, const std::string& label, const std::string& switchKey, Point place,
                      Fn<void()> onTap);
    void updateBoss(UnixStamp now);
    void tapBoss();
    void createUseTreasureMapViewNew(const std::vector<TreasureMap>& maps);
    void showMapBox(const std::vector<TreasureMap>& maps, const Layout& layout);

    Widget<gameUiMod::Board> board;
    Group content;
    std::optional<BossData> bossData;
    ArabData arabData;
    GobiData gobiData;
    /// The stamp that a refresh has been asked for already: a reply that keeps it asks no more.
    std::optional<UnixStamp> refreshedStamp;
    BossCard bossCard;
    Text arabText, gobiText;
    Image gobiClock;
    Widget<myWidget::Button> btnObserve;
};

}
