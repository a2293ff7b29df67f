/*
 * Keeps the last almanac reply and turns dates into Chinese texts, solar terms and seasons.
 * enterAlmanac fills the record that getAlmanacData and getChineseNLYMD read, so before the first
 * reply these two give the defaults. getSolarTerms does not touch the record: it works from the
 * date it is given and the configuration's tables, with some corrections of its own.
 */
#include "scenes/almanac/model.hpp"

#include <cmath>

#include "engine/core/text.hpp"

#include "config/almanacCfg.hpp"
#include "engine/core/moduleState.hpp"
#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"

namespace almanacModel {
namespace {

// The stems repeat after 10 years, the branches and animals after 12, so together they repeat
// after 60. getChineseNLYMD indexes all three lists by remainder and relies on their order.
constexpr std::array<std::string_view, 10> stems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> branches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                       "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> animals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<std::string_view, 12> monthNames = {"正", "二", "三", "四", "五", "六",
                                                         "七", "八", "九", "十", "冬", "腊"};
constexpr std::array<std::string_view, 10> digits = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

ModuleState<AlmanacData> state{"scenes.almanac.model", Until::restart};

AlmanacData readAlmanac(const Json& body) {
    return {.isLeapMonth = body["isLeapMonth"].integer(0),
            .almanacYear = body["almanacYear"].integer(2018),
            .almanacMonth = body["almanacMonth"].integer(1),
            .almanacDay = body["almanacDay"].integer(1),
            .fit = body["fit"].string(),
            .festival = body["festival"].string(),
            .festivalDesc = body["festivalDesc"].string(),
            .history = body["history"].string(),
            .playerEvent = body["playerEvent"].string()};
}

// Covers days 1 to 30 and gives an empty text for others. The prefix changes with the tens: 9 is
// 初九, 11 is 十 with digits[0], 21 is 廿 with digits[0]; 20 and 30 have forms of their own.
std::string dayText(int day) {
    if (day < 1 || day > 30) return {};
    if (day <= 10) return text::cat("初", digits[day - 1]);
    if (day < 20) return text::cat("十", digits[day - 11]);
    if (day == 20) return "二十";
    if (day < 30) return text::cat("廿", digits[day - 21]);
    return "三十";
}

/// The days of the month's two terms, after the corrections that single years need.
struct TermDays {
    int first = 0;
    int second = 0;
};

TermDays correctedDays(int year, int month) {
    struct Correction {
        int year, month;
        bool isSecond;
        int change;
    };
    // Each row shifts one term of one month by a day: the first moves the second term of February
    // 2026 a day earlier.
    static constexpr Correction corrections[] = {
        {2026, 2, true, -1},  {2084, 3, true, 1},   {1911, 5, false, 1},  {2008, 5, true, 1},   {1902, 6, false, 1},
        {1928, 6, true, 1},   {1925, 7, false, 1},  {2016, 7, false, 1},  {1922, 7, true, 1},   {2002, 8, false, 1},
        {1927, 9, false, 1},  {1942, 9, true, 1},   {2089, 10, true, 1},  {2089, 11, false, 1}, {1978, 11, true, 1},
        {1954, 12, false, 1}, {1918, 12, true, -1}, {2021, 12, true, -1}, {1982, 1, false, 1},  {2019, 1, false, -1},
        {2082, 1, true, 1}};
    // Month m holds the terms 2m - 1 and 2m: May has 9 and 10.
    TermDays days{almanacCfg::termDay(year, 2 * month - 1), almanacCfg::termDay(year, 2 * month)};
    for (const Correction& correction : corrections) {
        if (correction.year != year || correction.month != month) continue;
        (correction.isSecond ? days.second : days.first) += correction.change;
    }
    return days;
}

SolarTermOfDay termOfDay(int termId) {
    const almanacCfg::SolarTerm* term = almanacCfg::ST_INFO().find(termId);
    if (!term) return {};
    const std::string* details = almanacCfg::solarTermsDetails().find(termId);
    return {.id = term->id, .solarTerm = term->name, .details = details ? *details : "", .season = term->season};
}

std::string seasonOf(int termId) {
    const almanacCfg::SolarTerm* term = almanacCfg::ST_INFO().find(termId);
    return term ? term->season : "";
}

}

void enterAlmanac(EnterOptions options) {
    dataNetMod::callNewServer({.data = roleCommand("HuangLi.Enter"),
                               .isSend = true,
                               .funcCallBack = [onSuccess = std::move(options.onSuccess)](const Json& reply) {
                                   // A reply without a body changes nothing and calls nobody.
                                   // Otherwise the record is stored before the callback, which may
                                   // read it at once.
                                   if (!reply.has("Body")) return;
                                   *state = readAlmanac(reply["Body"]);
                                   func::tryCall(onSuccess);
                               }});
}

const AlmanacData& getAlmanacData() { return *state; }

std::array<std::string, 3> getChineseNLYMD() {
    const AlmanacData& data = *state;
    // Position in the 60-year cycle, counted from the year 4. 2018 gives 2014 % 60 = 34, hence
    // animal 10 狗, stem 4 戊 and branch 10 戌. Adding 60 before the second remainder keeps earlier
    // years from giving a negative index.
    const int n = ((data.almanacYear - 4) % 60 + 60) % 60;
    std::string year = text::cat(animals[n % 12], "(", stems[n % 10], branches[n % 12], ")年");
    std::string month;
    if (data.almanacMonth >= 1 && data.almanacMonth <= 12) {
        month = text::cat(data.isLeapMonth > 0 ? "闰" : "", monthNames[data.almanacMonth - 1], "月");
    }
    return {std::move(year), std::move(month), dayText(data.almanacDay)};
}

SolarTermOfDay getSolarTerms(int year, int month, int day) {
    constexpr int lastTerm = 24;
    if (month < 1 || month > 12) return {};
    const int firstTerm = 2 * month - 1;
    const TermDays days = correctedDays(year, month);
    if (day == days.first) return termOfDay(firstTerm);
    if (day == days.second) return termOfDay(firstTerm + 1);
    // Between terms, the latest one passed sets the season. Before January's first term that is
    // term 24, from the December before, hence the wrap; before February's first term it is simply
    // 3 - 1 = 2.
    const int latestTerm = day < days.first    ? (firstTerm == 1 ? lastTerm : firstTerm - 1)
                           : day < days.second ? firstTerm
                                               : firstTerm + 1;
    return {.season = seasonOf(latestTerm)};
}

}
