// Word collecting: golden eggs yield words, and sets of words are exchanged for prizes.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/collectWord/model.hpp"

namespace collectWord {

class EggBox;
class FormulaRow;

/// All that a view may ask of its scene.
struct Action {
    virtual void goBack() = 0;
    /// A phase has run out.
    virtual void loopEnter() = 0;
    virtual void openEgg(bool isUseOneKey, Ref<EggBox> target) = 0;
    virtual void buyEgg(Ref<EggBox> target) = 0;
    virtual void showComposePop(const Formula& formula, Ref<FormulaRow> target) = 0;
    virtual Json getWordProbability(int itemId) = 0;
};

}
