// What both annual halls read of the years that their entrance sends: each year's poster items and best players, and
// its seasons, which each hall reads in its own form.
#pragma once

#include "engine/core/json.hpp"
#include "store/award.hpp"

namespace annualYears {

struct Player {
    Json userId;
    std::string name;
    int areaId = 0;
    int headId = 1001;
    int headWearId = 0;
};

/// What either hall answers to a tap on a season that has not begun, whose page it does not open.
inline constexpr const char* notOpenAnswer = "敬请期待";

struct PosterItem {
    enum class Type { award = 1, player = 2, minister = 3 };
    Type displayType = Type::award;
    AwardTuple props;
    int id = 0;
};

template <class Season>
struct Year {
    /// As the server sent it: a text from one command, a number from the other. It goes back in the same form, and
    /// years compare by value.
    Json year;
    bool canAward = false;
    bool isPriority = false;
    std::vector<PosterItem> displayList;
    std::vector<Player> topList;
    std::vector<Season> seasonList;
};

template <class Season>
struct EnterData {
    std::vector<Year<Season>> tabList;
    Json showYear;
    int showIndex = 0;  ///< 0 the year page, 1 to 4 a season
};

/// The text of a year, whichever form it came in: a number's digits or the text; "0" for neither, as for a year that
/// is absent.
std::string yearText(const Json& year);

Player readPlayer(const Json& row);
PosterItem readPosterItem(const Json& row);

template <class Season>
EnterData<Season> readEnter(const Json& body, Season (*readSeason)(const Json&)) {
    const auto readYear = [readSeason](const Json& row) {
        return Year<Season>{.year = row["year"],
                            .canAward = row["canAward"].boolean(),
                            .isPriority = row["isPriority"].boolean(),
                            .displayList = row["displayList"].list(readPosterItem),
                            .topList = row["topList"].list(readPlayer),
                            .seasonList = row["seasonList"].list(readSeason)};
    };
    return {.tabList = body["tabList"].list(readYear),
            .showYear = body["showYear"],
            .showIndex = body["showIndex"].integer()};
}

}
