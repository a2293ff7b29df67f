/*
 * Draws three scrolling reward lists: rewards by rank, achievements with stages, and achievements
 * of a score. The first two make their cards only as these come near the window. AchieveList keeps
 * its data and its cards side by side by position; its claim button merely tells the listener, and
 * a card changes once the owner calls back to mark the stage. AchievementRewardView instead takes
 * a whole new record and rebuilds its page from it.
 */
#include "host/kit/gameUi/rewardLists.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/stack.hpp"

namespace gameUiMod {
namespace {

constexpr double margin = 12;
// The same for every achievement card, so that the list can place cards by a fixed pitch, made or
// not.
constexpr double achieveCardHeight = 250;
/// Awards of a score achievement, 105 apart from 90, that stand inside its card 700 wide.
constexpr std::size_t awardsOnCard = 6;

Ref<ScrollView> newList(Group parent, Rect area) {
    return makeView<ScrollView>(parent, ScrollView::Options{.left = area.x,
                                                            .top = area.y,
                                                            .width = area.width,
                                                            .height = area.height,
                                                            .bottomPadding = margin,
                                                            .horizontalScrollDisabled = true});
}

// A band from 4 to 10 reads "第4~10名". A last rank that is not beyond the first, such as one left
// at 0, gives a single place.
std::string rankText(const RankReward& reward) {
    if (reward.lastRank <= reward.firstRank) return text::cat("第", reward.firstRank, "名");
    return text::cat("第", reward.firstRank, "~", reward.lastRank, "名");
}

// The stage's own text goes before the achievement's. Either placeholder is accepted: with a
// progress of 50, both "%d" and "%s" become "50".
std::string detailText(const Achieve& achieve, const AchieveStage& stage) {
    const std::string target = text::cat(stage.progress);
    const std::string& detail = stage.detail.empty() ? achieve.detail : stage.detail;
    return text::replaceAll(text::replaceAll(detail, "%d", target), "%s", target);
}

// Reaching the target exactly is enough: 30 of 30 can be claimed, unless it already has been.
bool isClaimable(const Achieve& achieve, const AchieveStage& stage) {
    return !stage.isClaimed && achieve.current >= stage.progress;
}

}

Group createRankRewardView(Group parent, const RankRewardOptions& options) {
    const auto list = newList(parent, options.area);
    const double width = options.area.width - 2 * margin;
    // The cards are made as they come near the window; the content ends at the foot of the last.
    const auto lastHeight = std::make_shared<double>(0);
    const int count = static_cast<int>(options.rankList.size());
    ui::stackInReach(
        list, {.totalMember = count,
               .createItem =
                   [list, shown = std::make_shared<const RankRewardOptions>(options), width, lastHeight](int index) {
                       // The options were copied into shared storage, because cards are still made
                       // long after the caller's own options may be gone.
                       const RankRewardOptions& options = *shown;
                       const RankReward& reward = options.rankList[index - 1];
                       const Group card = display::newGroup(list->getView());
                       // The title, the awards and the extra text are stacked first and the card's
                       // height follows from them. A reward without extra text passes an empty
                       // group in its place.
                       const double height =
                           40 +
                           uiMod::layout(
                               {createTitleWithLine(card, {.label = {rankText(reward), 28}}),
                                headMod::newAwardGrid(card, reward.award,
                                                      {.item = {.width = options.awardItemWidth, .hideSprite = true},
                                                       .numOfLine = options.lineNum,
                                                       .gap = options.intervalX,
                                                       .align = Align::center}),
                                reward.extra.empty()
                                    ? Group()
                                    : uiMod::richText(card, reward.extra, {.width = width - 40, .size = 22})},
                               {.align = "top", .y = 16, .padding = 14});
                       // Made last because it needs the height, then sent to the back. Its top
                       // edge lies at the card's origin, so the card grows downwards.
                       imgMod::newKitImage(card, "card", {width, height}).anchor(0.5, 0).toBack();
                       *lastHeight = height;
                       return Object(card);
                   },
               .heightOf = [lastHeight, count](int index) -> std::optional<double> {
                   // Answers with the height of the card made last, whatever index is asked for.
                   // It therefore holds only when the question for a card comes after that card
                   // was made and before the next one is. The last card has no gap after it.
                   return *lastHeight + (index < count ? margin : 0);
               },
               .start = margin,
               .x = options.area.width / 2});
    return list.root();
}

AchieveList::AchieveList(Group parent, AchieveListOptions given) : View(parent), options(std::move(given)) {
    const auto list = newList(root, options.area);
    // The cards are made as they come near the window; one not made yet is drawn as it is then.
    cards.resize(options.tAchieve.size());
    ui::stackInReach(list, {.totalMember = static_cast<int>(options.tAchieve.size()),
                            .createItem =
                                [this, list](int position) {
                                    // The group has to be in its slot first, as drawCard finds it
                                    // there and would otherwise return without drawing.
                                    cards[position - 1] = display::newGroup(list->getView());
                                    drawCard(position);
                                    return Object(cards[position - 1]);
                                },
                            .pitch = achieveCardHeight + margin,
                            .start = margin,
                            .x = margin,
                            .isScrollHeightSet = false});
    // Set at once for all the cards, made or not, so that the scroll range is right from the
    // start. Three cards give 12 + 3 * 262 - 12 = 786, which is the foot of the last one.
    list->setScrollHeight(options.tAchieve.empty()
                              ? 0
                              : margin + static_cast<double>(options.tAchieve.size()) * (achieveCardHeight + margin) -
                                    margin);
}

// Draws a card afresh from the data. The group itself stays and only its children go, so the card
// keeps its place in the list.
void AchieveList::drawCard(int position) {
    const Achieve& achieve = options.tAchieve[position - 1];
    const Group card = cards[position - 1];
    // Nothing is lost for a card not made yet: the change is in the data, and the card will be
    // drawn from that.
    if (!card) return;
    const double width = options.area.width - 2 * margin;
    card.removeChildren();
    imgMod::newKitImage(card, "card", {width, achieveCardHeight}).anchor(0, 0);
    if (achieve.imgAward)
        headMod::newAwardItem(card, {.award = *achieve.imgAward, .hideSprite = true, .hideNumber = true}).at(70, 70);
    else
        imgMod::newImageRect(card, achieve.imgPath, 100, 100).at(70, 70);
    uiMod::strokeText(card, {achieve.title, 28, "newColor2"}).anchor(0, 0.5).at(138, 36);
    // An achievement without stages shows only its picture and title. Past this point there is at
    // least one stage, which back() below requires.
    if (achieve.stages.empty()) return;

    // Shows the first stage not claimed yet, or the last when all are. With the first two of three
    // claimed, the card reads "3/3阶".
    const auto open = std::ranges::find(achieve.stages, false, &AchieveStage::isClaimed);
    const AchieveStage& stage = open != achieve.stages.end() ? *open : achieve.stages.back();
    // The number is worked out from the stage's address, so `stage` must be a reference into the
    // vector and not a copy.
    const int stageNumber = static_cast<int>(&stage - achieve.stages.data()) + 1;
    uiMod::newText(card, {text::cat(stageNumber, "/", achieve.stages.size(), "阶"), 22, "newColor19"})
        .anchor(1, 0.5)
        .at(width - 24, 36);
    uiMod::newText(card, {detailText(achieve, stage), 22, "newColor4"}).anchor(0, 0.5).at(138, 72);
    // Centred at 57 + width / 2 and 162 narrower than the card, the bar runs from 138, where the
    // title starts, to width - 24, where the stage count ends.
    createProgressBarNew(card, {.color = "orange",
                                .width = width - 162,
                                .curValue = static_cast<double>(achieve.current),
                                .maxValue = static_cast<double>(stage.progress),
                                .label = {text::cat(achieve.current, "/", stage.progress)}})
        .at(57 + width / 2, 107);
    const Group awards = headMod::newAwardGrid(
        card, stage.awards,
        {.item = {.width = 88, .hideSprite = true}, .numOfLine = static_cast<int>(stage.awards.size()), .gap = 12});
    // All awards stand in one line, however many there are, and shrink to end at width - 216 at
    // the latest, which leaves the right side to the claim button.
    uiMod::shrinkToFit(awards.anchor(0, 0.5).at(24, 188), {width - 240, achieveCardHeight});

    // Takes plain numbers by copy, as the stage reference is good only while the card is being
    // drawn. The stage number counts from 1, as getAwardView expects it.
    const auto claim = [this, position, stageNumber, progress = stage.progress] {
        func::tryCall(options.onGetAwardListener, position, stageNumber, progress);
    };
    // A stage already claimed is grey as well, since isClaimable is false for it; the last
    // argument is what tells the two cases apart.
    newClaimButton(card, {width - 112, 188},
                   {.label = {"领  取"}, .isGray = !isClaimable(achieve, stage), .onRelease = claim}, stage.isClaimed);
}

// Marks one stage as claimed, both numbers counting from 1, and redraws its card, which then moves
// on to the next open stage. Numbers out of range are ignored. Progress is not checked and the
// listener is not called.
void AchieveList::getAwardView(int achievement, int stage) {
    Achieve* achieve = nth(options.tAchieve, achievement);
    AchieveStage* claimed = achieve ? nth(achieve->stages, stage) : nullptr;
    if (!claimed) return;
    claimed->isClaimed = true;
    drawCard(achievement);
}

// Marks every stage whose target is reached, several in one achievement if need be, and keeps
// those claimed before. The listener is not called here.
void AchieveList::oneKeyGetAward() {
    int position = 0;
    for (Achieve& achieve : options.tAchieve) {
        for (AchieveStage& stage : achieve.stages) stage.isClaimed = stage.isClaimed || isClaimable(achieve, stage);
        drawCard(++position);
    }
}

// Looks at all stages and not only the one on the card. It is worked out anew from the data at
// each call, so it is up to date right after a claim.
bool AchieveList::redPointFlag() const {
    return std::ranges::any_of(options.tAchieve, [](const Achieve& achieve) {
        return std::ranges::any_of(achieve.stages,
                                   [&](const AchieveStage& stage) { return isClaimable(achieve, stage); });
    });
}

Widget<AchieveList> createAchieveScrollView(Group parent, const AchieveListOptions& options) {
    return makeView<AchieveList>(parent, options);
}

}

