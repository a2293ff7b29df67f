// Whole numbers of any size, for the stocks that outgrow a double.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BigInt {
public:
    BigInt() = default;
    template <std::integral Whole>
    BigInt(Whole value) : decimal(std::to_string(value)) {}
    /// Cuts the fraction toward zero. Infinity and not-a-number give 0.
    explicit BigInt(double value);
    /// As `parse`, but a text that is no number gives 0.
    explicit BigInt(std::string_view text);

    /// Reads "-12", "12.9" (as 12) or "1.5e20", keeping every digit.
    static std::optional<BigInt> parse(std::string_view text);

    const std::string& toString() const { return decimal; }
    double toDouble() const;
    /// Saturates at the ends of the 64-bit range.
    std::int64_t toInt64() const;
    bool isNegative() const { return decimal.starts_with('-'); }
    /// The decimal digits of the magnitude, highest first.
    std::vector<int> digits() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }

    friend BigInt operator+(const BigInt& left, const BigInt& right);
    friend BigInt operator-(const BigInt& left, const BigInt& right);
    friend BigInt operator*(const BigInt& left, const BigInt& right);
    /// Cuts toward zero. Dividing by 0 is a bug and throws.
    friend BigInt operator/(const BigInt& left, const BigInt& right);
    friend BigInt operator%(const BigInt& left, const BigInt& right);

    friend bool operator==(const BigInt& left, const BigInt& right) = default;
    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);

private:
    struct Exact;

    // These numbers are shown far more often than computed with, so they rest as canonical decimal text.
    std::string decimal = "0";
};
