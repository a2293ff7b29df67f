// All that the occupation's views may ask of their scene.
#pragma once

#include "scenes/championChinaNew1/pvp/records.hpp"

namespace championChinaNew1::pvp {

struct Action {
    virtual void goBack() = 0;
    /// The damage ranking of this tripod.
    virtual void enterRank() = 0;
    /// Occupies, then enters again and updates the screen.
    virtual void request_occupy() = 0;
    virtual void request_dispatch(int ministerId, Fn<void()> onSuccess) = 0;
    virtual void request_oneKey_dispatch(int dispatchType, Fn<void()> onSuccess) = 0;
    virtual void request_revive(int ministerId, Fn<void()> onSuccess) = 0;
    /// Its success gives the protection's new remaining seconds, none when the reply names none.
    virtual void request_useBaGuaMirror(Fn<void(std::optional<Count> protectCd)> onSuccess) = 0;
    virtual void stopLoopRequest() = 0;
    virtual EnterData getEnterData() = 0;
    virtual OccupyInfo getOccupyInfo() = 0;
    /// None before any reply carried one.
    virtual std::optional<RoleProgress> getRoleProgress() = 0;
    virtual bool judgeIsMyRankIsOccuping() = 0;
    virtual ResultInfo getResultInfo() = 0;
    virtual MinisterList getMinisterList() = 0;
    virtual Minister getSingleMinisterData(int ministerId) = 0;
    virtual std::vector<Fighter> getFightSequence(int camp) = 0;
    virtual const HeadKeys& getAliveKeys(int camp) = 0;
    virtual int getDieNums(int camp) = 0;
    virtual int getBumpDir() = 0;
    virtual Count getStartPvpCd() = 0;
};

}
