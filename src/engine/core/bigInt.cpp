/*
 * Keeps a whole number as decimal text and does the arithmetic in Boost: each operator parses its
 * operands, calculates and prints the result back. Text from outside enters through `parse`, which
 * brings it into the plain form that the rest relies on.
 */
#include "engine/core/bigInt.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

struct BigInt::Exact {
    using Value =
        boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

    // The text must have no leading zeros, as Boost would read them as a sign of octal: "010"
    // would become 8.
    static Value of(const BigInt& number) { return Value(number.decimal); }

    static BigInt wrap(const Value& value) {
        BigInt number;
        number.decimal = value.str();
        return number;
    }
};

namespace {

// An exponent sizes the result, so one that came from outside is bounded.
constexpr int largestExponent = 1000;

bool skip(std::string_view& text, std::string_view anyOf) {
    const bool isFound = !text.empty() && anyOf.find(text.front()) != std::string_view::npos;
    text.remove_prefix(isFound ? 1 : 0);
    return isFound;
}

std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

/// Reads all that is left after the digits: nothing, or an exponent.
std::optional<int> readExponent(std::string_view text) {
    if (text.empty()) return 0;
    if (!skip(text, "eE")) return std::nullopt;
    // `from_chars` accepts a minus but no plus.
    skip(text, "+");
    int exponent = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), exponent);
    const bool isSane = exponent >= -largestExponent && exponent <= largestExponent;
    if (error != std::errc{} || end != text.end() || !isSane) return std::nullopt;
    return exponent;
}

}  // namespace

BigInt::BigInt(double value) {
    // Infinities and NaN leave the default value.
    if (std::isfinite(value)) *this = Exact::wrap(Exact::Value(std::trunc(value)));
}

BigInt::BigInt(std::string_view text) : BigInt(parse(text).value_or(BigInt{})) {}

std::optional<BigInt> BigInt::parse(std::string_view text) {
    const bool hasMinus = text.starts_with('-');
    skip(text, "+-");
    const std::string_view whole = takeDigits(text);
    const std::string_view fraction = skip(text, ".") ? takeDigits(text) : std::string_view{};
    const std::optional<int> exponent = readExponent(text);
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if ((whole.empty() && fraction.empty()) || !exponent) return std::nullopt;

    std::string magnitude = std::string(whole).append(fraction);
    // Moves the point by cutting or adding digits, which rounds towards zero. "12.345e2" gives
    // "12345" cut to 2 + 2 = 4 digits, "1234"; with e5 it grows to "1234500", and with e-3 nothing
    // is left.
    magnitude.resize(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::ssize(whole) + *exponent)), '0');
    // When all digits are zeros the search finds nothing and the whole text goes, so "-0.0"
    // becomes the default value without a minus.
    magnitude.erase(0, magnitude.find_first_not_of('0'));

    BigInt number;
    if (!magnitude.empty()) number.decimal = (hasMinus ? "-" : "") + magnitude;
    return number;
}

double BigInt::toDouble() const { return std::strtod(decimal.c_str(), nullptr); }

// Beyond the range `strtoll` gives the nearest end of it.
std::int64_t BigInt::toInt64() const { return std::strtoll(decimal.c_str(), nullptr, 10); }

// The highest digit comes first and the sign is dropped: -120 gives 1, 2, 0.
std::vector<int> BigInt::digits() const {
    std::vector<int> result;
    for (const char digit : decimal) {
        if (digit != '-') result.push_back(digit - '0');
    }
    return result;
}

BigInt BigInt::operator-() const { return Exact::wrap(-Exact::of(*this)); }

BigInt operator+(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::wrap(BigInt::Exact::of(left) + BigInt::Exact::of(right));
}

BigInt operator-(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::wrap(BigInt::Exact::of(left) - BigInt::Exact::of(right));
}

BigInt operator*(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::wrap(BigInt::Exact::of(left) * BigInt::Exact::of(right));
}

// Rounds towards zero, so -7 / 2 is -3, and the remainder below takes the sign of `left`: -7 % 2
// is -1. Boost throws on a zero divisor in both.
BigInt operator/(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::wrap(BigInt::Exact::of(left) / BigInt::Exact::of(right));
}

BigInt operator%(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::wrap(BigInt::Exact::of(left) % BigInt::Exact::of(right));
}

// Compares values, not texts, in which "9" would come after "10".
std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
    return BigInt::Exact::of(left).compare(BigInt::Exact::of(right)) <=> 0;
}
