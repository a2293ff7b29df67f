// The word-collecting screen: countdown, egg, words and formulas.
#pragma once

#include "engine/core/timer.hpp"
#include "scenes/collectWord/animation.hpp"
#include "scenes/collectWord/eggBox.hpp"
#include "scenes/collectWord/formulaRow.hpp"
#include "scenes/collectWord/wordList.hpp"

namespace collectWord {

class MainView : public ActivityView<Action> {
public:
    /// Builds the frame, which shows until the server has answered.
    MainView(Group parent, Delegate<Action> delegate);

    /// Empties the screen, and fills it again from the enter data.
    void reload(const EnterData& data);
    /// Ends the animations and the countdowns of the visit.
    void destroy();
    /// After the player's words have changed.
    void refreshFormulas() const;

    Animation animation;
    Ref<WordList> wordG;

private:
    void addCountdown(Phase phase, Count overTime);
    void addFormulaList(const EnterData& data);
    void updateCurtain(Phase phase);

    Group contentG;
    Group aniG;
    Group topG;
    /// Every countdown of the visit, and the current one.
    std::vector<Timer> tTimer;
    Timer timerCd;
    std::vector<Ref<FormulaRow>> tItemG;
    /// Both last through refills.
    bool isUseOneKey = false;
    bool hasMadeCurtain = false;
};

}
