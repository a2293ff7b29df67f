// When a levy is refused, and what the reply to one is worth, charge by charge.
#pragma once

#include "scenes/diligence/model.hpp"

namespace diligence {

inline constexpr PerKind<const char*> fullTexts{"银两已达上限!", "粮食已达上限", "军备已达上限"};

/// What the refusals are judged by. Nothing is ever full in the treasury variant.
struct Situation {
    PerKind<int> charges{};
    PerKind<bool> isFull{};
    bool hasFood = true;
};
Situation situationOf(const Model& model);

/// The toast that refuses a levy of one kind.
std::optional<std::string> refusalOf(Kind kind, const Situation& now);
/// The toast that refuses a one-key levy because nothing is left to levy, or to pay soldiers with.
std::optional<std::string> shortageOf(const Situation& now);
/// The toasts that refuse a one-key levy because of the limits; none when it may be sent.
std::vector<std::string> limitsAgainstOneKey(const Situation& now);

/// One charge spent.
struct Frame {
    struct Miracle {
        int effect = 1;         ///< Multiplies the yield, but not the food that soldiers cost.
        int miracleStatus = 0;  ///< Which banner shows.
    };

    Kind id = Kind::silver;
    Count levyValue = 0;
    bool hasMiracle = false;
    Miracle miracle{};

    Count amount() const { return levyValue * (hasMiracle ? miracle.effect : 1); }
};

/// Silver first, then food, then soldiers. Each share is floored, so they may add up to less than the server gave.
std::vector<Frame> framesOf(const PerKind<LevyResult>& results, Count soldiersPerLevy);

/// Both change the player's resources.
void collect(const Frame& frame);
/// Gives the miracle to announce, if any.
std::optional<int> collect(Kind kind, const LevyResult& result);

}
