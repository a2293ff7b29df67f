// The tripod map: the nine tripods, the sign-up, and the ways to exploration, occupation and the final battle.
#pragma once

#include "scenes/championChinaNew1/map/model.hpp"

namespace championChinaNew1::map {

/// All that the map's views may ask of their scene.
struct Action {
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goHegemony() = 0;
    virtual void checkEnterType(int tripodId) = 0;
    virtual void enterSignup(int tripodId) = 0;
    virtual void signup(int tripodId, Fn<void()> onSuccess) = 0;
    virtual void request_getAward(int tripodId, Fn<void()> onSuccess) = 0;
    virtual int getIsCanWatch(int tripodId) = 0;
    /// Null when no tripod has the id.
    virtual const Tripod* getTripodInfo(int tripodId) = 0;
    virtual std::string getTripodOccupyInfo(int tripodId) = 0;
    virtual int getFinalState() = 0;
    virtual int getSignUpCondition() = 0;
};

}
