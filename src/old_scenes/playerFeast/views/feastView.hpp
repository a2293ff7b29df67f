// The feast hall: the host at the table, what each seat pays, the seats taken and the one to take, the countdown,
// the invitation and the feast's chat. The door opening reveals it with a zoom of its own.
#pragma once

#include "host/kit/myWidget.hpp"
#include "old_scenes/playerFeast/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace playerFeast {

/// A seat's award count as digit pictures: whole ten-thousands and "w" from 10000 on.
std::string awardCountDigits(Count count);

class FeastView : public ActivityView<Action> {
public:
    /// The hall as seen from outside the doors.
    FeastView(Group parent, Delegate<Action> delegate);

    /// Builds the hall and starts the door opening.
    void load();

private:
    void addHall();
    void addAwards(const gConfigure::PlayerFeast::Banquet& type);
    void afterAnimation();
    void addCountdown();
    void showEnded();
    void showCounter();
    void refreshSeat();
    void takeSeat();
    void leaveFor(const std::string& message);
    bool isGreyForUnion() const;

    Group hall;
    Group counter;
    Group seat;
    Group countdown;
    Text countdownLabel;
    Text countdownTime;
    Timer countdownTimer;
    PartyInfo info;
    gConfigure::PlayerFeast::Banquet type;
};

}
