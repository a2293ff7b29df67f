/*
 * Draws achievement cards in a scrolling list and can bring one chosen card into view. Card height
 * depends on the number of rewards, and the same height function serves the card, the list's
 * layout and the scroll offset, so the three agree. A press on a claim button travels from the
 * card through the list's callback to the opener, with the entry and a reference to the card.
 */
#include "scenes/championChinaNew1/achievement/entryList.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"

namespace championChinaNew1::achievement {
namespace {

// The pitches run from centre to centre, so the gaps between icons come out as 105 - 90 = 15
// across and 110 - 90 = 20 down.
constexpr double oneRowHeight = 200, rowPitch = 110, listGap = 10;
constexpr int iconsInRow = 4;
constexpr double iconWidth = 90, iconPitch = 105;
/// The first icon's centre on its card.
constexpr Point firstIcon{70, 112};
constexpr Millis scrollTime = 100;

}

// Integer division rounds the row count up: 5 rewards give (5 + 3) / 4 = 2 rows and a height of
// 200 + 110 = 310. No rewards still count as one row, 200 high.
double EntryCard::heightFor(std::size_t rewardCount) {
    const int rows = std::max<int>(1, static_cast<int>((rewardCount + iconsInRow - 1) / iconsInRow));
    return oneRowHeight + rowPitch * (rows - 1);
}

EntryCard::EntryCard(Group parent, const Entry& entry, Fn<void(Ref<EntryCard>)> onClaim) : View(parent) {
    const double height = heightFor(entry.rewards.size());
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = width,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    const Text title = uiMod::newText(root, {entry.title, 24, "newColor2"}).anchor(0, 0.5).at(24, 32);
    const std::string progress =
        "(" + numlib::formatYiWanNZNew(entry.curValue) + "/" + numlib::formatYiWanNZNew(entry.maxValue) + ")";
    // The title starts at 24, so 32 plus its width leaves a gap of 8 before the progress. The
    // colour changes once the value reaches the maximum.
    uiMod::newText(root, {progress, 24, entry.curValue < entry.maxValue ? "newColor11" : "newColor7"})
        .anchor(0, 0.5)
        .at(32 + title.width(), 32);
    headMod::newAwardGrid(root, entry.rewards,
                          {.item = {.width = iconWidth},
                           .numOfLine = iconsInRow,
                           .gap = iconPitch - iconWidth,
                           .rowGap = rowPitch - iconWidth})
        .setAnchorChildren(false)
        .at(firstIcon);
    const Point claimAt{width - 110, height / 2 + 16};
    claim = gameUiMod::newClaimButton(root, claimAt, {.normal = 17, .label = {"领  取"}, .onRelease = [this, onClaim] {
                                                          func::tryCall(onClaim, Ref<EntryCard>(this));
                                                      }});
    // Must follow the creation of the button, which refreshState changes.
    refreshState(entry.state);
}

// Also called from outside after a claim, to switch the card without rebuilding it. A claimed
// entry shows as claimed and a claimable one keeps a normal button; any other state, unknown
// numbers included, turns the button grey.
void EntryCard::refreshState(int state) {
    claim.showClaimed(state == claimed);
    claim.button->setIsGray(state != claimable && state != claimed);
}

void createEntryList(const EntryListOptions& options) {
    const auto list = ui::drawScrollList(
        {.parent = options.parent,
         .left = options.area.x + (options.area.width - EntryCard::width) / 2,
         .top = options.area.y,
         .width = EntryCard::width,
         .height = options.area.height,
         .totalMember = static_cast<int>(options.entries.size()),
         .addY = listGap,
         .heightOf =
             [entries = options.entries](int index) {
                 // The list counts from 1, the vector from 0. The entries are captured by value,
                 // since the list may ask for heights and cards after the options are gone.
                 return EntryCard::heightFor(entries[static_cast<std::size_t>(index - 1)].rewards.size());
             },
         .drawViewG = [entries = options.entries, onClaim = options.onClaim](int index) -> Object {
             const Entry entry = entries[index - 1];
             return makeView<EntryCard>(Group(), entry,
                                        [entry, onClaim](Ref<EntryCard> card) { func::tryCall(onClaim, entry, card); })
                 .root();
         },
         .isMsg = options.isMsg});
    // No target becomes 0, which the range check below rejects along with numbers past the end; an
    // empty list also stops here.
    const int target = options.scrollTo.value_or(0);
    if (target < 1 || target > static_cast<int>(options.entries.size())) return;
    // The list makes only the cards near the one scrolled to, since it knows the heights of those above.
    std::vector<double> tops{0};
    // Each top is the sum of the heights and gaps before it: cards of 200 and 310 give 0, 210 and
    // 530.
    for (const Entry& entry : options.entries)
        tops.push_back(tops.back() + EntryCard::heightFor(entry.rewards.size()) + listGap);
    const double offset = tops[static_cast<std::size_t>(target - 1)];
    // The furthest useful offset, held at 0 for content shorter than the view, as clamp needs a
    // lower bound no greater than the upper. With tops ending at 530 and a view of 400 it is 130,
    // so a second card at 210 is scrolled to only 130.
    const double end = std::max(0.0, tops.back() - options.area.height);
    // Negative, because the content moves up to show what lies further down.
    list->list->scrollToPosition({.y = -std::clamp(offset, 0.0, end), .time = scrollTime});
}

}
