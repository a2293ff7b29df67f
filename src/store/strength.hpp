// Store sections: the stocks, the four strengths and what adds to them.
#pragma once

#include <array>

#include "engine/core/bigInt.hpp"
#include "engine/core/json.hpp"
#include "store/attributes.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// The base is never written: every change goes into the delta.
template <class Number>
struct BasePlusDelta {
    Number base;
    Number delta{};

    Number value() const { return base + delta; }
    void set(const Number& value) { delta = value - base; }
};
using ResourcePair = BasePlusDelta<double>;
using ExactResourcePair = BasePlusDelta<BigInt>;

struct Strength {
    ResourcePair business{100};
    ResourcePair agriculture{100};
    ResourcePair politics{100};
    ResourcePair military{100};
    ResourcePair money{2000};  ///< Silver.
    ResourcePair food{2000};
    ResourcePair soldier{2000};
    ExactResourcePair moneyBigNum{BigInt{2000}};
    ExactResourcePair foodBigNum{BigInt{2000}};
    ExactResourcePair soldierBigNum{BigInt{2000}};
};
inline Strength& strength() { return section<Strength>(); }

/// The cap of the plain silver, food and soldier pairs.
inline Count& resourceMaxLimit() { return field<Count, resourceMaxLimit>(9'000'000'000'000'000); }

/// The four strengths as the client last computed them; most commands carry them.
inline Quadruple& subStrength() { return field<Quadruple, subStrength>(); }

/// The empire's total strength as the server last told it.
inline double& serverStrength() { return field<double, serverStrength>(); }

/// The fraction of its base that skins add to every minister's attributes.
inline double& skinAttribute() { return field<double, skinAttribute>(); }

struct KingsTalent {
    struct {
        Quadruple constant;
        Quadruple percent;
    } strengthAdd;
    struct {
        double percent = 0;
    } treasureAdd;
};
inline KingsTalent& kingsTalent() { return section<KingsTalent>(); }

struct Territory {
    Quadruple provinceStrength;
};
inline Territory& territory() { return section<Territory>(); }
inline int& provinceNum() { return field<int, provinceNum>(); }
inline double& territoryOnHookMilitary() { return field<double, territoryOnHookMilitary>(); }

struct MentalHall {
    std::array<double, 5> tBooks{};  ///< The upgrade percentage of each class of skill books, lowest first.
    int isFirst = 0;
    bool skipFlag = false;
};
inline MentalHall& mentalHall() { return section<MentalHall>(); }

/// The ratios of the bond manual.
struct TrammelsManual {
    double actBuff = 0;
    double bloodBuff = 0;
    double trainBuff = 0;
};
inline TrammelsManual& trammelsManual() { return section<TrammelsManual>(); }

struct ReikiTreasureCfg {
    Json treasure;                 ///< List of {id, name, ...}.
    Json reikiTreasureUserEffect;  ///< "business", "agriculture", "politices", "military" -> {percent, value}.

    std::optional<std::string> nameOf(int id) const {
        for (const Json& entry : treasure) {
            if (entry["id"].optInteger() == id) return entry["name"].string();
        }
        return std::nullopt;
    }
};
inline ReikiTreasureCfg& reikiTreasureCfg() { return section<ReikiTreasureCfg>(); }

}  // namespace gConfigure
