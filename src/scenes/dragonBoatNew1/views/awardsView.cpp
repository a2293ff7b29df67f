/*
 * Shows the race's rewards in three tabs: the personal and the team distance tiers, and a shop
 * that trades score for items. The view works on its own copy of the reward data. Claims and
 * exchanges go out as actions, and their success patches that copy and redraws what depends on it,
 * without asking for the rewards again. Tiers are named throughout by their position, counted from
 * 1, so list accesses subtract 1. Closing passes the remaining claimable state back before the
 * opener's refresh runs.
 */
#include "scenes/dragonBoatNew1/views/awardsView.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"

namespace dragonBoatNew1 {
namespace {

constexpr double rowWidth = 680;
constexpr int iconsInLine = 4;
// The pitches run from centre to centre, so they include the icon: 15 are left between neighbours
// and 10 between lines.
constexpr double iconWidth = 100, iconPitch = 115, linePitch = 110;
/// The first icon's centre in its row.
constexpr Point firstIcon{80, 130};
constexpr double rowGap = 10;
constexpr double bottomMargin = 130;
constexpr double cardWidth = 224, cardHeight = 325;
/// From one row of the exchange cards to the next.
constexpr double cardRowPitch = 340;
const std::string scoreIcon = "assets/scene/dragon/dragon_1/icon_score.png";

// A fixed 130 plus 110 for each line of icons begun: 4 rewards give 240, 5 give 350. The stack's
// heightOf and addRow both use it, so the place reserved for a row matches the box drawn in it.
double rowHeight(std::size_t rewards) {
    return 130 + std::ceil(static_cast<double>(rewards) / iconsInLine) * linePitch;
}

// Wraps a single item in the award shape that the goods helpers take; callers use its front().
Awards itemAward(int itemId) { return {{.bigType = AwardKind::item, .smallType = itemId, .num = 1}}; }

}

AwardsView::AwardsView(Group parent, Delegate<Action> delegate, RewardData data, Fn<void()> refresh)
    : ActivityView(parent, delegate), awardsData(std::move(data)), refreshFunc(std::move(refresh)) {
    // The running balance. Exchanges lower this field, while awardsData.dragonBoatScore keeps the
    // figure the view was opened with.
    score = awardsData.dragonBoatScore;
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "龙舟奖励",
                                                         .alpha = 0.2,
                                                         .isBlackRect = true,
                                                         .closeListener = [this] { close(); }},
                                               .tabCfg = {"个人奖励", "队伍奖励", "积分兑换"}});
    area = panel->area;
    const Group header = display::newGroup(panel->content);
    imgMod::newImageRect(header, scoreIcon, 40, 40).at(screenW() - 140, area.top() - 40);
    headerScore =
        uiMod::newText(header, {text::cat(score), 24, "newColor3"}).anchor(0, 0.5).at(screenW() - 115, area.top() - 40);
    // The three page builders are registered before the first tab is shown, and their numbers
    // follow the order of the titles in tabCfg.
    panel->tabPanelGroup->addCreateFunc(1, [this](Group page) { addTrackTab(page, TrackKind::personal); });
    panel->tabPanelGroup->addCreateFunc(2, [this](Group page) { addTrackTab(page, TrackKind::team); });
    panel->tabPanelGroup->addCreateFunc(3, [this](Group page) { addExchangeTab(page); });
    updateAwardViewRedDot();
    panel->tabPanelGroup->showTabContent(1);
}

// Reads only awardsData, so it can run before a tab has been built. After a claim, the row's state
// must be changed first, or the dot would still count it.
void AwardsView::updateAwardViewRedDot() {
    panel->tabPanelGroup->setRoundNum(1, awardsData.hasClaimable(TrackKind::personal));
    panel->tabPanelGroup->setRoundNum(2, awardsData.hasClaimable(TrackKind::team));
}

// The overlay uses the general prompt; the race's own screen draws the words inside this view's
// root.
void AwardsView::toast(const std::string& words) const {
    if (callAction(&Action::isOverlay)) {
        func::prompt(words);
    } else {
        gameUiMod::showPrompt({.parent = root, .label = {words}, .y = screenMH()});
    }
}

// ---- Distance tiers

