// Numbers as players read them: short forms in 万, 亿 and 万亿 that are cut and never rounded, and Chinese numerals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/basics.hpp"

class BigInt;

namespace numlib {

// ---- Short forms

/// 12345 is "1.23万": at most two decimals. A negative number is left as it is.
std::string formatYiWanNZNew(double num);
std::string formatYiWanNZNew(const BigInt& num);

// The older names of the short form. All give the same text.
std::string formatYiWanNZ(const auto& num) { return formatYiWanNZNew(num); }
std::string formatWanYiNZ(const auto& num) { return formatYiWanNZNew(num); }
std::string formatBaiYi(const auto& num) { return formatYiWanNZNew(num); }
std::string formatBaiYiNZ(const auto& num) { return formatYiWanNZNew(num); }
std::string formatYi(const auto& num) { return formatYiWanNZNew(num); }
std::string formatWan(const auto& num) { return formatYiWanNZNew(num); }
std::string formatYiNZ(const auto& num) { return formatYiWanNZNew(num); }
std::string formatWanNZ(const auto& num) { return formatYiWanNZNew(num); }

struct BigFormat {
    /// The most decimals shown.
    int savePointPos = 2;
    /// A number with fewer digits than this is written in full.
    int minUnitPos = 0;
};

/// The short form with the longer ladder of units, up to 万亿京.
std::string formatBigInteger(const BigInt& number, BigFormat format = {});

/// The short form spelt in the frame names of digit images: "1.23亿" is "1d23y".
std::string numToAutoAdjustWidthStr(double num);
std::string numToAutoAdjustWidthStr(const BigInt& num);

// ---- Cutting to one given unit

struct Truncated {
    double value = 0;
    /// Whether `value` counts units, that is, whether the number reached the unit.
    bool isFormatted = false;
};

/// A positive number never comes out as 0.
Truncated baseFormat(double num, double unit, int decimals);

enum class Unit { none = 0, wan = 4, yi = 5, baiYi = 6, wanYi = 7 };

struct InUnit {
    double value = 0;
    Unit unit = Unit::none;
};

InUnit formatWanYiNZ_U(double num, int decimals);
InUnit formatBaiYiNZ_U(double num, int decimals);
InUnit formatYiNZ_U(double num, int decimals);
InUnit formatWanNZ_U(double num, int decimals);

// ---- Numerals and digits

/// 105 is "一百零五". A negative number, or one of more than 16 digits, stays in figures.
std::string numToCH(Count num);
/// The same, one piece for each digit or unit written: "一百", "零", "五".
std::vector<std::string> getNumToCHArr(Count num);

/// The number of decimal digits; 1 for anything below 10.
int getNumDigit(double num);
bool judgeStrIsNumber(std::string_view text);

/// "+5" or, for type 2, whose value is a ratio, "+5%".
std::string numToTypeStr(int type, double value);

}  // namespace numlib
