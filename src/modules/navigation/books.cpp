// Skill books by their star.
#include "modules/navigation/logicMod.hpp"
#include "store/items.hpp"
#include "store/settings/treasure.hpp"
#include "store/strength.hpp"

namespace logicMod {
namespace {

/// Each star has one book for each of the four attributes.
std::vector<int> booksOfStar(int star) {
    // Book indexes count on in fours: 1 to 4 give star 2, since (1 + 3) / 4 + 1 = 2 and (4 + 3) /
    // 4 + 1 = 2, and index 5 begins star 3.
    std::vector<int> itemIds;
    for (const auto& [itemId, index] : gSetting::bookIds()) {
        if ((index + 3) / 4 + 1 == star) itemIds.push_back(itemId);
    }
    return itemIds;
}

}

bool isBookGained(const AwardTuple& award) {
    return award.bigType == AwardKind::item && award.num > 0 && gSetting::bookIds().contains(award.smallType);
}

// The table holds percentages: 15 is returned as 0.15, and a star without an entry adds 0.
double booksUpgradeEffect(int star) {
    const double* percent = nth(gConfigure::mentalHall().tBooks, star - 1);
    return percent ? *percent / 100 : 0;
}

// The first book found stands for its whole star; a star without books gives 0.
double getBookStarBaseAtt(int star) {
    const std::vector<int> books = booksOfStar(star);
    return books.empty() ? 0 : gSetting::treasure().get(books.front()).factor;
}

Count getBookNumWithStar(int star) {
    Count owned = 0;
    for (const int itemId : booksOfStar(star)) owned += valueOr(gConfigure::treasure(), itemId).number;
    return owned;
}

}
