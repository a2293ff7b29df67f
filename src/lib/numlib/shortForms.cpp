#include <algorithm>
#include <cmath>

#include "engine/core/bigInt.hpp"
#include "engine/core/text.hpp"
#include "lib/numlib/numlib.hpp"

namespace numlib {
namespace {

constexpr double wan = 1e4;
constexpr double yi = 1e8;
constexpr double baiYi = 1e10;
constexpr double wanYi = 1e12;
constexpr int shownDecimals = 2;

/// Each step of the ladder stands for four more decimal places.
constexpr std::string_view ladder[] = {"万", "亿", "万亿", "京", "万京", "亿京", "万亿京"};
constexpr std::size_t placesPerStep = 4;

std::string inUnits(double num, double unit, std::string_view word) {
    const Truncated cut = baseFormat(num, unit, shownDecimals);
    return text::number(cut.value).append(cut.isFormatted ? word : "");
}

InUnit withPosition(Truncated cut, Unit unit) {
    return {.value = cut.value, .unit = cut.isFormatted ? unit : Unit::none};
}

std::string fractionText(std::string decimals) {
    while (decimals.ends_with('0')) decimals.pop_back();
    return decimals.empty() ? "" : "." + decimals;
}

std::string toFrameNames(std::string shortForm) {
    constexpr std::pair<std::string_view, std::string_view> frames[] = {
        {".", "d"}, {"亿", "y"}, {"万", "w"}, {"京", "j"}};
    for (const auto& [sign, frame] : frames) shortForm = text::replaceAll(shortForm, sign, frame);
    return shortForm;
}

}  // namespace

Truncated baseFormat(double num, double unit, int decimals) {
    if (num == 0) return {};
    if (num < 0) return {.value = num};

    const double scale = std::pow(10.0, decimals);
    if (num >= unit) return {.value = std::floor(num / (unit / scale)) / scale, .isFormatted = true};
    return {.value = std::max(std::floor(num * scale), 1.0) / scale};
}

std::string formatYiWanNZNew(double num) {
    if (num >= wanYi) return inUnits(num, wanYi, "万亿");
    if (num >= yi) return inUnits(num, yi, "亿");
    return inUnits(num, wan, "万");
}

std::string formatYiWanNZNew(const BigInt& num) { return formatBigInteger(num); }

std::string formatBigInteger(const BigInt& number, BigFormat format) {
    const std::string full = number.toString();
    const std::size_t digitCount = full.size() - (full.starts_with('-') ? 1 : 0);
    const std::size_t steps = std::min((digitCount - 1) / placesPerStep, std::size(ladder));
    if (steps == 0 || format.minUnitPos > static_cast<int>(digitCount)) return full;

    const std::size_t point = full.size() - steps * placesPerStep;
    const std::string decimals = full.substr(point, std::max(format.savePointPos, 0));
    return full.substr(0, point).append(fractionText(decimals)).append(ladder[steps - 1]);
}

std::string numToAutoAdjustWidthStr(double num) { return toFrameNames(formatYiWanNZ(num)); }
std::string numToAutoAdjustWidthStr(const BigInt& num) { return toFrameNames(formatYiWanNZ(num)); }

InUnit formatWanYiNZ_U(double num, int decimals) { return withPosition(baseFormat(num, wanYi, decimals), Unit::wanYi); }
InUnit formatBaiYiNZ_U(double num, int decimals) { return withPosition(baseFormat(num, baiYi, decimals), Unit::baiYi); }
InUnit formatYiNZ_U(double num, int decimals) { return withPosition(baseFormat(num, yi, decimals), Unit::yi); }
InUnit formatWanNZ_U(double num, int decimals) { return withPosition(baseFormat(num, wan, decimals), Unit::wan); }

}  // namespace numlib
