/*
 * Builds rows of words and amounts and moves them upwards in two ways. In the first, rows rise
 * through a masked strip over a dark layer; their starts are all fixed in advance, and the end of
 * the last row closes the show. In the second, each row starts the next one when it is half way
 * up. Both take the list of rows when the motion begins, so the rows must be added before that.
 */
#include "lib/func/flyEffects.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/images.hpp"
#include "lib/ui/maskLayer.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "store/items.hpp"

namespace func {
namespace {

constexpr double startY = 610;
/// The middle of a row's words and digits, from the row's own y.
constexpr double lineY = -17.5;
constexpr double digitWidth = 22;

void playRowSound() { musicMod::playMusic("common", "upgrade"); }

/// A row with its words alone, which end at `words.x`.
Group newRow(Group parent, const ui::TextOptions& words) {
    const Group row = ui::newGroup(parent);
    ui::newText(row, words).anchor(1, 0.5).setY(lineY);
    return row;
}

void addGreenAmount(Group row, double amount, double x) {
    ui::createNum(row,
                  {.number = text::cat("+", amount), .digitWidth = digitWidth, .prefix = "assets/unpack/num/green1/"})
        .at(x, lineY);
}

// Ids from `firstActivityItemId` on take their names from the config list of activity items, lower
// ones from the goods module.
std::string nameOf(const AwardTuple& award) {
    if (award.smallType < firstActivityItemId) return goodsAwardMod::GetGoodsName(award);
    return valueOr(gConfigure::commonActivityItemConfigList(), award.smallType).name;
}

/// Rows that pop up and rise through a masked strip, over a dark layer. The show ends by removing its group.
struct RisingRows {
    RisingRows(Group group, Fn<void()> onEnd)
        : group(group), darkLayer(ui::newMaskLayer(group, {.alpha = 0.8})), onEnd(std::move(onEnd)) {
        strip = ui::newGroup(group).setMask({.path = "assets/unpack/mask/mask3.png", .x = screenMW(), .y = 380});
    }

    void play(Millis pause, Millis riseTime) const {
        constexpr Millis popTime = 100;
        const std::vector<Object> rows = strip.children();
        // Without a row no animation would finish and call `end`, so the show closes at once and
        // the caller still hears of it.
        if (rows.empty()) return end();

        Millis start = 0;
        for (const Object& row : rows) {
            // Only the last row closes the show. It captures a copy of `*this`, because the `show`
            // of the calling function is a local that is gone by then.
            const Fn<void()> afterRise = row == rows.back() ? Fn<void()>([*this] { end(); }) : nullptr;
            tween::chain(row.setAlpha(0),
                         {{.time = popTime, .delay = start, .scale = 1.15, .alpha = 1, .onStart = playRowSound},
                          {.time = popTime, .scale = 1},
                          {.time = riseTime, .dy = -550}},
                         afterRise);
            // Each row waits for both pops of the one before it and the pause, but not for its
            // rise. With a pause of 250 the rows start at 0, 450 and 900 ms.
            start += 2 * popTime + pause;
        }
    }

    void end() const {
        darkLayer.remove();
        strip.remove();
        group.remove();
        // Comes last, so that the callback finds the old group already removed and can put up
        // something new.
        tryCall(onEnd);
    }

    Group group;
    Shape darkLayer;
    Group strip;
    Fn<void()> onEnd;
};

// What all rows of one flight share. The callbacks hold it by shared pointer, so it lives on after
// the function that began the flight has returned.
struct Flight {
    std::vector<Object> rows;
    double baseY = 0;
    GroupFlyOptions options;
};

// Plays the row at `index`, which starts the next from its half-way point. The call one past the
// last row plays nothing and only reports `afterFunc`. An empty list therefore reports it at once,
// and `afterAllFunc` is not called.
void fly(const std::shared_ptr<const Flight>& flight, std::size_t index) {
    const GroupFlyOptions& options = flight->options;
    if (index == flight->rows.size()) return tryCall(options.afterFunc);
    if (!options.isNoPlayMusic) playRowSound();

    const Object row = flight->rows[index].setAlpha(1);
    // With the default options and a base of 610, the row passes 560 half way, reaches 510 and
    // fades out towards 410.
    const double topY = flight->baseY - options.moveY;
    const auto startNext = [flight, index] { fly(flight, index + 1); };
    const auto finish = [flight, index, row] {
        row.remove();
        // All rows take equally long and start in order, so when the last one is gone the others
        // are too.
        if (index + 1 == flight->rows.size()) tryCall(flight->options.afterAllFunc);
    };
    tween::chain(row,
                 {{.time = options.moveTime / 2, .y = topY + options.moveY / 2, .onComplete = startNext},
                  {.time = options.moveTime / 2, .y = topY},
                  {.time = options.fadeOutTime, .y = topY - options.fadeOutY, .alpha = 0.2}},
                 finish);
}

}

void showListAward(Group group, const std::vector<Gain>& gains, const ListAwardOptions& options) {
    const RisingRows show(group, options.afterFunc);
    for (const Gain& gain : gains) {
        const Group row =
            newRow(show.strip, {.text = gain.text, .size = 26, .color = "newColor1"}).at(screenMW(), startY);
        uiMod::createNumImage(
            row, {.str = text::cat("+", gain.amount), .color = "green1", .increateX = digitWidth, .gAnchorX = 0})
            .at(5, lineY);
    }
    if (options.isHide) {
        // Not at once, or the tap that brought the list up would skip it.
        timer::after(show.darkLayer, 1, [show] {
            // Has to come before `onTap`, or it would take away the new tap handler as well.
            show.darkLayer.removeInputListeners();
            show.darkLayer.onTap([show] { show.end(); }).swallowTouches();
        });
    }
    show.play(250, 2000);
}

void showEffect(Group parent, const AwardEffectOptions& options) {
    // The words end at this x within the row, and the amount is placed at the same x.
    constexpr double seam = 80;
    const RisingRows show(ui::newGroup(parent), options.listener);
    for (const AwardTuple& award : options.awardTable) {
        const Group row = newRow(show.strip, {.text = nameOf(award), .size = 30, .color = "newColor1", .x = seam});
        addGreenAmount(row.at(320, startY), award.num, seam);
    }
    show.play(180, options.time);
}

void groupFlyEffect(const std::vector<Object>& t_group, const GroupFlyOptions& options) {
    // Rows stay invisible until their turn, when `fly` shows them.
    for (const Object& row : t_group) row.setAlpha(0);
    // `back` may not be called on an empty list, so that case gets a height of 0, which no row
    // uses.
    fly(std::make_shared<const Flight>(Flight{t_group, t_group.empty() ? 0 : t_group.back().y(), options}), 0);
}

void flyEffect(Group parent, const std::vector<Gain>& gains, const FlyOptions& options) {
    // The two groups stay behind in `parent` when the rows are gone.
    const Group rows = ui::newGroup(ui::newGroup(parent));
    for (const Gain& gain : gains) {
        const Group row = newRow(rows, {.text = gain.text, .size = 28, .color = options.color});
        addGreenAmount(row.at(options.posX, options.posY), static_cast<double>(gain.amount), 5);
    }
    groupFlyEffect(rows.children(), {.afterFunc = options.afterFunc});
}

}
