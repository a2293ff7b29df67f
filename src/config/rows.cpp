#include "config/rows.hpp"

#include "launch/screen.hpp"

namespace configRows {

IdTable<AchievementRow> readAchievements(const Json& rows) {
    return readIdTable(rows, [](const Json& row) {
        const Json& img = row["img"];
        return AchievementRow{.title = row["title"].string(),
                              .detail = row["detail"].string(),
                              .img = img.string(),
                              .imgAward = img.isArray() ? std::optional(readAward(img)) : std::nullopt};
    });
}

Point readPoint(const Json& row) {
    if (row.isArray()) return {row.nth(1).number(), row.nth(2).number()};
    return {row["x"].number(), row["y"].number()};
}

Point readScreenPoint(const Json& row) {
    return {row.has("fromMiddle") ? screenMW() + row["fromMiddle"].number() : row["x"].number(),
            row.has("fromTop") ? EX_T() + row["fromTop"].number() : screenH() - row["fromBottom"].number()};
}

}
