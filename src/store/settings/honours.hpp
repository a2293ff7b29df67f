// Design data of what a player shows to others: titles, medals, head wear, chat bubbles and envelope skins.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

struct Title {
    std::string name;
    std::string from;
    std::optional<int> customTitleType;  ///< Set on the wide custom titles.
};

struct Ornament {
    std::string title;
    std::string detail;  ///< The name in an award list.
    std::string effect;
    std::string from;
    std::string timeLimit;          ///< How long it lasts, as a text.
    bool isSpriteHeadWear = false;  ///< An animated frame.
};

struct Medal {
    int id = 0;
    std::vector<std::string> lookforText;
    std::string name;
    std::string describe;
    double luck = 0;
    double addition = 0;
    double probability = 0;
    int lv = 0;
    Count userId = 0;
};

const IdTable<Title>& title();
const IdTable<Ornament>& headWear();
const IdTable<Ornament>& chatBubble();
const IdTable<Ornament>& redBoxSkin();
/// Empty until the medal configuration is applied.
std::vector<Medal>& ahkMedal();

}  // namespace gSetting
