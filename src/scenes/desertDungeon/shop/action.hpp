// The desert's exchange mall: desert score and zombie-war points.
#pragma once

#include "store/award.hpp"

namespace desertDungeon::shop {

struct Action {
    virtual void goBack() = 0;
    virtual void exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                              Fn<void()> funcCallBack) = 0;
    virtual void zombieExchangeProp(Count number, Count needExchange, int id, Fn<void()> funcCallBack) = 0;
};

}
