// The ministers' biographies.
#pragma once

#include "store/idTable.hpp"

namespace ministerBiographiesCfg {

struct Chapter {
    std::string title;
};

struct Biography {
    std::vector<std::string> dialogue;
    std::vector<Chapter> chapterTitle;
};

/// By minister id.
const IdTable<Biography>& chapters();

}  // namespace ministerBiographiesCfg
