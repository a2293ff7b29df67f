// One tripod on the map: its button, name plate, day, role plate, flame, reward box and sign-up plate.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/map/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::map {

class TripodGroup : public ActivityView<Action> {
public:
    TripodGroup(Group parent, Delegate<Action> delegate, const Tripod& tripod);

    /// The flame, the plate, the grey look, the vortex and the role plate follow the state.
    void updateState(bool isSignup, int state);
    void updateSignupState(bool isSignup, int state);
    void updateRole(int tripodId);
    void updateAwardState(std::optional<int> awardState);

    int getTripodId() const { return tripodId; }

private:
    void addNamePlate(const Tripod& tripod);
    void addAwardBox();
    void onTap();
    void onAwardTap();

    int tripodId;
    int state;
    bool isSignup;
    std::optional<int> awardState;
    Widget<myWidget::Button> btnTripod;
    Group rolePlate;
    Object fire;
    Group awardBox;
    Image closedBox;
    Image openBox;
    Group signupPlate;
    Text signupText;
};

}
