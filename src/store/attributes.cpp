/*
 * Reads four values by attribute number: position 1 is business, 4 military.
 */
#include "store/attributes.hpp"

#include "engine/core/json.hpp"

Quadruple readQuadruple(const Json& list) {
    return perAttribute([&](Attribute attribute) { return list.nth(numberOf(attribute)).number(); });
}
