// What happens around a drill-ground fight: the item asked for, the score of a send, the settlement of one fight or
// of a one-key fight, a grade change and the sent minister's report. They only show awards; the callers pay them.
#pragma once

#include "host/kit/uiMod.hpp"
#include "store/award.hpp"

namespace drillGround::component {

struct ResultSettlement {
    Count killNum = 0, maxMinister = 0, addScore = 0;
    int scoreGrade = 7;
    Count lvScore = 0, baseScore = 0;
};
ResultSettlement readResultSettlement(const Json& block);

struct FightSettlement {
    Count winTimes = 0;
    int isWin = 0;
    Count lastWinTimes = 0;
    Awards fightAwards, awards;
    std::optional<Awards> killAwards;
};
FightSettlement readFightSettlement(const Json& block);

/// A missing `isWin` wins, except in the final box, which reads it with `isWinByDefault` false.
struct OneKeySettlement {
    Awards fightAwards, awards;
    int isWin = 1;
    std::optional<Awards> killAwards;
    std::optional<Count> killNum, maxMinister;
};
OneKeySettlement readOneKeySettlement(const Json& block, bool isWinByDefault = true);

struct GradeChange {
    int state = 1;  ///< 1 the grade rose
    std::optional<int> beforeGrade, currentGrade;
    Awards gradeAward;
};

struct SettlementOptions {
    std::optional<ResultSettlement> resultSettlement{};
    std::string name{};  ///< the enemy's
    Fn<void()> onRelease{};
};

/// The step of the score's count-up: a seventieth of three times the score, at least 1.
Count scoreStep(Count addScore);
/// The score of a send; the total counts up every 30 ms.
Group createResultView(Group parent, const std::optional<ResultSettlement>& data, bool isHideTitle = false);
Group createFightSettleMentView(Group parent, const FightSettlement& data, SettlementOptions options);
Group createOnekeySettleMentView(Group parent, const OneKeySettlement& data, SettlementOptions options);
/// As the one-key settlement, but a loss with a score shows the whole account.
Group createFinalResultBox(Group parent, const OneKeySettlement& data, SettlementOptions options);

struct PropViewOptions {
    int propId = 82;
    int nFightType = 1;
    Fn<void()> onRelease{};
    Fn<void()> updateView{};
};
/// Asks before an item is spent on a challenge, a revenge or a wanted order. The item is not spent here.
void showPropView(const PropViewOptions& options);

Group showGradeChange(Group parent, const GradeChange& change);

struct FailDialogOptions {
    int ministerId = 1;
    int isAllKill = 0;
    Count winTimes = 0;
    Count addScore = 0;
};
Group createFailDialog(Group parent, const FailDialogOptions& options);

}
