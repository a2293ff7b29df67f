// All that the ranking screen may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/rank/model.hpp"

namespace crossBattle::rank {

using ListReload = Fn<void(const RankList&)>;

struct Action {
    virtual void personRank(ListReload reloadData) = 0;
    virtual void starRank(ListReload reloadData) = 0;
    virtual void scoreRank(ListReload reloadData) = 0;
    virtual void winRank(ListReload reloadData) = 0;
    virtual void beforeRank(Fn<void(const std::vector<ReportRow>&)> reloadData) = 0;
    /// The worship, then its pop-up; `updateMobState` turns the control into the stamp.
    virtual void battleMobai(Fn<void()> updateMobState) = 0;
    virtual void goBack() = 0;
};

}
