#include <cmath>

#include "engine/core/text.hpp"
#include "lib/common/personalData.hpp"
#include "lib/numlib/numlib.hpp"

namespace numlib {
namespace {

constexpr const char* numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* placeWords[] = {"", "十", "百", "千"};
constexpr const char* groupWords[] = {"", "万", "亿", "万亿"};
constexpr std::size_t groupSize = std::size(placeWords);

/// Writes up to four digits, highest first.
void writeGroup(std::string_view digits, std::vector<std::string>& pieces) {
    for (std::size_t offset = 0; offset < digits.size(); ++offset) {
        const int digit = digits[offset] - '0';
        const std::size_t place = digits.size() - 1 - offset;
        const bool isLeadingTen = digit == 1 && place == 1 && offset == 0;

        if (isLeadingTen) {
            pieces.emplace_back(placeWords[place]);
        } else if (digit != 0) {
            pieces.push_back(std::string(numerals[digit]) + placeWords[place]);
        } else if (place > 0 && digits[offset + 1] != '0') {
            pieces.emplace_back(numerals[0]);
        }
    }
}

}  // namespace

std::vector<std::string> getNumToCHArr(Count num) {
    if (num == 0) return {numerals[0]};
    const std::string figures = std::to_string(num);
    if (num < 0 || figures.size() > groupSize * std::size(groupWords)) return {figures};

    std::vector<std::string> pieces;
    for (std::string_view rest = figures; !rest.empty();) {
        const std::size_t groupsBelow = (rest.size() - 1) / groupSize;
        const std::string_view group = rest.substr(0, rest.size() - groupsBelow * groupSize);
        writeGroup(group, pieces);
        if (groupsBelow > 0 && group != "0000") pieces.emplace_back(groupWords[groupsBelow]);
        rest.remove_prefix(group.size());
    }
    return pieces;
}

std::string numToCH(Count num) {
    std::string numeral;
    for (const std::string& piece : getNumToCHArr(num)) numeral += piece;
    return numeral;
}

int getNumDigit(double num) {
    int digits = 1;
    while (std::isfinite(num) && num >= std::pow(10.0, digits)) ++digits;
    return digits;
}

bool judgeStrIsNumber(std::string_view text) {
    return !text.empty() && common::checkAlphanumeric(text, common::Alphabet::digits);
}

std::string numToTypeStr(int type, double value) {
    constexpr int ratioType = 2;
    return type == ratioType ? "+" + text::number(value * 100) + "%" : "+" + text::number(value);
}

}  // namespace numlib
