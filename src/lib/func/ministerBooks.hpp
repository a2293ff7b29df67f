// The books that ministers read, and what they add.
#pragma once

#include "store/minister.hpp"

#include <string_view>

namespace func {

struct BookKind {
    int star = 1;
    Attribute type = Attribute::business;
    bool operator==(const BookKind&) const = default;
};
/// The kind of the book at an index of `bookIds`, counted from 1.
BookKind getTypeStar(int bookIndex);
/// The item id of a kind of book.
std::optional<int> getBookId(BookKind kind);

/// The books that a speciality may read.
struct SpecialityBooks {
    std::vector<Attribute> types;
    int lowestStar = 0;
    int highestStar = 0;
};
SpecialityBooks getSpecialityId(std::string_view speciality);

Quadruple getMinisterBookAttrs(const BookTable& book);

struct BookCount {
    int bookId = 0;
    Count count = 0;
};
Quadruple getAttrByBooks(const std::vector<BookCount>& books);
double getMinisterBookAdd(int id, Attribute attribute);
double getCrownPrinceBookAdd(Attribute attribute);

struct BookRow {
    int bookId = 0;
    Count count = 0;
    std::string attributeName;
    double factor = 0;
    Attribute type = Attribute::business;
    int star = 0;
    double upgradeAdd = 0;
};
/// The rows of a minister's book screen; without an id, the crown prince's.
std::vector<BookRow> getMinisterBookInfo(std::optional<int> id = std::nullopt);
/// By item id: the books that nobody has read yet.
std::map<int, Count> getBookLastNum();

}  // namespace func
