// The hub of the single-server hunt: the guardian's stone and lamps, the door, the power bar, the activity's times
// and state, and the notice board.
#pragma once

#include "engine/motion/skeleton.hpp"
#include "engine/motion/sprite.hpp"
#include "host/kit/gameUi/billboard.hpp"
#include "host/kit/gameUi/board.hpp"
#include "lib/animations/loops.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/dragonVeinLocal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace gameUiMod {
class ProgressBar;
}

namespace dragonVeinLocal {

class HubView : public ActivityView<HubAction> {
public:
    HubView(Group parent, Delegate<HubAction> delegate);

    /// After the enter reply.
    void load();
    /// The tick: redraws what depends on the time state when it has changed.
    void updateState();
    void updateAchieveRedPoint();
    /// The hub's display is carried out of the scene before the scene changes; give it to `playGameEffect`.
    Group prepareGameEffect();
    /// The door opens and the hub zooms away over the board, into whose display it moves.
    static void playGameEffect(Group hub, Group boardDisplay);

private:
    enum DoorState { halfOpen = 1, flash = 2, closed = 3 };

    bool isAwake() const;
    bool isRunning() const;
    TimeState timeState() const;
    void createDoor();
    void updateDoor(DoorState state);
    void createPowerProgress();
    void updatePowerProgress(Millis time, bool isReset);
    void createGuardian();
    void showGuardian();
    void drawLamps();
    void afterClick();
    void flyDragon();
    void createTopInfo();
    void showStateText();
    void createBillboard();
    /// The board's bottom line without a width; a row of the notice list, wrapped, with one.
    void drawNoticeLine(Group line, const Notice& notice, double width) const;
    void expandNotices(Group page, Size size);
    void loadMoreNotices();

    Widget<gameUiMod::Board> gView;
    std::optional<TimeState> shownState;
    Sprite door;
    Group gPower;
    Widget<gameUiMod::ProgressBar> powerBar;
    Text powerText;
    Group gGuardian, lamps;
    Image dormantPedestal, awakePedestal, stoneDragon, litDragon;
    animations::Glow pulse;
    Shape touchLayer;
    Group gTopInfo;
    Text stateText;
    Widget<myWidget::Button> achieveButton;
    Widget<gameUiMod::Billboard> billboard;
    std::optional<Notice> bottomNotice;
    std::vector<Notice> noticeRows;
    Ref<ui::PagedList> noticeListView;
};

}
