/*
 * Builds two reward pages, each a scrolling list of rank bands with a claim button fixed below it.
 * The personal page first flattens its nested bands into rows and shows boxes before the other
 * awards; the union page draws one row for each band. Both share the icon row, the rank text and
 * the claim button, and differ in the type they hand to `onGet`. The page changes to the claimed
 * stamp only when the receiver of `onGet` calls the function it is given.
 */
#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/unionRewardMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/lists.hpp"

namespace unionRewardMod {
namespace {

constexpr double iconPitch = 110, iconWidth = 90;
/// The right edge of a row's card, 700 wide about 375: a row shows the boxes and awards that stand inside it.
constexpr double cardRight = 725;

// `x` is the middle of an icon. Starting at 90 with a pitch of 110, the sixth icon stands at 640
// and ends at 685; a seventh would end at 795, past the card, so six fit.
bool fitsOnCard(double x) { return x + iconWidth / 2 <= cardRight; }

// Ranks 3 to 3 give "第3名", ranks 1 to 3 give "第1-3名".
std::string bandText(Count first, Count last) {
    return first == last ? text::cat("第", first, "名") : text::cat("第", first, "-", last, "名");
}

/// The claim button, or the stamp once claimed; the button turns into the stamp after a claim.
void addClaim(Group parent, double y, int state, int getType, const OnGet& onGet) {
    const auto claim = gameUiMod::newClaimButton(parent, {375, y}, {.label = {"领取奖励"}}, state == claimed);
    // The handler keeps its own copies of `claim` and `onGet`, since a tap comes after this
    // function has returned.
    claim.button->setOnRelease(
        [claim, getType, onGet] { func::tryCall(onGet, getType, [claim] { claim.showClaimed(); }); });
    // Both a reward not yet reached and one already claimed leave the button grey.
    if (state != claimable) claim.button->setIsGray(true);
}

// Stops at the first award that would pass the card's edge; the rest of the list is not shown in
// the row.
void addIcons(Group row, const Awards& awards, double x, double y) {
    for (const AwardTuple& award : awards) {
        if (!fitsOnCard(x)) return;
        headMod::newAwardItem(display::newGroup(row).at(x, y),
                              {.award = award, .width = iconWidth, .hideSprite = true});
        x += iconPitch;
    }
}

}

Group createPersonalRewards(const PersonalOptions& options) {
    const Group page = display::newGroup(options.parent);
    // One row for each pair of union band and personal band, in the order given: two union bands
    // with three personal bands each make six rows. The title names both ranges, because the
    // reward depends on both.
    std::vector<std::pair<std::string, const PersonBand*>> rows;
    for (const PersonUnionBand& union_ : options.person.rankList)
        for (const PersonBand& band : union_.list)
            rows.push_back({"联盟" + bandText(union_.firstUnionRank, union_.lastUnionRank) + " 贡献" +
                                bandText(band.firstRank, band.lastRank),
                            &band});
    const auto details = options.rankBoxDetails;
    const Group checkParent = options.checkParent;
    // The list ends 60 above the middle of the claim button, so rows do not scroll beneath it.
    ui::drawTableList({.parent = page,
                       .left = options.area.left(),
                       .top = options.area.top(),
                       .width = options.area.width,
                       .height = options.btnY - 60 - options.area.top(),
                       .totalMember = static_cast<int>(rows.size()),
                       .rowHeight = 200,
                       .drawViewG = [rows, details, checkParent](int index) -> Object {
                           const Group row = display::newGroup(Group());
                           // The list counts its rows from 1, the vector from 0.
                           const auto& [title, band] = rows[static_cast<std::size_t>(index - 1)];
                           imgMod::newKitImage(row, "card", {700, 186}).at(375, 100);
                           uiMod::newText(row, {title, 24, "newColor3"}).anchor(0, 0.5).at(50, 34);
                           double x = 90;
                           for (const auto& [boxType, count] : band->boxRewards) {
                               if (!fitsOnCard(x)) break;
                               const Group box = display::newGroup(row).at(x, 120);
                               imgMod::newImageRect(box, text::cat("assets/unpack/icon/box/box", boxType, ".png"),
                                                    iconWidth, iconWidth);
                               uiMod::newText(box, {text::cat("x", count), 20}).at(30, 36);
                               // A box whose type has no entry in `details` is still drawn, but a
                               // tap on it opens no preview.
                               const auto detail = std::ranges::find(details, boxType, &BoxDetail::boxType);
                               if (detail != details.end()) {
                                   const Awards contents = detail->rewards;
                                   uiMod::touchDelegate(box, [contents, checkParent] {
                                       gameUiMod::createGiftPreview("宝箱内容", contents, checkParent);
                                   });
                               }
                               x += iconPitch;
                           }
                           // `x` carries on from the boxes, so both kinds share the six places:
                           // after two boxes the awards start at 310 and four of them fit. If the
                           // boxes fill the card, none of these awards is shown.
                           addIcons(row, band->extraRewards, x, 120);
                           return row;
                       },
                       .isMsg = true});
    addClaim(page, options.btnY, options.person.personState, personalGetType, options.onGet);
    return page;
}

Group createUnionRewards(const UnionOptions& options) {
    const Group page = display::newGroup(options.parent);
    // The row callback holds its own copy of the bands, so it can draw a row after this function
    // has returned.
    const auto bands = options.unionRewards.rankList;
    ui::drawTableList({.parent = page,
                       .left = options.area.left(),
                       .top = options.area.top(),
                       .width = options.area.width,
                       .height = options.btnY - 60 - options.area.top(),
                       .totalMember = static_cast<int>(bands.size()),
                       .rowHeight = 200,
                       .drawViewG = [bands](int index) -> Object {
                           const Group row = display::newGroup(Group());
                           const UnionBand& band = bands[static_cast<std::size_t>(index - 1)];
                           imgMod::newKitImage(row, "card", {700, 186}).at(375, 100);
                           uiMod::newText(row,
                                          {"联盟" + bandText(band.firstUnionRank, band.lastUnionRank), 24, "newColor3"})
                               .anchor(0, 0.5)
                               .at(50, 34);
                           addIcons(row, band.rewards, 90, 120);
                           return row;
                       },
                       .isMsg = true});
    // The button belongs to the page and not to a row, so one claim stands for the whole page.
    addClaim(page, options.btnY, options.unionState, unionGetType, options.onGet);
    return page;
}

}