void AwardsView::addTrackTab(Group page, TrackKind kind) {
    TrackList& shown = tracks[kind];
    const double bottom = screenH() - EX_B() - bottomMargin;
    shown.list = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                .top = area.top() + 10,
                                                                .width = rowWidth + 20,
                                                                .height = bottom - area.top() - 10,
                                                                .horizontalScrollDisabled = true});
    const Track& track = awardsData.track(kind);
    // Splits the tiers into those on show and those waiting for a claim. Both lists hold
    // positions, which must equal the place in track.list plus 1, since rows are looked up by them
    // later.
    for (const RewardRow& row : track.list) {
        if (row.isHidden)
            shown.hidden.push_back(row.position);
        else
            shown.shownRows.push_back(row.position);
    }
    // Needs the scroll view and shownRows filled in above.
    stackRows(kind);
    const char* label = kind == TrackKind::personal ? "个人成绩 : " : "队伍成绩 : ";
    const Rich line = {{.content = label}, {.content = text::number(track.currentProgress), .color = "newColor3"}};
    uiMod::richText(page, line, {.size = 26}).at(screenMW(), bottom + bottomMargin / 2);
}

// Rebuilds the whole list from shownRows, both when the tab is first built and after a claim has
// revealed tiers; the old rows are removed first so that they do not stay beneath the new ones.
void AwardsView::stackRows(TrackKind kind) {
    const TrackList& shown = tracks[kind];
    shown.list->getView().removeChildren();
    // The callbacks below can run after this function has returned, and revealAfter appends to
    // shownRows before it stacks again. Their own shared copy keeps the indices of this stack
    // fixed.
    const auto positions = std::make_shared<const std::vector<int>>(shown.shownRows);
    // Goes from the stack's index to a position and then to the tier: with positions {1, 2, 5},
    // index 3 gives position 5, which is list[4].
    const auto rowAt = [this, kind, positions](int index) -> const RewardRow& {
        return awardsData.track(kind)
            .list[static_cast<std::size_t>((*positions)[static_cast<std::size_t>(index - 1)] - 1)];
    };
    ui::stackInReach(
        shown.list,
        {.totalMember = static_cast<int>(positions->size()),
         .createItem = [this, kind, rowAt](int index) { return Object(addRow(kind, rowAt(index).position)); },
         .heightOf = [rowAt](int index) -> std::optional<double> { return rowHeight(rowAt(index).rewards.size()); },
         .addY = rowGap,
         .x = 10});
}

