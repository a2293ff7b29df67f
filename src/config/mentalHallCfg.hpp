// The mental hall, where the emperor summons envoys and duels with their delegations.
#pragma once

#include <array>

#include "store/idTable.hpp"

namespace mentalHallCfg {

/// A text, or a gap of `offset` units.
struct TipPiece {
    std::string content;
    std::string color;
    double offset = 0;
};

struct Tip {
    std::vector<TipPiece> pieces;
    double width = 0;  ///< Where it wraps.
};

using TrainingGains = std::array<IdTable<Count>, 2>;

/// Four rows of four titles.
const std::vector<std::vector<std::string>>& tPosition();
/// The four attributes.
const std::vector<std::string>& tType();
const std::vector<std::string>& tGameType();
/// The text of a full victory, in the order of `tType`.
const std::vector<std::string>& tFightInfo();
const IdTable<Tip>& tTipStr();
/// Seconds, by level.
const IdTable<Count>& tTrainTime();
/// The two gains, each by level.
const TrainingGains& tTrainAdd();
const std::vector<std::vector<int>>& tTrainItem();
const std::vector<std::vector<int>>& tTrainItemEffect();
const std::vector<int>& tAttrAdd();
const std::vector<int>& tExtraCallGold();
const std::vector<int>& tExtraGold();
int nAccelerateGold();
/// The VIP level that grants automatic training; 0 when none does.
int nAutoVIP();

}
