// The four attributes, and a value for each of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class Json;

enum class Attribute { business = 1, agriculture, politics, military };

inline constexpr std::array allAttributes{Attribute::business, Attribute::agriculture, Attribute::politics,
                                          Attribute::military};

/// The attribute's number on the wire and in the tables, 1 to 4.
constexpr int numberOf(Attribute attribute) { return static_cast<int>(attribute); }

/// The one checked way from a number to an attribute.
constexpr std::optional<Attribute> toAttribute(std::int64_t number) {
    if (number < numberOf(Attribute::business) || number > numberOf(Attribute::military)) {
        return std::nullopt;
    }
    return static_cast<Attribute>(number);
}

template <class T>
struct PerAttribute {
    T business{}, agriculture{}, politics{}, military{};

    constexpr T& operator[](Attribute attribute) { return this->*member(attribute); }
    constexpr const T& operator[](Attribute attribute) const { return this->*member(attribute); }
    constexpr T sum() const { return business + agriculture + politics + military; }
    bool operator==(const PerAttribute&) const = default;

private:
    static constexpr T PerAttribute::*member(Attribute attribute) {
        switch (attribute) {
            case Attribute::business: return &PerAttribute::business;
            case Attribute::agriculture: return &PerAttribute::agriculture;
            case Attribute::politics: return &PerAttribute::politics;
            default: return &PerAttribute::military;
        }
    }
};

using Quadruple = PerAttribute<double>;

/// The values that `valueOf` gives for the four attributes.
template <class ValueOf>
constexpr auto perAttribute(ValueOf valueOf) {
    return PerAttribute<decltype(valueOf(Attribute::business))>{
        valueOf(Attribute::business), valueOf(Attribute::agriculture), valueOf(Attribute::politics),
        valueOf(Attribute::military)};
}

/// "商业", "农业", "政治" or "军事".
constexpr std::string_view attributeName(Attribute attribute) {
    return PerAttribute<std::string_view>{"商业", "农业", "政治", "军事"}[attribute];
}

/// A list of four numbers; missing ones are 0.
Quadruple readQuadruple(const Json& list);
