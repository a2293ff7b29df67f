// The scroll that unrolls over the hub while the union may still sign up.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::enter {

struct SignupAction {
    /// Signs the union up; `onSigned` follows a success.
    virtual void signup(Fn<void()> onSigned) = 0;
};

class SignupView : public ActivityView<SignupAction> {
public:
    SignupView(Group parent, Delegate<SignupAction> delegate, const BaseInfo& baseInfo);

private:
    void addContent(Group paper, bool isSignUp);
    void unroll();

    Container clip;
    Image lowerRoller;
    double paperHeight = 0, shownHeight = 10;
    double speed = 10;
    bool isOpened = false, isSettling = false;
    Timer timerId;
};

}
