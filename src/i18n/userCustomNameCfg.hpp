// Display names that replace the standard ones of particular ministers and beauties.
#pragma once

#include "i18n/i18n.hpp"

struct UserCustomNames {
    i18n::StringTable minister;
    i18n::StringTable beauty;
    std::string duplicationCheckOrder;
};

const UserCustomNames& userCustomNameCfg();
