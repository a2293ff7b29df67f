/*
 * Builds the rounds from the report, then opens the shared `bossView`, which fetches them by
 * number through a callback. The rounds are stored before the view is created, so it finds this
 * fight's rounds even if it asks during its creation.
 */
#include "scenes/commonTerrioryBossView/view.hpp"

#include "lib/func/calls.hpp"
#include "scenes/commonTerrioryBossView/model.hpp"

namespace commonTerrioryBossView {

Group createFightView(Group parent, const FightViewOptions& options) {
    initFightSequence(options.fightInfo);
    return bossView::create(parent, {.isAutomatic = true,
                                     .isSingle = false,
                                     .isShowBg = options.isShowBg,
                                     .isNpc = false,
                                     .isVictim = options.isVictim,
                                     .getFightSequence = [](int index) { return getFightSequence(index); },
                                     .showResult = [show = options.funcShowResult] { func::tryCall(show); }});
}

void destroy() { bossView::destroy(); }

}
