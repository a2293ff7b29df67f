// All that the desert boss's views may ask of its scene.
#pragma once

#include "scenes/desertDungeon/bossTheme/model.hpp"

namespace desertDungeon::boss {

struct Action {
    virtual void goBack() = 0;
    virtual void enterFight() = 0;
    virtual void enterCrossFight() = 0;
    /// The next queue record, with the poll's whole outcome, so that its end moves the poll on; a failure leaves for
    /// the hub.
    virtual void refreshFight(std::optional<Count> clientFoughtQueueId, Outcome<FightRecord> outcome) = 0;
    virtual void dispatchMinister(const DispatchOptions& options, Fn<void()> funcCallBack) = 0;
    virtual void reviveMinister(int ministerId, Fn<void()> funcCallBack) = 0;
    /// Polls the rankings, then shows the boxes or the rankings; `cleanFightView` runs when they arrive.
    virtual void showRankOrCrossBox(Fn<void()> cleanFightView) = 0;
    virtual void showRank(const RankRecord& record) = 0;
    virtual void showCrossBox(const RankRecord& record) = 0;
    /// The current box list, or the older one box (absent until there is one).
    virtual void refreshWatchCrossBox(Fn<void(const Json& boxes)> funcCallBack) = 0;
    virtual void openCrossBox(int boxId, Fn<void(const OpenBoxResult&)> funcCallBack) = 0;
    virtual void openCrossBoxOld(Fn<void(const OpenBoxOldResult&)> funcCallBack) = 0;
    virtual void killerOpenCrossBox(Count score, Fn<void(const KillerResult&)> funcCallBack, Fn<void()> errorAfter) = 0;
    virtual void killerOpenCrossBoxOld(Count score, Fn<void(const Json& box)> funcCallBack, Fn<void()> errorAfter) = 0;
    virtual void getScoreCfg(Fn<void(const std::vector<ScoreThreshold>&)> funcCallBack) = 0;
    virtual void showActivityAward() = 0;
};

}
