/*
 * Answers queries about the crown prince and the princes in study, and turns attribute sums into
 * ranks of nobility. Everything is read from the shared store and settings, and nothing is
 * changed.
 */
#include "modules/minister/princeMod.hpp"

#include <algorithm>

#include "store/minister.hpp"

namespace princeMod {

int getCrownPrinceIndex() { return gConfigure::crownPrince() ? 1 : 0; }

std::optional<int> getCrownPrinceImageNum() {
    const auto& prince = gConfigure::crownPrince();
    return prince ? std::optional{prince->imageNum} : std::nullopt;
}

const gConfigure::Prince* getPrinceData(int index) { return lookUp(gConfigure::prince().study, index); }

ministerMod::Totals getPrinceAttributes() { return ministerMod::getMnisterAttributes(firstCrownPrinceId); }

double countAttributes(const Quadruple& attributes) { return attributes.sum(); }

std::optional<Nobility> getNobilityByAttr(double value) {
    for (const auto& [position, rank] : gSetting::prince().nobility) {
        // The first rank reached wins, so the result depends on the table's order: with strengths
        // 500 and then 100, a value of 300 skips the first and takes the second. A value below
        // every rank gives none.
        if (rank.strength <= value) return Nobility{position, rank};
    }
    return std::nullopt;
}

std::optional<Nobility> getNobilityByAttr(const Quadruple& attributes) {
    return getNobilityByAttr(countAttributes(attributes));
}

std::optional<std::string> getNobilityName(int position, int sex) {
    const std::string* name = gSetting::prince().nobility.get(position).text.find(sex);
    return name ? std::optional{*name} : std::nullopt;
}

std::vector<gConfigure::Prince> getPrinceList(const Filter& filter, const Order& order) {
    std::vector<gConfigure::Prince> princes;
    for (const auto& [index, prince] : gConfigure::prince().study) {
        if (filter && filter(index, prince)) princes.push_back(prince);
    }
    // Princes that compare equal keep their study order. The sort moves copies, so the store stays
    // untouched.
    if (order) std::ranges::stable_sort(princes, order);
    return princes;
}

}
