// Nudging the player to bind the account, the play-time limit, and visiting another player.
#pragma once

#include "engine/display/object.hpp"

namespace logicMod {

bool isHideBindBtn();
/// Shows the reminder that is due, once.
void isNeedTipsToBind();
/// The sum of 1 for the newer binding reward, 2 for the binding reward and 3 for the real-name reward, when claimable.
int isDisPlayRedPoint();
/// True at most once, on the first visit of the main screen outside the tutorial.
bool isAutoShowBindView();

/// What a player under the play-time limit gets of an income.
double getTeenEffect(double value);

struct Visit {
    bool isVisit = false;
    std::optional<std::string> name{};
    std::optional<Count> userId{};
    std::optional<int> areaId{};
    Group parent{};
    bool isNotRequest = false;
};
/// Opens that player's capital, if the record says whose.
void goVisit(const Visit& visit);

}