// Draws one tier: its box, title, icons and claim button. The tier is looked up by position, so
// tracks[kind].list must already exist.
Group AwardsView::addRow(TrackKind kind, int position) {
    const Track& track = awardsData.track(kind);
    const RewardRow& row = track.list[static_cast<std::size_t>(position - 1)];
    const double height = rowHeight(row.rewards.size());
    const Group box = display::newGroup(tracks[kind].list->getView());
    ui::newSprite9Image({.group = box,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    // Decides only the colour of the progress text. Whether the button can be used follows
    // row.state.
    const bool isReached = track.currentProgress >= row.maxProgress;
    const std::string aim = numlib::formatWanNZ(row.maxProgress);
    const Rich title = {{.content = text::cat("成绩达", aim, "米奖励 : ")},
                        {.content = text::cat("(", text::number(track.currentProgress), "/", aim, ")"),
                         .color = isReached ? "newColor7" : "newColor11"}};
    uiMod::richText(box, title, {.size = 24}).anchor(0, 0.5).at(30, 35);
    imgMod::newImage(box, "assets/unpack/other_new/divide_line.png").at(rowWidth / 2, 66);
    // However many a tier gives, the icons are made as they come near the window of the list.
    headMod::newAwardGrid(box, row.rewards,
                          {.item = {.width = iconWidth, .hideSprite = true},
                           .numOfLine = iconsInLine,
                           .gap = iconPitch - iconWidth,
                           .rowGap = linePitch - iconWidth})
        .setAnchorChildren(false)
        .at(firstIcon);
    // The overlay fills the last line with empty places.
    if (callAction(&Action::isOverlay)) {
        const uiMod::GridOptions places{
            .numOfLine = iconsInLine, .x = firstIcon.x, .y = firstIcon.y, .xPadding = iconPitch, .yPadding = linePitch};
        const int filled = static_cast<int>(row.rewards.size());
        // Six rewards add places 6 and 7 and stop at 8; a full last line, or no reward at all,
        // adds none.
        for (int index = filled; index % iconsInLine != 0; ++index) {
            ui::newSprite9Image(
                {.group = box, .path = "assets/unpack/box/item_bg.png", .width = iconWidth, .height = iconWidth})
                .at(uiMod::gridPlace(index, index + 1, places));
        }
    }

    // The button follows the state: claimed shows it as taken, belowAim greys it, and only
    // claimable gets a listener, so no claim is sent for the other two.
    const auto claim =
        gameUiMod::newClaimButton(box, {rowWidth - 110, height / 2 + 20},
                                  {.normal = 17, .label = {"领取奖励"}, .width = 170}, row.state == RowState::claimed);
    claim.button->setIsGray(row.state == RowState::belowAim);
    if (row.state == RowState::claimable)
        claim.button->setOnRelease([this, kind, position, claim] { receive(kind, position, claim); });
    return box;
}

void AwardsView::receive(TrackKind kind, int position, const gameUiMod::ClaimButton& claim) {
    // A copy, so that the request and the pop-up after it both use the tier as it was when tapped.
    const RewardRow row = awardsData.track(kind).list[static_cast<std::size_t>(position - 1)];
    callAction(&Action::getAward, kind, row, guard([this, kind, position, claim, row] {
        RewardRow& claimed = awardsData.track(kind).list[static_cast<std::size_t>(position - 1)];
        // The state is set before the dots are recomputed, because they are read from it. Newly
        // unlocked tiers wait for the pop-up's mask listener, so the list is not rebuilt when the
        // claim succeeds.
        claimed.state = RowState::claimed;
        claim.showClaimed();
        updateAwardViewRedDot();
        gameUiMod::createCongratulationView(
            {.label = {text::cat("获得第", numlib::numToCH(position), "档奖励")},
             .tAward = row.rewards,
             .maskListener = guard([this, kind, position] { revealAfter(kind, position); })});
    }));
}

// Moves the hidden tiers whose activeLv is the claimed position into the list. If position 1 is
// claimed with {1, 2} on show and tiers 3 and 4 waiting on 1 and 2, the list becomes {1, 2, 3} and
// 4 stays hidden.
void AwardsView::revealAfter(TrackKind kind, int claimed) {
    TrackList& shown = tracks[kind];
    Track& track = awardsData.track(kind);
    bool isRevealed = false;
    // Only the tiers that this claim unlocks come in, whatever their place in the queue.
    for (auto waiting = shown.hidden.begin(); waiting != shown.hidden.end();) {
        RewardRow& row = track.list[static_cast<std::size_t>(*waiting - 1)];
        if (row.activeLv != claimed) {
            ++waiting;
            continue;
        }
        row.isHidden = false;
        shown.shownRows.push_back(row.position);
        // erase returns the next element, so the loop advances by itself here; stepping on as well
        // would skip a tier.
        waiting = shown.hidden.erase(waiting);
        isRevealed = true;
    }
    // A claim that unlocks nothing leaves the list and its scroll position as they are.
    if (!isRevealed) return;
    func::prompt("恭喜圣上解锁新一档奖励！");
    stackRows(kind);
    // Revealed tiers were appended after those already on show, so the bottom is where the player
    // finds them.
    shown.list->scrollTo(ScrollView::Edge::bottom);
    updateAwardViewRedDot();
}

// ---- Exchange

void AwardsView::addExchangeTab(Group page) {
    const double bottom = screenH() - EX_B() - bottomMargin;
    const Ref<ScrollView> list = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                                .top = area.top() + 10,
                                                                                .width = screenW(),
                                                                                .height = bottom - area.top() - 10,
                                                                                .topPadding = -5,
                                                                                .horizontalScrollDisabled = true});
    // The rows of three cards are made as they come near the window.
    const std::size_t count = awardsData.mall.size();
    const int rowsOfCards = uiMod::gridRows(static_cast<Count>(count), 3);
    ui::stackInReach(list, {.totalMember = rowsOfCards,
                            .createItem =
                                [this, list, count](int row) {
                                    const Group line = display::newGroup(list->getView());
                                    // Rows count from 1 and cards from 0. With 7 goods, row 3
                                    // starts at card 6 and the bound of 7 ends it after that one
                                    // card.
                                    const auto first = static_cast<std::size_t>(3 * (row - 1));
                                    for (std::size_t index = first; index < std::min(count, first + 3); ++index)
                                        addCard(line, index);
                                    return Object(line);
                                },
                            .heightOf = [](int) -> std::optional<double> { return cardRowPitch; },
                            .isScrollHeightSet = false});
    // The stack is told not to set the scroll height, so it is set here: three rows give 1040, the
    // last 20 being spare room at the bottom.
    list->setScrollHeight(rowsOfCards * cardRowPitch + 20);
}

