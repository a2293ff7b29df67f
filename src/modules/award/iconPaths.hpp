// Which packaged picture stands for which award. For the award service alone.
#pragma once

#include "store/award.hpp"

namespace goodsAwardMod {

/// Takes the tables from the settings as they are now.
void buildIconPaths();
/// Null for an award without an entry. An item's path lacks its extension, and a title's is empty.
const std::string* findIconPath(const AwardTuple& award);
/// Empty for a type that has no box.
std::string itemBoxPath(int itemBgType);

}
