// The celebration for many awards: a list over the whole screen.
#include <map>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/portraits.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/stack.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"

namespace ui {
namespace {

constexpr double listTop = 300;
constexpr double listHeight = 900;
constexpr double textRoom = 50;
// Where the pen starts, in the coordinates of the list's content; later rows return to this x.
constexpr Point firstPlace{120, 65};
constexpr double iconStep = 170;
constexpr double rowGap = 30;
constexpr double portraitSize = 110;
constexpr double lineHeight = 35;
constexpr Millis closeDelay = 50;

bool isMinisterDebris(const AwardTuple& award) {
    return award.bigType == AwardKind::minister && award.attribute == MinisterAward::debris;
}

// Debris has the minister kind too, but it is drawn as a plain icon and gains no lines.
bool hasPortrait(const AwardTuple& award) { return award.bigType == AwardKind::minister && !isMinisterDebris(award); }

/// Awards of one kind share their rows, and all plain goods are one kind.
int rowKindOf(const AwardTuple& award) {
    const int kind = award.bigType;
    const bool isPlain = kind == AwardKind::resource || kind == AwardKind::title || kind == AwardKind::iconTreasure;
    return isPlain ? AwardKind::item : kind;
}

struct Line {
    std::string label;
    double value = 0;
};

Line beautyLine(const AwardTuple& award) {
    switch (award.attribute) {
        case BeautyAward::intimacy: return {"亲密度: ", award.num};
        case BeautyAward::charm: return {"魅力值: ", award.num};
        case BeautyAward::sachets:
            // The value comes from the first extra entry, with the award's own count as the
            // fallback when there is none.
            return {"气势: ", award.extra.empty() ? award.num : award.extra[0].number(award.num)};
        default: return {};
    }
}

/// The key puts the lines in their order, lowest at the bottom.
std::pair<int, const char*> ministerKeyAndLabel(int attribute) {
    using namespace MinisterAward;
    // A whole range of attributes shares one key, so different point attributes end up in a single
    // line; the talents below do the same under key 3.
    if (attribute >= firstPoints && attribute <= lastPoints) return {1, "成长点: "};
    if (attribute == exploit) return {2, "功勋: "};
    if (attribute >= firstTalent && attribute <= lastTalent) return {3, "资质: "};
    return {4, "等级: "};
}

Group newPicture(Group parent, const AwardTuple& award) {
    if (!hasPortrait(award)) {
        // Beauties, debris and plain goods get the ordinary award icon, here without glow or
        // touch.
        return headMod::newAwardItem(parent, {.award = award, .hideSprite = true, .touchDisabled = true});
    }
    return goodsAwardMod::isCrownPrince(award) ? func::getCrownPrinceHead(parent, award.smallType, portraitSize)
                                               : func::getMinisterHead(parent, award.smallType, portraitSize);
}

/// A picture, and beside it what its beauty or minister has gained.
class Item : public View {
public:
    // The picture and the empty group must exist before `addAttr`, which places the lines by the
    // picture's size.
    Item(Group parent, const AwardTuple& award)
        : View(parent), img(newPicture(root, award)), lines(display::newGroup(root)) {
        addAttr(award);
    }

    // Called once for the award that made the item and again for later awards of the same beauty
    // or portrait. Other kinds leave `objAtt` empty, so they show a picture alone.
    void addAttr(const AwardTuple& award) {
        if (award.bigType == AwardKind::beauty) {
            // A beauty's line is keyed by its attribute, and a second award with the same
            // attribute replaces the line.
            objAtt[award.attribute] = beautyLine(award);
        } else if (hasPortrait(award)) {
            const auto [key, label] = ministerKeyAndLabel(award.attribute);
            // `try_emplace` makes the line only when the key is new and otherwise keeps the old
            // one, so values add up: exploit 5 and then 7 show as 12.
            objAtt.try_emplace(key, Line{label}).first->second.value += award.num;
        }
        showLines();
    }

private:
    // Redraws from scratch, since a new key may belong between two lines that are already shown.
    void showLines() const {
        lines.removeChildren();
        TextOptions label{
            .color = "color2", .x = img.width() / 2 + 10, .y = img.height() / 2, .anchorX = 0, .anchorY = 1};
        // The map runs from the lowest key up while `y` falls by 35 a line: beside a picture 110
        // high the lines stand at 55, 20, -15 and -50.
        for (const auto& [key, line] : objAtt) {
            label.text = line.label;
            newTextWithValue(lines, label, {.value = text::number(line.value), .valueColor = "color1"});
            label.y -= lineHeight;
        }
    }

