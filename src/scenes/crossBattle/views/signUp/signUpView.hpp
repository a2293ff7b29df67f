// The sign-up screen: the dates, the phase, and one of seven views by the cycle and the player's state.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/crossBattle/views/signUp/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::signUp {

class SignUpView : public ActivityView<Action> {
public:
    SignUpView(Group parent, Delegate<Action> delegate);

    void load(const SignUpRecord& data);

private:
    void addDateLine(const SignUpRecord& data);
    void addPhaseLine();
    void showNotOpenCaption();
    void addSoldiers();
    void addSignUpView(const SignUpRecord& data);
    /// The limit banner under the flag, with the opposing area's name above it; gives the banner's foot.
    double addLimitBanner(const SignUpRecord& data);
    void addResultView(const SignUpRecord& data);
    void addBattlefieldView(const SignUpRecord& data);
    void addWaitingView(const SignUpRecord& data);
    void addNotOpenView();
    void stepSnores();
    void tapSoldier();
    Group rankLine(Count currentRank, double y);

    Widget<gameUiMod::Board> board;
    Image flag;
    Group gContent, gPoint, phaseText, snores, dreamBubble;
    Timer cdTimer, updateTimer, dreamTimer;
    std::size_t dreamIndex = 0;
    double phaseY = 0;
};

}
