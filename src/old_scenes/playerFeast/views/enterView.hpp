// The courtyard before the feast hall's doors: a running feast with its countdown and its enter button, or the offer
// to host one; the refresh button, the feast props and the host ranking. Entering opens the doors.
#pragma once

#include "engine/motion/skeleton.hpp"
#include "host/kit/myWidget.hpp"
#include "old_scenes/playerFeast/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace playerFeast {

class EnterView : public ActivityView<Action> {
public:
    EnterView(Group parent, Delegate<Action> delegate);

    /// After every enter reply; the doors, the curtain and the refresh button stay.
    void load();
    /// Registers the door opening; `funcCallBack` follows once the doors are open and the entrance has gone.
    void openTheDoor(Fn<void()> funcCallBack);
    /// The hosting list and the invitation editor lie above the screen, and go with it.
    void removePopups();

private:
    struct Maid {
        Group body;
        Group bubble;
    };
    struct BigButton {
        Widget<myWidget::Button> button;
        Group glow;
    };

    void addRunningFeast(const PartyInfo& info);
    void addHosting();
    void addLanterns();
    Maid addMaid(const Rich& speech);
    void moveMaid(const Maid& maid);
    BigButton addBigButton(const std::string& path, bool isLight, bool isGrey, Fn<void()> onRelease);
    void fadeOutAni(const BigButton& big);
    void hideForDoors();
    void addCountdown(UnixStamp endTime);
    Object createUnion(const PartyInfo& info);
    void showPropList();

    void showHostingList();
    Object addHostingRow(Group list, const gConfigure::PlayerFeast::Banquet& type, double width);
    void useProp(const gConfigure::PlayerFeast::Banquet& type, std::optional<Target> target);
    bool confirmInvitation(TextField field, const gConfigure::PlayerFeast::Banquet& type, std::optional<Target> target);
    void onOpened();
    void onRefused();
    void showTitleNotice();

    Group moving;
    Group courtyard;
    Group fixed;
    Object curtain;
    Group leftDoor;
    Group rightDoor;
    Group content;
    Group countdownGroup;
    Group bubbleGroup;
    Timer countdownTimer;
    Widget<myWidget::Button> refreshButton;
    Maid maid;
    BigButton bigButton;
    Group hostingList;
    Group editor;
};

}
