/*
 * Lists the races given by listedRaces, each as a picture with its dates, the time left and a
 * button that enters it. An item keeps its own copy of the race and its own timer. What travels to
 * the scene is the race's position in the store, not its row in the list.
 */
#include "scenes/wholeRun/listView.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/wholeRun/frame.hpp"

namespace wholeRun {
namespace {

constexpr Size itemSize{700, 280};
// The foot is the lowest 96 of 280, so its middle is at 232, with the time left at 212 and the
// dates at 248.
constexpr double footHeight = 96, textLeft = 24;
constexpr double footMiddle = itemSize.height - footHeight / 2;

class RaceItem : public ActivityView<Action> {
public:
    RaceItem(Group parent, Delegate<Action> delegate, int position)
        : ActivityView(parent, delegate), position(position), race(valueOr(gConfigure::wholeRun(), position)) {
        build();
    }

private:
    // Runs again from tick, so it clears the old children before drawing.
    void build() {
        root.removeChildren();
        const std::string picture = text::cat("assets/scene/wholerun/wholerun_1/img", race.id, ".jpg");
        imgMod::newImageRect(root, picture, itemSize.width, itemSize.height).anchor(0, 0);
        display::newRect(root, {0, itemSize.height - footHeight, itemSize.width, footHeight})
            .setFillColor(Color::black(0.6));
        imgMod::newKitImage(root, "frame", itemSize).anchor(0, 0);
        addRemainingTime();
        uiMod::newText(root, {"活动日期: " + dateText(race), 20, "newColor4"})
            .anchor(0, 0.5)
            .at(textLeft, footMiddle + 16);
        myWidget::newSingleSignBtn(root, {.label = {"进入活动"}, .onRelease = action(&Action::enterRace, position)})
            .at(itemSize.width - 110, footMiddle - 2)
            ->hover.setVisible(hasRewardWaiting(race));
    }

    void addRemainingTime() {
        // Set before the label, whose words depend on it. A race that is over gets the closing
        // words and no timer.
        remaining = race.endTime - timelib::getServer2010Stamp();
        const Text label = uiMod::newText(root, {remaining > 0 ? "剩余时间: " : "活动已结束", 24});
        label.anchor(0, 0.5).at(textLeft, footMiddle - 20);
        if (remaining <= 0) return;
        time = uiMod::newText(root, {common::formatTime(remaining), 24, "newColor3"});
        time.anchor(0, 0.5).at(label.boundsInParent().right(), label.y());
        // Hung on the time text and not on `root`, since build throws the text away but keeps the
        // root.
        timer::every(time, 1000, [this] { tick(); });
    }

    void tick() {
        if (remaining == 0) return build();
        // Read from the server's clock instead of counted down by one.
        remaining = race.endTime - timelib::getServer2010Stamp();
        time.setText(common::formatTime(remaining));
    }

    const int position;
    const Race race;
    Count remaining = 0;
    Text time;
};

}

ListView::ListView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = newFrame(root, plainTitle, action(&Action::goBack));
    const std::vector<int> positions = listedRaces();
    ui::drawScrollList({.parent = frame->content,
                        .x = frame->area.center().x,
                        .top = frame->area.top(),
                        .width = itemSize.width,
                        .height = frame->area.height,
                        .totalMember = static_cast<int>(positions.size()),
                        .addY = 10,
                        .drawViewG = [this, positions](int index) {
                            // Rows count from 1. With positions {2, 5}, row 2 shows the race at
                            // position 5. `this->` is needed because the constructor's parameter
                            // hides the member, and the lambda does not capture that parameter.
                            return makeView<RaceItem>(root, this->delegate, positions[index - 1]).root();
                        }});
}

}
