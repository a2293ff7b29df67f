// The views of a feast's events: the question and the heat halo, throwing and handling disturbances, the support
// panel and its animations, and union prayer.
#pragma once

#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

void createRandomEventView(Group parent, Delegate<Action> delegate, const TimeEvent& data);
void createActivePop(Group parent, Delegate<Action> delegate);

void createChoiceDisturbView(Group parent, Delegate<Action> delegate);
/// Works on the list it is given, which the feast's refreshes do not touch; nothing opens for an empty one.
void createDealDisturbView(Group parent, Delegate<Action> delegate, std::vector<Disturb> data,
                           Fn<void()> closeListener = {});

/// `refreshSelfDanmu` gets the player's own support, for the barrage.
void createSupportView(Group parent, Delegate<Action> delegate, Group gSprite,
                       Fn<void(const std::vector<SupportLog>&, bool isSkip)> refreshSelfDanmu);
/// Plays the animation of that kind of support in `parent`, and calls `closeListener` once when it is over.
void showSupportAnimation(Group parent, int type, Fn<void()> closeListener = {});

void createUnionPrayView(Group parent, Delegate<Action> delegate, PrayData data);

}
