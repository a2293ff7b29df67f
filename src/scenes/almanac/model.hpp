// The daily almanac: today's lunar date and texts as the server gives them, and the solar terms and seasons, which
// the client works out itself. It belongs to no scene.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace almanacModel {

/// What "HuangLi.Enter" said of today.
struct AlmanacData {
    int isLeapMonth = 0;  ///< above 0: a leap month
    int almanacYear = 2018;
    int almanacMonth = 1;
    int almanacDay = 2;
    std::string fit;  ///< the day's fitting activities
    std::optional<std::string> festival;
    std::optional<std::string> festivalDesc;
    std::string history;
    std::string playerEvent;
};

struct SolarTermOfDay {
    int id = 0;  ///< 0 when no term falls on the day
    std::string solarTerm;
    std::string details;
    std::string season;  ///< "spring", "summer", "autumn" or "winter"
};

struct EnterOptions {
    std::function<void()> onSuccess;
};

/// After a failure the record stays as it was and nothing is called.
void enterAlmanac(EnterOptions options);
const AlmanacData& getAlmanacData();
/// The year, month and day texts: 狗(戊戌)年, 闰四月, 廿一.
std::array<std::string, 3> getChineseNLYMD();
SolarTermOfDay getSolarTerms(int year, int month, int day);

}