namespace gameUiMod {

AchievementRewardView::AchievementRewardView(Group parent, AchievementRewardOptions given)
    : View(parent), options(std::move(given)) {
    draw();
}

// The new record replaces the old one as a whole; nothing is merged.
void AchievementRewardView::updateListener(const ScoreAchievement& achievement) {
    options.achievement = achievement;
    draw();
}

void AchievementRewardView::draw() {
    page.remove();
    // List and button both hang on this group, so removing it clears everything the last draw
    // made.
    page = display::newGroup(root);
    // A copy, and the row callback holds another, so that rows do not depend on
    // options.achievement, which updateListener overwrites.
    const auto entries = options.achievement.list;
    const Count current = options.achievement.currentProgress;
    constexpr double rowHeight = 190;
    ui::drawTableList(
        {.parent = page,
         .left = options.area.left(),
         .top = options.area.top(),
         .width = options.area.width,
         .height = options.btnY - 60 - options.area.top(),
         .totalMember = static_cast<int>(entries.size()),
         .rowHeight = rowHeight,
         .drawViewG = [this, entries, current](int index) -> Object {
             const Group row = display::newGroup(Group());
             const ScoreAchievement::Entry& entry = entries[static_cast<std::size_t>(index - 1)];
             imgMod::newKitImage(row, "card", {700, rowHeight - 12}).at(375, rowHeight / 2);
             uiMod::newText(row, {entry.detail, 24, "newColor3"}).anchor(0, 0.5).at(50, 34);
             // The count is capped at the target: 130 of 100 is shown as "100/100".
             uiMod::newText(row, {text::cat(std::min(current, entry.maxProgress), "/", entry.maxProgress), 22})
                 .anchor(1, 0.5)
                 .at(700, 34);
             // The row shows the awards that fit on its card.
             const std::size_t shown = std::min(entry.rewards.size(), awardsOnCard);
             for (std::size_t i = 0; i < shown; ++i) {
                 headMod::newAwardItem(display::newGroup(row).at(90 + static_cast<double>(i) * 105, 115),
                                       {.award = entry.rewards[i], .width = 86, .hideSprite = true});
             }
             // The entry's target is what tells the listener which entry is meant. It is copied,
             // so the button does not refer to the entry.
             const Count maxProgress = entry.maxProgress;
             const auto claim = newClaimButton(
                 row, {620, 115},
                 {.label = {"领  取"},
                  .width = 140,
                  .onRelease =
                      [this, maxProgress] {
                          // The listener also gets a callback. Handing it the new record redraws
                          // the whole page, this button included.
                          func::tryCall(options.getListener, maxProgress,
                                        guard([this](const ScoreAchievement& got) { updateListener(got); }));
                      }},
                 entry.state == 2);
             // State 1 is the one that can be claimed, and 2 is passed on above as already
             // claimed. The button is grey in every state but 1.
             if (entry.state != 1) claim.button->setIsGray(true);
             return row;
         },
         .isMsg = true});
    // Goes by the entries' state and not by comparing progress, so it agrees with the buttons in
    // the rows.
    const bool hasClaimable = std::ranges::any_of(entries, [](const auto& entry) { return entry.state == 1; });
    const auto oneKey = myWidget::newButton(
        page, {.normal = 18, .label = {"一键领取"}, .onRelease = [this] {
                   func::tryCall(options.oneKeyGetListener,
                                 guard([this](const ScoreAchievement& got) { updateListener(got); }));
               }});
    oneKey->root.at(375, options.btnY);
    if (!hasClaimable) oneKey->setIsGray(true);
}

Widget<AchievementRewardView> createAchievementRewardView(Group parent, const AchievementRewardOptions& options) {
    return makeView<AchievementRewardView>(parent, options);
}

}
