/*
 * Lays the words out in a centred row and shows under which of them the player has stock. The
 * constructor works out each place and addWord creates the icon there, filing it for the count and
 * its effects for the outside. refreshWordList then reads the player's numbers for all icons, and
 * runs again when a detail box closes or a count has swelled.
 */
#include "scenes/collectWord/wordList.hpp"

#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/numberEffects.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/collectWord/layout.hpp"

namespace collectWord {

Rich chanceLine(const Json& probility) {
    return {{.content = "获得概率："}, {.content = probility.string() + "%", .color = "newColor3"}};
}

WordList::WordList(Group parent, const std::vector<Word>& words) : View(parent) {
    const int count = static_cast<int>(words.size());
    // Six words stand 25 apart, and each word fewer widens the gap by 8: four words get 41, seven
    // get 17.
    const double gap = 25 + 8 * (6 - count);
    // The row is centred and does not scroll: words that would stand beyond the screen's sides are not drawn.
    for (int index = 0; index < count; ++index) {
        // Offsets are counted from the middle of the row: three words stand at -1, 0 and 1 steps,
        // four at -1.5, -0.5, 0.5 and 1.5.
        const double x = (index - (count - 1) / 2.0) * (wordWidth + gap);
        // A word left out here gets no slot either, so a search of getEffectList by item id can
        // miss.
        if (std::abs(x) <= screenMW() + wordWidth) addWord(words[index], x);
    }
    // Created after the icons so that the sparkles play in front of them. The sparkle function
    // reads this member only when it runs, so addWord may come first.
    effects = display::newGroup(root);
    refreshWordList();
}

void WordList::addWord(const Word& word, double x) {
    const auto refresh = guard([this] { refreshWordList(); });
    const auto icon = headMod::newAwardItem(root, {.award = word.item,
                                                   .width = wordWidth,
                                                   .hideSprite = true,
                                                   .extraDetail = chanceLine(word.probility),
                                                   .onDetailClose = refresh})
                          .at(x, 0);
    // If two words shared an item, both icons would be kept and counted, but slots would hold only
    // the later one's place.
    icons.emplace_back(word.item.smallType, icon);

    const auto sparkle = [this, x] {
        spriteMod::createSprite(effects, {.sprName = "collect_word_effect", .autoRemove = true}).setX(x).play();
    };
    const auto swellCount = [icon, refresh] {
        func::textZoomInZoomOut(icon->number, {.scaleValue = 1.2, .theTime = 300, .listener = refresh});
    };
    slots[word.item.smallType] = {x, guard(sparkle), guard(swellCount)};
}

void WordList::refreshWordList() const {
    for (const auto& [itemId, icon] : icons) {
        // An item without a number counts as 0 and turns grey; the grey is set both ways, so a
        // word won later gets its colour back.
        const Count owned = propMod::getPropNumber(itemId).value_or(0);
        icon->setNumber(owned);
        func::setGray(icon, owned == 0);
    }
}

}
