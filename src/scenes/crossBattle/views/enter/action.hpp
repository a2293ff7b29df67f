// All that the hub's view may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/enter/model.hpp"

namespace crossBattle::enter {

using SortieReload = Fn<void(Count totalNum, Count freeNum)>;

struct Action {
    /// A loud enter that reloads the hub; a refusal calls `errorCallBack` before the pop-up leads out.
    virtual void enter(Fn<void()> errorCallBack) = 0;
    /// A silent enter; nothing happens on failure.
    virtual void updateEnter(Fn<void(const HubRecord&)> onRecord) = 0;
    /// The sortie decision; a purchase redraws the button through `reloadView`.
    virtual void goFight(SortieReload reloadView) = 0;
    virtual void buyFightNum(SortieReload reloadView) = 0;
    virtual void goChallenge() = 0;
    virtual void getNotices(Fn<void(const NoticePage&)> addNoticeView) = 0;
    /// Each opening of the notice list starts again at the first page.
    virtual void clearNoticePages() = 0;
    virtual void goRank() = 0;
    virtual void goBattleSet() = 0;
    virtual void goActivityAward() = 0;
    virtual void goBack() = 0;
};

}
