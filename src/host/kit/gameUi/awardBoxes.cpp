// The pick among shuffled chests.
#include <algorithm>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

// Time in ms for which the awards lie open before the chests cover them.
constexpr Millis showTime = 1200;
constexpr Millis shuffleTime = 300;
constexpr double pitch = 130;

// With `isShowOnly` it just displays the awards, and a tap closes it. Otherwise it runs on timers:
// the awards are shown, then `shuffle` hides them, then `pick` collects taps until `askOrFinish`
// finds none left to make.
class ChestPick : public View {
public:
    ChestPick(Group parent, AwardBoxOptions given) : View(parent), options(std::move(given)) {
        // No more picks than awards: with 3 awards a count of 5 becomes 3. Otherwise `picksLeft`
        // would stay above 0 with every chest open, and the view would never finish.
        options.pickCount = std::min(options.pickCount, static_cast<int>(options.tAward.size()));
        // The mask swallows every touch, so a view that closes at a tap listens on the mask itself.
        uiMod::createMaskLayer(root, {.alpha = 0.8, .maskListener = [this] {
                                          if (options.isShowOnly) close();
                                      }});
        const Group table = display::newGroup(root);
        for (const AwardTuple& award : options.tAward) {
            places.push_back(display::newGroup(table));
            headMod::newAwardItem(places.back(), {.award = award, .hideSprite = true, .touchDisabled = true});
        }
        const int rows = uiMod::gridLayout(
            {places.begin(), places.end()},
            {.numOfLine = options.lineNum, .xPadding = pitch, .yPadding = pitch, .align = Align::center});
        // Raised by half the height of the grid to centre it: 3 rows at a pitch of 130 lift the
        // table by 130.
        table.at(screenMW(), screenMH() - (rows - 1) * pitch / 2);
        // The same point in the table's own coordinates, since the chests move within the table.
        middle = {0, (rows - 1) * pitch / 2};
        if (options.isShowOnly) {
            hint = uiMod::strokeText(root, {"恭喜获得", 32, "newColor2"}).at(screenMW(), table.y() - pitch);
            uiMod::touchDelegate(root, [this] { close(); });
            return;
        }
        hint = uiMod::strokeText(root, {"宝箱中藏有以下奖励", 32, "newColor2"}).at(screenMW(), table.y() - pitch);
        tween::wait(root, showTime, [this] { shuffle(); });
    }

private:
    void close() {
        root.remove();
        func::tryCall(options.onComplete, choice);
    }

    void shuffle() {
        for (const Group& place : places) {
            place.removeChildren();
            imgMod::newKitImage(place, "chest");
            // Each chest runs to the middle and back to its own place, so the order of `places`
            // doesn't change and a position still names the same spot.
            tween::to(
                place,
                {.time = shuffleTime, .x = middle.x, .y = middle.y, .easing = Easing::inOutQuad, .reflect = true});
        }
        // Out and back takes 2 * 300 = 600 ms. Touch is added only then, so no chest can be picked
        // while it moves.
        tween::wait(root, 2 * shuffleTime, [this] {
            for (int position = 1; position <= std::ssize(places); ++position)
                uiMod::btnClickEffect(places[position - 1], [this, position] { pick(position); });
            // Asks for the first pick, or finishes at once with an empty choice when `pickCount`
            // is 0.
            askOrFinish();
        });
    }

    int picksLeft() const { return options.pickCount - static_cast<int>(choice.size()); }

    void pick(int position) {
        // The first test also stops taps in the pause after the last pick, which would otherwise
        // finish the view twice.
        if (picksLeft() <= 0 || holds(choice, position)) return;
        choice.push_back(position);
        places[position - 1].removeChildren();
        imgMod::newKitImage(places[position - 1], "chest_open");
        askOrFinish();
    }

    void askOrFinish() {
        hint.setText(picksLeft() > 0 ? text::cat("请圣上挑选", picksLeft(), "个宝箱") : "");
        if (picksLeft() > 0) return;
        // The pause leaves the last opened chest in sight for a moment.
        tween::wait(root, 400, [this] {
            root.remove();
            func::tryCall(options.onComplete, choice);
        });
    }

    AwardBoxOptions options;
    std::vector<Group> places;
    Point middle;
    Text hint;
    // Positions from 1, in the order of the taps; the caller matches them to awards.
    std::vector<int> choice;
};

}

Group showAwardBoxEffectView(const AwardBoxOptions& options) {
    return makeView<ChestPick>(display::parentOr(options.parent, mainGroup()), options).root();
}

}
