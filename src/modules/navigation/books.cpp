// The mental hall's upgrades of books.
#include "modules/navigation/logicMod.hpp"
#include "store/strength.hpp"

namespace logicMod {

double booksUpgradeEffect(int star) {
    const double* percent = nth(gConfigure::mentalHall().tBooks, star - 1);
    return percent ? *percent / 100 : 0;
}

}
