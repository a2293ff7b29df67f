// The app's view of a stronghold fight: two line-ups meet round by round.
#pragma once

#include "engine/display/object.hpp"

namespace bossView {

struct Fighter {
    int id = 0;
    int skinId = 0;
    double maxBlood = 0;
    double beforeBlood = 0;
    double afterBlood = 0;
};

struct Waiting {
    int ministerId = 0;
    int skinId = 0;
};

struct Round {
    struct Content {
        Fighter attacker;
        Fighter defender;
    };

    Content fightContent;
    /// Those who stand behind the two fighters.
    std::vector<Waiting> attackQueue;
    std::vector<Waiting> defendQueue;
    /// With the fighter himself.
    int attackNum = 1;
    int defendNum = 1;
};

struct Options {
    bool isAutomatic = false;  ///< otherwise a tap starts each round
    bool isSingle = false;     ///< one against one: no queues are shown
    bool isShowBg = false;
    bool isNpc = false;     ///< the defenders are no player's
    bool isVictim = false;  ///< the player is the defender
    /// A round, counted from 1; nothing after the last.
    Fn<std::optional<Round>(int index)> getFightSequence{};
    /// The fight has been shown. The view stays until it is destroyed.
    Fn<void()> showResult{};
};

/// It takes the place of an earlier one.
Group create(Group parent, const Options& options);
void destroy();

}
