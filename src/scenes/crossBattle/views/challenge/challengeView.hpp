// The challengers, spread down the screen, with the gold and the books held.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/crossBattle/views/challenge/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::challenge {

class ChallengeView : public ActivityView<Action> {
public:
    ChallengeView(Group parent, Delegate<Action> delegate);

    void load(const ChallengeData& data);

private:
    void addFrame();
    void addHeader();
    Group addCard(const Challenger& challenger, Point place);
    void askChallenge(const Json& id);

    Widget<gameUiMod::Board> board;
    Group gContent, header;
    Count challengeBookNum = 0;
};

}
