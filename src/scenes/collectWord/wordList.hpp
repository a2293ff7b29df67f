// The row of the words, each with how many of it the player owns.
#pragma once

#include "host/kit/headMod.hpp"
#include "scenes/collectWord/model.hpp"

namespace collectWord {

/// Where a won word flies to, and how its place greets it. Both effects do nothing once the row is gone.
struct WordSlot {
    double x = 0;  ///< from the middle of the row
    Fn<void()> playAni;
    Fn<void()> scaleAni;
};
/// By item id.
using WordSlots = std::map<int, WordSlot>;

/// The line that a word adds to its detail box.
Rich chanceLine(const Json& probility);

class WordList : public View {
public:
    WordList(Group parent, const std::vector<Word>& words);

    void refreshWordList() const;
    const WordSlots& getEffectList() const { return slots; }

private:
    void addWord(const Word& word, double x);

    std::vector<std::pair<int, Widget<headMod::AwardItem>>> icons;
    WordSlots slots;
    Group effects;
};

}