void AwardsView::addCard(Group content, std::size_t index) {
    const MallGood& good = awardsData.mall[index];
    // Within its row of three.
    const double x = 135 + static_cast<double>(index % 3) * 235;
    const double y = cardRowPitch - 160;
    const Group card = display::newGroup(content);
    card.at(x, y);
    ui::newSprite9Image(
        {.group = card, .path = "assets/unpack/box_draw/shop_box.png", .width = cardWidth, .height = cardHeight});
    // Copied by value, as the list that front() refers into is a temporary and is gone after this
    // statement.
    const AwardTuple award = itemAward(good.itemId).front();
    const Group icon = goodsAwardMod::loadImg(card, award, {.width = 110});
    icon.at(0, -70);
    const int itemId = good.itemId;
    uiMod::touchDelegate(icon, [itemId] { func::createTreasureDetailView(itemId); });
    uiMod::newText(card, {goodsAwardMod::GetGoodsName(award), 22, "newColor3"}).at(0, 10);
    const Group priceBox = display::newGroup(card);
    uiMod::createFadeBox(priceBox, {.normal = 3, .width = 180, .height = 36}).at(0, 55);
    imgMod::newImageRect(priceBox, scoreIcon, 32, 32).at(-40, 55);
    // Created empty, like the remaining count below; show() fills in both.
    const Text price = uiMod::newText(priceBox, {"", 22, "newColor7"}).anchor(0, 0.5).at(-18, 55);
    const Group corner = display::newGroup(card);
    imgMod::newImage(corner, "assets/unpack/other_new/corner_mark.png").at(cardWidth / 2 - 30, -cardHeight / 2 + 30);
    const Text left = uiMod::newText(corner, {"", 20, "newColor1"}).at(cardWidth / 2 - 30, -cardHeight / 2 + 30);
    const auto exchange = gameUiMod::newClaimButton(card, {0, 120}, {.normal = 17, .label = {"兑 换"}, .width = 150});

    // Paints everything on the card that an exchange can change, and the balance in the header. It
    // reads the good by index on each call and so sees the raised hasBuy: with a limit of 5 and 2
    // bought, the corner shows 3. Once sold out, price and corner are hidden and the button shows
    // as claimed.
    const auto show = [this, index, price, left, priceBox, corner, exchange] {
        const MallGood& shown = awardsData.mall[index];
        const bool isSoldOut = shown.hasBuy >= shown.limit;
        price.setText(text::cat(shown.nextPrice()));
        left.setText(text::cat(shown.limit - shown.hasBuy));
        priceBox.setVisible(!isSoldOut);
        corner.setVisible(!isSoldOut);
        exchange.showClaimed(isSoldOut);
        headerScore.setText(text::cat(score));
    };
    show();
    exchange.button->setOnRelease([this, index, card, show] {
        const MallGood good = awardsData.mall[index];
        // The price is fixed at the tap and carried into the continuation, so the amount deducted
        // is the one checked against the balance, even though hasBuy moves the next price on.
        const Count cost = good.nextPrice();
        // The balance is checked before the limit, so when both fail the player is told about the
        // points.
        if (score < cost) return toast("积分不足");
        if (good.hasBuy >= good.limit) return toast("已达最大兑换次数");
        callAction(&Action::exchange, good.id, guard([this, index, card, show, cost, itemId = good.itemId] {
            musicMod::playMusic("common", "award");
            const Group effect = display::newGroup(card);
            effect.at(0, -50);
            goodsAwardMod::loadImg(effect, itemAward(itemId).front(), {.width = 50});
            uiMod::newText(effect, {"+1", 26, "newColor7"}).at(50, 0);
            tween::to(effect, {.time = 1000, .dy = -80, .alpha = 0, .onComplete = [effect] { effect.remove(); }});
            // Both figures change before show() reads them. With prices {10, 20} and a balance of
            // 100, the first exchange leaves 90 and the card then asks for 20.
            score -= cost;
            awardsData.mall[index].hasBuy += 1;
            show();
        }));
    });
}

void AwardsView::close() {
    root.remove();
    // The flag comes from this view's copy, which includes the claims made here. It is set before
    // refreshFunc runs, so a refresh that reads it gets the new value.
    callAction(&Action::setIsAwardRedDot,
               awardsData.hasClaimable(TrackKind::personal) || awardsData.hasClaimable(TrackKind::team));
    func::tryCall(refreshFunc);
}

}
