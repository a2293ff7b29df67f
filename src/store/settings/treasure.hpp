// Design data of everything that can be held: items, resources, books and the swordsmen's gear.
#pragma once

#include "store/attributes.hpp"
#include "store/idTable.hpp"

namespace gSetting {

struct Treasure {
    std::string title;
    std::string detail1;  ///< A short caption of the effect, shown before `factor`.
    std::string detail3;  ///< The description.
    std::string from;
    double factor = 0;  ///< The size of the effect; for a book, the attribute it gives.
};

struct PropPrice {
    int id = 0;
    Count price = 0;  ///< -1 to -4 are no prices but say how the item is used.
};

struct NewTreasure {
    std::vector<PropPrice> props;
};

struct GoodsTexts {
    std::string title;
    std::string detail;
    std::string from;
};

struct IconTreasure {
    std::string title;
    std::string effect;
    std::string from;
};

/// Per attribute, the number of books of each star level, two stars first.
using BookTable = PerAttribute<std::vector<Count>>;

/// The packaged items, without gaps. Feature switches reword a few of them.
IdTable<Treasure>& treasure();
const NewTreasure& newTreasure();
/// By resource code.
const IdTable<GoodsTexts>& baseAttr();
const IdTable<IconTreasure>& icon_treasure();
/// A book's item id to its position: (group - 1) * 4 + attribute, the two-star books being group 1.
const IdTable<int>& bookIds();
/// The table of a minister who has read nothing.
const BookTable& bookAdd();
/// By id, then by variant.
const IdTable<IdTable<GoodsTexts>>& swordsmanItems();
const IdTable<IdTable<GoodsTexts>>& swordsmanWeaponItems();
const IdTable<GoodsTexts>& rareSwordsmanItems();

}  // namespace gSetting
