// The older territory map. The current one is `newTerritoryCfg`.
#pragma once

#include "store/idTable.hpp"

namespace territoryCfg {

struct Theme {
    std::string bgPath;
    int posCfgIdx = 1;
};

Theme readTheme(const Json& row);

double scrollWidth();
double scrollHeight();
const IdTable<Theme>& themeCfg();

}
