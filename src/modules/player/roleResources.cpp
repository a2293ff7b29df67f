/*
 * Keeps silver, food and soldiers in two forms side by side, a plain number and an exact big
 * integer, and gold and diamonds as single counts. A Stock ties together the two pairs of one
 * resource, so that the public functions for all three follow the same rules. The pairs themselves
 * live in the strength store.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/logging.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/mappings/readers.hpp"
#include "store/role.hpp"
#include "store/strength.hpp"

namespace roleRtUtils {
namespace {

// Lies just under the largest signed 64-bit value, which is about 9.22 x 10^18.
constexpr Count serverResMaxLimit = 9'000'000'000'000'000'000;

// Bounds from above only; a negative stock passes unchanged.
BigInt capped(const BigInt& stock) { return std::min(stock, BigInt(serverResMaxLimit)); }

/// The two pairs that hold one resource.
struct Stock {
    // Being references, these let the const methods below write to the store, even from a
    // temporary Stock.
    gConfigure::ResourcePair& plain;
    gConfigure::ExactResourcePair& exact;

    Count read() const { return std::min(toCount(std::floor(plain.value())), gConfigure::resourceMaxLimit()); }
    BigInt readExactly() const { return capped(exact.value()); }

    void add(const Amount& amount) const {
        // With a cap of 1000 and a stock of 900, adding 99 is taken, but adding 100 leaves the
        // plain pair at 900 instead of filling it up. The exact pair gets the amount either way.
        if (static_cast<double>(read()) + amount.plain < static_cast<double>(gConfigure::resourceMaxLimit())) {
            plain.delta += amount.plain;
        }
        exact.set(capped(exact.value() + amount.exact));
    }

    void set(const Amount& stock) const {
        // The plain pair takes the number as it comes; read applies the cap later.
        plain.set(stock.plain);
        exact.set(capped(stock.exact));
    }
};

Stock silver() { return {gConfigure::strength().money, gConfigure::strength().moneyBigNum}; }
Stock food() { return {gConfigure::strength().food, gConfigure::strength().foodBigNum}; }
Stock soldiers() { return {gConfigure::strength().soldier, gConfigure::strength().soldierBigNum}; }

}  // namespace

Amount::Amount(double number) : plain(number), exact(number) {}

// A double cannot hold 9007199254740993 and makes it 9007199254740992, so the exact form is read
// from the text and not from the number.
Amount::Amount(const Json& sent) : plain(sent.number()), exact(mappings::readText(sent)) {}

Count getSilverNum() { return silver().read(); }
Count getFoodNum() { return food().read(); }
Count getSoldierNum() { return soldiers().read(); }

BigInt getSilverNum(Exactly) { return silver().readExactly(); }
BigInt getFoodNum(Exactly) { return food().readExactly(); }
BigInt getSoldierNum(Exactly) { return soldiers().readExactly(); }

void addSilverNum(const Amount& amount) { silver().add(amount); }
void addFoodNum(const Amount& amount) { food().add(amount); }
void addSoldierNum(const Amount& amount) { soldiers().add(amount); }

void setSilverNum(const Amount& stock) { silver().set(stock); }
void setFoodNum(const Amount& stock) { food().set(stock); }
void setSoldierNum(const Amount& stock) { soldiers().set(stock); }

// A resource that the block lacks keeps its stock, while one sent as 0 is set to 0.
void setRoleRes(const Json& resources) {
    if (resources.has("Gold")) setGoldNum(resources["Gold"].count());
    if (resources.has("Silver")) setSilverNum(resources["Silver"]);
    if (resources.has("Food")) setFoodNum(resources["Food"]);
    if (resources.has("Soldier")) setSoldierNum(resources["Soldier"]);
}

Count getGoldNum() { return gConfigure::cost().gold; }
void setGoldNum(Count gold) { gConfigure::cost().gold = gold; }
void addGoldNum(Count gold) { gConfigure::cost().gold += gold; }

Count getDiamondNum() { return gConfigure::cost().diamond; }
void setDiamondNum(Count diamonds) { gConfigure::cost().diamond = diamonds; }
void addDiamondNum(Count diamonds) { gConfigure::cost().diamond += diamonds; }

void printMoney() {
    logging::print("gold: ", getGoldNum());
    logging::print("silver: ", getSilverNum());
    logging::print("food: ", getFoodNum());
}

}  // namespace roleRtUtils
