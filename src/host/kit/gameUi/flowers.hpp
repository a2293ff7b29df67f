// Sending flowers to a friend.
#pragma once

#include "host/kit/popupMod.hpp"

namespace gameUiMod {

struct FlowerGift {
    int flowerId = 0;
    Count num = 0;
    std::string text{};
};

struct HandselFlowerOptions {
    Group parent{};
    std::vector<int> flowerList{};  ///< Item ids; the dialog reads how many of each the player owns.
    Fn<void(const FlowerGift&)> callBack{};
};

Widget<popupMod::PromptBox> handselFlower(const HandselFlowerOptions& options);

struct FlowerEffectOptions {
    Group parent{};
    std::string myHeadMark{};
    std::string myName{};
    std::string friendHeadMark{};
    std::string friendName{};
    int flowerId = 0;
};

/// Petals fall on giver and receiver until a tap, or for a few seconds.
Group showFlowerEffect(const FlowerEffectOptions& options);

}