    Group img;
    Group lines;
    std::map<int, Line> objAtt;
};

/// The awards are laid out in their order as the rows come near the window, however many a server sends: an award of a
/// beauty or a portrait already shown adds its lines to that one.
void addItems(Ref<ScrollView> list, Awards given) {
    // What the fill keeps between its calls: the awards, the next one to place, the items by kind
    // and id, and the pen that marks the next place.
    struct Layout {
        Awards awards;
        std::size_t next = 0;
        std::map<std::pair<int, int>, Ref<Item>> items;
        std::optional<int> rowKind;
        Point pen = firstPlace;
        bool isMaking = false;
    };
    // Shared, because the listener goes on using the layout after `addItems` has returned.
    const auto layout = std::make_shared<Layout>(Layout{.awards = std::move(given)});
    const auto fill = [list, layout] {
        // `isMaking` turns away a call that arrives while items are being made; otherwise two
        // loops would move the same pen. A list that is gone ends the fill too.
        if (!list || layout->isMaking) return;
        layout->isMaking = true;
        const Rect sight = list->visibleArea();
        const double reach = sight.bottom() + ui::reachInLengths * sight.height;
        // Stops once the pen is below the reach, and the next call resumes at `next`. The list is
        // checked again on each turn, as it may go while an item is made.
        while (list && layout->next < layout->awards.size() && layout->pen.y <= reach) {
            const AwardTuple& award = layout->awards[layout->next++];
            // A new key creates an empty `Ref`, so the test below tells a first award from a
            // repeated one. A repeated plain good gets an item of its own.
            Ref<Item>& item = layout->items[{award.bigType, award.smallType}];
            if (item && (award.bigType == AwardKind::beauty || hasPortrait(award))) {
                item->addAttr(award);
                continue;
            }
            item = makeView<Item>(list->getView(), award);
            const Size size = item.root().size();
            const int kind = rowKindOf(award);
            Point& pen = layout->pen;
            // `value_or(kind)` keeps the very first award from opening a second row. On a screen
            // 640 wide, icons 100 wide stand at 120, 290 and 460; the next would reach 630 + 50 =
            // 680, so it wraps.
            if (kind != layout->rowKind.value_or(kind) || pen.x + size.width / 2 > screenW()) {
                // The step down uses the height of the item that opens the row: from 65, one that
                // is 110 high goes to 65 + 110 + 30 = 205.
                pen = {firstPlace.x, pen.y + size.height + rowGap};
            }
            layout->rowKind = kind;
            item.root().at(pen);
            // Plain goods and debris advance by 170, beauties and portraits by half the screen to
            // leave room for their lines. Debris keeps the minister's row kind, so it may follow a
            // portrait in the same row.
            pen.x += kind == AwardKind::item || isMinisterDebris(award) ? iconStep : screenMW();
        }
        layout->isMaking = false;
    };
    list->setSightListener(fill);
    // The listener only answers later changes, so the first rows are laid out by this direct call.
    fill();
}

}

Group newEffectAward(const AwardListOptions& options) {
    const Group view = display::newGroup();
    // The music starts here, while the closure is being built, and its channel is kept so that
    // closing can stop it.
    const auto close = [view, channel = musicMod::playMusic("common", "award2"), afterFunc = options.afterFunc] {
        if (channel) musicMod::stop(channel);
        // The view goes before `afterFunc` runs, so whatever that opens does not share the stage
        // with this list.
        view.remove();
        func::tryCall(afterFunc);
    };
    uiMod::createTouchLayer(
        view, {.alpha = options.maskAlpha, .labelY = options.labelY.value_or(screenH() - 100), .onRelease = close});
    spriteMod::createSprite(view, {.sprName = "top_light_effect", .loopCount = 1}).at(screenMW(), 180).play();
    imgMod::newImage(view, options.title, screenMW(), 150);
    // A text line moves the list down by 50 and shortens it by as much, so the lower edge stays at
    // 1200: 300 + 900 or 350 + 850.
    const double push = options.text.empty() ? 0 : textRoom;
    if (push > 0) newText(view, {.text = options.text, .size = 28, .color = "color2", .x = screenMW(), .y = listTop});

    // The touch layer has its own `onRelease`; this lets a tap that lands on the list close the
    // view as well.
    const auto closeOnTap = [view, close](const ScrollEvent& event) {
        // Only a finger that never moved, whether it was lifted or its touch was cancelled.
        if (event.phase == ScrollEvent::Phase::ended && !event.hasMoved) timer::after(view, closeDelay, close);
    };
    const auto list = makeView<ScrollView>(view, ScrollView::Options{.left = 0,
                                                                     .top = listTop + push,
                                                                     .width = screenW(),
                                                                     .height = listHeight - push,
                                                                     .bottomPadding = 40,
                                                                     .horizontalScrollDisabled = true,
                                                                     .listener = closeOnTap});
    // The awards pass through `filterAward` before the layout, so the items are built from its
    // result and not from the raw list.
    addItems(list, goodsAwardMod::filterAward(options.awardT));
    return view;
}

}
