/*
 * Turns book indexes into kinds (a star and an attribute) and works out what the books read add to
 * each attribute. `getTypeStar` is the single rule for the order of the indexes, and `getBookId`
 * searches by it in reverse, so bonuses, screen rows and leftover counts agree on which book is
 * which. `bookAdd` computes the bonus from a table of counts by attribute and star, whether that
 * comes from a record or from a loose list of book ids.
 */
#include "lib/func/ministerBooks.hpp"

#include <cmath>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/items.hpp"
#include "store/settings/treasure.hpp"

namespace func {
namespace {

constexpr int booksPerStar = static_cast<int>(allAttributes.size());
constexpr PerAttribute<std::string_view> shortNames{"商", "农", "政", "军"};

// The range before the switch in `getSpecialityId` adds a star. A speciality of one name starts at
// star 1, one of several at star 2, and names may be short or full.
SpecialityBooks booksBeforeComposite(std::string_view speciality) {
    const std::vector<Attribute> all(allAttributes.begin(), allAttributes.end());
    if (speciality == "平衡") return {.types = all, .lowestStar = 3, .highestStar = 4};
    if (speciality == "无双") return {.types = all, .lowestStar = 4, .highestStar = 5};

    const std::vector<std::string> names = text::split(speciality, "、");
    SpecialityBooks books{.lowestStar = names.size() > 1 ? 2 : 1, .highestStar = 5};
    for (const Attribute type : allAttributes) {
        if (holds(names, shortNames[type]) || holds(names, attributeName(type))) books.types.push_back(type);
    }
    return books;
}

/// The mental hall counts star levels, which begin at 2.
double upgradeEffect(int star) { return logicMod::booksUpgradeEffect(star + 1); }

// Sums factor * count * (1 + upgrade effect + king's talent share) over the stars: a factor of 10,
// 3 copies, 0.2 and 0.1 give 39. The result is never negative, and a kind without an item id adds
// nothing.
double bookAdd(const BookTable& book, Attribute type) {
    double bonus = 0;
    for (const auto& [star, count] : book[type]) {
        const auto bookId = count != 0 ? getBookId({star, type}) : std::nullopt;
        if (!bookId) continue;
        bonus += gSetting::treasure().get(*bookId).factor * static_cast<double>(count) *
                 (1 + upgradeEffect(star) + globalFunction::getKingsTalentTreasureAddPercent());
    }
    return std::abs(bonus);
}

}

// Each star takes four indexes in a row. Index 6 leaves 2 after one full star, so it is star 2 of
// the second attribute; index 8 leaves 0, which names no attribute, so it is the fourth book of
// star 2 and not the first of star 3.
BookKind getTypeStar(int bookIndex) {
    const int remainder = bookIndex % booksPerStar;
    const int fullStars = bookIndex / booksPerStar;
    if (const auto type = toAttribute(remainder)) return {.star = fullStars + 1, .type = *type};
    return {.star = fullStars, .type = Attribute::military};
}

std::optional<int> getBookId(BookKind kind) {
    for (const auto& [bookId, index] : gSetting::bookIds()) {
        if (getTypeStar(index) == kind) return bookId;
    }
    return std::nullopt;
}

SpecialityBooks getSpecialityId(std::string_view speciality) {
    SpecialityBooks books = booksBeforeComposite(speciality);
    if (logicMod::getKgState("newTreasureComposite") > 0) ++books.highestStar;
    return books;
}

Quadruple getMinisterBookAttrs(const BookTable& book) {
    return perAttribute([&](Attribute type) { return bookAdd(book, type); });
}

Quadruple getAttrByBooks(const std::vector<BookCount>& books) {
    BookTable table;
    for (const auto& [bookId, count] : books) {
        const int* index = gSetting::bookIds().find(bookId);
        if (!index) continue;
        const BookKind kind = getTypeStar(*index);
        // Assigned, not added: of two entries for one kind, the later count stands.
        table[kind.type][kind.star] = count;
    }
    return getMinisterBookAttrs(table);
}

double getMinisterBookAdd(int id, Attribute attribute) {
    const MinisterRecord* record = ministerMod::getMinisterData(id);
    return record ? bookAdd(record->book, attribute) : 0;
}

double getCrownPrinceBookAdd(Attribute attribute) { return getMinisterBookAdd(firstCrownPrinceId, attribute); }

std::vector<BookRow> getMinisterBookInfo(std::optional<int> id) {
    const int readerId = id.value_or(firstCrownPrinceId);
    const MinisterRecord* record = ministerMod::getMinisterData(readerId);
    const auto cfg = ministerMod::getMinisterCfg(readerId);
    if (!record || !cfg) return {};

    // A readable book gets its row even at count 0; only a kind without an item id is left out.
    std::vector<BookRow> rows;
    const SpecialityBooks readable = getSpecialityId(cfg->speciality);
    for (const Attribute type : readable.types) {
        for (int star = readable.lowestStar; star <= readable.highestStar; ++star) {
            const auto bookId = getBookId({star, type});
            if (!bookId) continue;
            const double factor = gSetting::treasure().get(*bookId).factor;
            rows.push_back({.bookId = *bookId,
                            .count = valueOr(record->book[type], star),
                            .attributeName = std::string(attributeName(type)),
                            .factor = factor,
                            .type = type,
                            .star = star,
                            .upgradeAdd = factor * upgradeEffect(star)});
        }
    }
    return rows;
}

std::map<int, Count> getBookLastNum() {
    std::vector<MinisterRecord*> readers = ministerMod::getRoster();
    if (CrownPrince* prince = globalFunction::getCrownPrince()) readers.push_back(prince);

    std::map<int, Count> unread;
    for (const auto& [bookId, index] : gSetting::bookIds()) {
        const BookKind kind = getTypeStar(index);
        Count& left = unread[bookId] = valueOr(gConfigure::treasure(), bookId).number;
        // With a number of 10 and two readers at 3 and 4, 3 are left.
        for (const MinisterRecord* reader : readers) left -= valueOr(reader->book[kind.type], kind.star);
    }
    return unread;
}

}
