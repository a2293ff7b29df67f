// The hints of the temple of heaven, and its family events.
#pragma once

#include "engine/core/basics.hpp"

namespace templeOfHeavenCfg {

/// The emperor is asked which prince shall join him for an occasion.
struct Event {
    int npcType = 0;  ///< The kind of figure that asks.
    std::string title;
    std::vector<std::string> tAsks;     ///< The princes' pleas.
    std::vector<std::string> tAnswers;  ///< The chosen one's possible replies.
    std::vector<std::string> tConfirm;  ///< The label of the choice.
};

const std::vector<std::string>& tTipStr();
const std::vector<Event>& tEvents();

}
